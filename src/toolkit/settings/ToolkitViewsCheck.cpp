/*
 * Checks that the views and links named in the SDK settings asset can be used, and returns one
 * line per problem, or an empty list when none is found. It builds the consent view and, if rating
 * is enabled, the rate-us view from their templates in a temporary world, then looks for the root
 * component and the parts it needs. Problems are collected without stopping, so one run can report
 * several fields.
 */
#include "toolkit/settings/ToolkitViewsCheck.h"

#include "platform/assets/Resources.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/ui/Button.h"
#include "toolkit/consent/UserConsentUI.h"
#include "toolkit/rateus/RateUsScaleAnimation.h"
#include "toolkit/rateus/RateUsView.h"
#include "toolkit/rateus/StarView.h"
#include "toolkit/settings/SDKSettings.h"

namespace game {

namespace {

// Each line starts with the asset path and the field, as in "TavroGames/SdkKeySettings:
// _rateUsSettings.NLaunchesToShow: -2 (expected 0 for never or a period of launches)".
struct ToolkitViewsProblems {
    std::vector<std::string> lines;
    void Add(const std::string& field, const std::string& problem) {
        lines.push_back(std::string(SDKSettings::ResourcePath) + ": " + field + ": " + problem);
    }
};

// The template's root object, made in a scratch world; null (with a problem) when it cannot be.
engine::GameObject* MakeToolkitView(ToolkitViewsProblems& problems, const std::string& field, const std::string& path) {
    if (path.empty()) {
        problems.Add(field, "no template is set (expected the path of the view's template)");
        return nullptr;
    }
    // Needed for the call, but its details are not passed on: the caller gets a single line naming
    // the path.
    std::vector<std::string> errors;
    const engine::ObjectTemplate* tmpl = engine::Resources::TryLoad<engine::ObjectTemplate>(path, errors);
    if (!tmpl) {
        problems.Add(field, "'" + path + "' does not load as an object template");
        return nullptr;
    }
    return engine::Instantiate(*tmpl);
}

// WhyRefused returns a reason only for a link that would be refused, so a link that would open
// adds nothing. The link is written through Printable rather than raw.
void CheckToolkitLink(ToolkitViewsProblems& problems, const std::string& field, const std::string& link) {
    if (link.empty()) {
        problems.Add(field, "no link is set (expected an http or https URL)");
    } else if (const auto why = engine::UrlOpener::WhyRefused(link)) {
        problems.Add(field, "'" + engine::UrlOpener::Printable(link) + "' would not open: " + std::string(*why));
    }
}

}  // namespace

std::vector<std::string> CheckToolkitViews() {
    ToolkitViewsProblems problems;
    std::vector<std::string> errors;
    // Loads the asset directly instead of through SDKSettings::Instance, which would hide a failed
    // load behind defaults and could return an object installed by a test.
    const SDKSettings* settings = engine::Resources::TryLoad<SDKSettings>(SDKSettings::ResourcePath, errors);
    if (!settings) return {};  // the settings asset's own check reports why
    // Must exist before the first MakeToolkitView call and outlive the use of the views, so it
    // stays in scope for the whole function.
    engine::World world;       // the views' Awake keeps them across scene loads: a world of their own

    const UserConcentSettings& consent = settings->userConcentSettings();
    const std::string consentField = "_userConcentSettings._userConsentUIPrefab";
    if (engine::GameObject* go = MakeToolkitView(problems, consentField, consent.userConsentUIPrefab())) {
        auto* view = go->GetComponent<UserConsentUI>();
        if (!view) {
            problems.Add(consentField, "'" + consent.userConsentUIPrefab() + "' has no UserConsentUI on its root");
        } else {
            // Pairs each button reference with its member name, so every missing button gets a
            // line of its own.
            for (const auto& [name, button] :
                 {std::pair{"_continue", &view->_continue}, std::pair{"_decline", &view->_decline},
                  std::pair{"_privacyPolicy", &view->_privacyPolicy}}) {
                if (!button->Get())
                    problems.Add(consentField, std::string("UserConsentUI.") + name + ": no button set");
            }
        }
    }
    // Stands outside the view's block, so the link is checked even when the template does not
    // load.
    CheckToolkitLink(problems, "_userConcentSettings._privacyPolicyLink", consent.privacyPolicyLink());

    const RateUsSettings& rateUs = settings->rateUsSettings();
    // With rating switched off, its template, link and periods may stay unset without being
    // reported.
    if (rateUs.IsEnabled) {
        if (engine::GameObject* go = MakeToolkitView(problems, "_rateUsSettings.ViewPrefab", rateUs.ViewPrefab)) {
            auto* view = go->GetComponent<RateUsView>();
            if (!view) {
                problems.Add("_rateUsSettings.ViewPrefab", "'" + rateUs.ViewPrefab + "' has no RateUsView on its root");
            } else {
                if (!view->okButton())
                    problems.Add("_rateUsSettings.ViewPrefab",
                                 "RateUsView._okButtonAnimation: expected an animation on the OK button");
                if (!view->closeButton())
                    problems.Add("_rateUsSettings.ViewPrefab",
                                 "RateUsView._closeButtonAnimation: expected an animation on the close button");
                size_t stars = 0;
                // Counts only complete stars: the reference, its button and its filled image must
                // all be set. The star is tested first because the other two are read through it.
                for (const auto& star : view->_starViews)
                    stars += star.Get() && star->_button.Get() && star->_filledStar.Get() ? 1 : 0;
                // Both numbers are needed. Five entries with one lacking its button count 4 and
                // fail; six entries with five complete ones count 5 and fail on the size.
                if (stars != 5 || view->_starViews.size() != 5) {
                    problems.Add("_rateUsSettings.ViewPrefab",
                                 "RateUsView._starViews: expected 5 stars, each with its button and filled image");
                }
            }
        }
        CheckToolkitLink(problems, "_rateUsSettings.StorePageUrl", rateUs.StorePageUrl);
        // -1 is a valid setting here, so -2 is the first value reported.
        if (rateUs.NLevelToShow < -1) {
            problems.Add("_rateUsSettings.NLevelToShow",
                         std::to_string(rateUs.NLevelToShow) +
                             " (expected -1 for every level, 0 for never, or a period of levels)");
        }
        // Launches have no "every" setting like the -1 for levels, so -1 is already a problem.
        if (rateUs.NLaunchesToShow < 0) {
            problems.Add("_rateUsSettings.NLaunchesToShow",
                         std::to_string(rateUs.NLaunchesToShow) + " (expected 0 for never or a period of launches)");
        }
    }
    return problems.lines;
}

}  // namespace game
