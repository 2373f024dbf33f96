/*
 * Puts the consent question to the player and carries the answer to the back-ends. Ask creates the
 * view and gives it a callback; the callback stores the answer in UserConsent, whose Changed event
 * runs Apply. The constructor runs Apply too, so the back-ends have a value before any question is
 * shown.
 */
#include "toolkit/consent/ConsentFlow.h"

#include <spdlog/spdlog.h>

#include "platform/assets/Resources.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/sdk/SdkBackends.h"
#include "platform/ui/Canvas.h"
#include "toolkit/consent/UserConsentUI.h"
#include "toolkit/settings/SDKSettings.h"

namespace game {

namespace {
ConsentFlow* gCurrentConsentFlow = nullptr;
}  // namespace

ConsentFlow::ConsentFlow(engine::SdkBackends& backends, engine::PreferenceStore* prefs)
    : _backends(backends), _consent(prefs) {
    // The handler captures this flow. `_changed` is declared after `_consent`, so it is destroyed
    // first.
    _changed = _consent.Changed.Subscribe([this](bool) { Apply(); });
    gCurrentConsentFlow = this;
    Apply();
}

ConsentFlow::~ConsentFlow() {
    // A newer flow may have taken the slot; destroying an older one must not clear it.
    if (gCurrentConsentFlow == this) gCurrentConsentFlow = nullptr;
}

ConsentFlow* ConsentFlow::Current() { return gCurrentConsentFlow; }

bool ConsentFlow::IsAsking() const { return _view.Get() != nullptr; }

UserConsentUI* ConsentFlow::view() const { return _view.Get(); }

void ConsentFlow::Ask() {
    if (IsAsking()) return;
    const UserConcentSettings& settings = SDKSettings::Instance().userConcentSettings();
    const std::string& path = settings.userConsentUIPrefab();
    // Each failed step leaves a null that the next step passes on, so the single check on `view`
    // covers them all and the log message works out which one failed.
    const engine::ObjectTemplate* tmpl = path.empty() ? nullptr : engine::Resources::Load<engine::ObjectTemplate>(path);
    engine::GameObject* go = tmpl ? engine::Instantiate(*tmpl) : nullptr;
    UserConsentUI* view = go ? go->GetComponent<UserConsentUI>() : nullptr;
    if (!view) {
        spdlog::error(
            "{}: _userConcentSettings._userConsentUIPrefab: {}; nothing is shared until the player can answer",
            SDKSettings::ResourcePath,
            path.empty() ? "no consent view template is set"
            : !tmpl      ? "the template '" + path + "' could not be loaded"
                         : "the template '" + path + "' has no UserConsentUI on its root");
        // The template was instantiated but has no UserConsentUI, so its object is removed instead
        // of staying in the scene unanswered.
        if (go) engine::Destroy(go);
        // Makes IsSettled true, so that the start-up does not wait for an answer nobody can give.
        _noView = true;
        return;
    }
    if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = ViewSortingOrder;
    _view = view;
    view->SetUp(settings.privacyPolicyLink(), [this](bool accepted) {
        // Cleared before the answer is stored, so IsAsking is already false for whatever reacts to
        // the change.
        _view = nullptr;
        spdlog::info("UserConsent: the player {} sharing with ad and analytics partners",
                     accepted ? "accepted" : "declined");
        _consent.Answer(accepted);
    });
}

// Pushes the full state each time, so repeated calls do no harm; the ad flags are read from the
// settings anew on each call.
void ConsentFlow::Apply() {
    const bool accepted = _consent.IsAccepted();
    const AdsSettings& ads = SDKSettings::Instance().adsSettings();
    _backends.ads.SetHasUserConsent(accepted);
    _backends.ads.SetIsAgeRestrictedUser(ads.AgeRestrictedUser);
    _backends.ads.SetDoNotSell(ads.DoNotSell);
    _backends.analytics.SetSharingAllowed(accepted);
    _backends.attribution.SetSharingAllowed(accepted);
}

}  // namespace game
