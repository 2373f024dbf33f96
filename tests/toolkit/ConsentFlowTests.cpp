// The consent flow in the toolkit's start-up: the first start asks before any SDK adapter runs,
// the answer is stored and reaches the ad mediation (with the privacy flags) and the analytics
// back-ends, a stored answer is used without asking, and a consent view that cannot be made
// shares nothing and asks again next time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/SdkBackends.h"
#include "platform/ui/Button.h"
#include "toolkit/ToolkitModule.h"
#include "toolkit/ToolkitTestKit.h"
#include "toolkit/consent/ConsentFlow.h"
#include "toolkit/consent/UserConsentUI.h"
#include "toolkit/startup/TavroToolKit.h"

namespace game {
namespace {

using engine::LogCapture;
using spdlog::level::info;

// Each test prepares the stored answer and the settings, calls Initilize() on a toolkit built over
// back-ends that have not started, answers the view if one was made, and runs frames until the
// start-up ends. It then compares what was stored in prefs with what the ad, analytics and
// attribution back-ends were told. The toolkit refers to the back-ends and they hold a pointer to
// prefs, so they are torn down in that order. The last test drives a ConsentFlow directly, with no
// start-up around it.
class ConsentFlowTest : public testkit::ToolkitFixture {
protected:
    static void SetUpTestSuite() {
        engine::RegisterEngineModule();
        RegisterToolkitComponents();
    }
    void SetUp() override {
        ToolkitFixture::SetUp();
        // The resource root is process-wide, so the old value is kept for TearDown; otherwise
        // later tests would load from this one.
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(STYLESPRINT_ASSETS);
        settings._userConcentSettings._userConsentUIPrefab = "Templates/Toolkit/UserConsentView";
        settings._userConcentSettings._privacyPolicyLink = "https://stylesprint.example/privacy";
        // The first test reads both flags back from the ad back-end to show that they travel with
        // the consent answer.
        settings._adsSettings.AgeRestrictedUser = true;
        settings._adsSettings.DoNotSell = true;
        NewBackends();
    }
    // SDKs that were never started, and a toolkit over them.
    void NewBackends() {
        // The toolkit was built over *owned, so it must go before the assignment below frees the
        // back-ends it refers to.
        toolkit.reset();
        owned = std::make_unique<engine::SdkBackends>();
        owned->Configure({}, &prefs);
        engine::AdQaScript script;
        // With a delay the ad start takes some frames, so tests wait through Finished() before
        // they read the back-ends.
        script.initDelaySeconds = 0.2;
        owned->ads.SetScript(script);
        toolkit = std::make_unique<TavroToolKit>(*owned);
    }
    void TearDown() override {
        // Both are released before the base TearDown because the back-ends were configured with
        // the fixture's prefs.
        toolkit.reset();
        owned.reset();
        engine::Resources::SetRoot(_previousRoot);
        ToolkitFixture::TearDown();
    }
    bool Finished() {
        // Callers assert on the result, so a start-up that does not end stops the test before
        // half-finished back-ends are read.
        return FramesUntil([&] { return toolkit->IsStartUpFinished(); });
    }

    LogCapture log;
    std::unique_ptr<engine::SdkBackends> owned;
    std::unique_ptr<TavroToolKit> toolkit;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(ConsentFlowTest, TheFirstStartAsksBeforeAnySdkHearsAnything) {
    struct Case {
        const char* name;
        bool accept;
    };
    for (const Case& c : {Case{"continue", true}, Case{"decline", false}}) {
        SCOPED_TRACE(c.name);
        // The first pass stores an answer, and with that key left in place the second pass would
        // not be a first start.
        prefs.DeleteKey(UserConsent::PreferenceKey);
        NewBackends();
        // Taken after NewBackends(), which replaces the object; a reference from the previous pass
        // would dangle.
        engine::SdkBackends& backends = *owned;
        log.Clear();
        toolkit->Initilize();
        ASSERT_NE(toolkit->consentFlow(), nullptr);
        UserConsentUI* view = toolkit->consentFlow()->view();
        ASSERT_NE(view, nullptr) << "asked on the first start";
        EXPECT_EQ(view->link(), "https://stylesprint.example/privacy");
        // The view stays unanswered for 300 frames, which gives an adapter that does not wait for
        // it time to show up in the checks below.
        Frames(300);
        EXPECT_EQ(log.Count(info, "[SDKes]"), 0u) << "no adapter runs while the player reads";
        EXPECT_FALSE(backends.ads.IsInitializing() || backends.ads.IsInitialized());
        EXPECT_FALSE(backends.analytics.IsStartRequested());
        EXPECT_FALSE(prefs.HasKey(UserConsent::PreferenceKey));

        c.accept ? view->Continue() : view->Decline();
        ASSERT_TRUE(Finished());
        // The fallback of -1 differs from both stored values, so a missing key cannot pass as a
        // decline, which is 0.
        EXPECT_EQ(prefs.GetInt(UserConsent::PreferenceKey, -1), c.accept ? 1 : 0);
        EXPECT_EQ(backends.ads.HasUserConsent(), c.accept) << "the ad back-end hears the real answer";
        // The next two flags are expected to be true for both answers: they come from the settings
        // and do not depend on consent.
        EXPECT_TRUE(backends.ads.IsAgeRestrictedUser());
        EXPECT_TRUE(backends.ads.IsDoNotSell());
        EXPECT_EQ(backends.analytics.IsSharingAllowed(), c.accept);
        EXPECT_EQ(backends.attribution.IsSharingAllowed(), c.accept);
        EXPECT_TRUE(log.Contains(info, "[SDKes] GameAnalytics Initilize")) << "the SDKs start either way";
    }
}

TEST_F(ConsentFlowTest, AStoredAnswerIsUsedWithoutAsking) {
    // A stored 0 is a decline. It must still count as an answer, so it is the presence of the key
    // that matters and not whether its value is true.
    prefs.SetInt(UserConsent::PreferenceKey, 0);
    engine::SdkBackends& backends = *owned;
    toolkit->Initilize();
    ASSERT_NE(toolkit->consentFlow(), nullptr);
    EXPECT_EQ(toolkit->consentFlow()->view(), nullptr);
    ASSERT_TRUE(Finished());
    EXPECT_FALSE(backends.ads.HasUserConsent());
    EXPECT_FALSE(backends.analytics.IsSharingAllowed());
    EXPECT_EQ(prefs.GetInt(UserConsent::PreferenceKey, -1), 0) << "the adapter never answers for the player";
}

TEST_F(ConsentFlowTest, WithoutAViewNothingIsSharedAndTheQuestionComesAgain) {
    struct Case {
        const char* name;
        const char* path;
        const char* error;
    };
    // The cases fail at three successive steps: no path at all, a path that loads nothing, and a
    // template that loads but lacks the needed component. Each has its own error text, so the log
    // tells them apart.
    for (const Case& c : {Case{"no template", "", "no consent view template is set"},
                          Case{"missing template", "Templates/Toolkit/NoSuchView", "could not be loaded"},
                          Case{"not a consent view", "Templates/Toolkit/RateUsView", "has no UserConsentUI"}}) {
        SCOPED_TRACE(c.name);
        settings._userConcentSettings._userConsentUIPrefab = c.path;
        NewBackends();
        engine::SdkBackends& backends = *owned;
        log.Clear();
        toolkit->Initilize();
        ASSERT_TRUE(Finished()) << "the start-up never waits for a view that is not there";
        EXPECT_TRUE(log.Contains(spdlog::level::err, c.error));
        // Storing nothing is what brings the question back, since a stored value of either kind
        // would count as an answer on the next start.
        EXPECT_FALSE(prefs.HasKey(UserConsent::PreferenceKey));
        EXPECT_FALSE(backends.ads.HasUserConsent());
        EXPECT_FALSE(backends.analytics.IsSharingAllowed());
    }
}

TEST_F(ConsentFlowTest, ThePrivacyLinkOpensOnlyThroughTheUrlOpener) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* link;
        bool opens;
    };
    // The second link begins exactly like the accepted one, so checking only the start of the text
    // would let it through. The others have a different scheme or no text.
    for (const Case& c : {Case{"https://stylesprint.example/privacy", true},
                          Case{"https://stylesprint.example/privacy; rm -rf ~", false},
                          Case{"file:///etc/passwd", false}, Case{"", false}}) {
        SCOPED_TRACE(c.link);
        // Emptied on each pass so that the size below counts this link's click alone.
        opened.clear();
        settings._userConcentSettings._privacyPolicyLink = c.link;
        ConsentFlow flow(*owned, &prefs);
        flow.Ask();
        ASSERT_NE(flow.view(), nullptr);
        ASSERT_TRUE(flow.view()->_privacyPolicy);
        flow.view()->_privacyPolicy->Click();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        EXPECT_NE(flow.view(), nullptr) << "reading the policy does not answer";
        flow.view()->Decline();
        Frames(1);
    }
}

}  // namespace
}  // namespace game
