// The content check of the consent and rate-us parts of the SDK settings: the shipped ones are
// clean, and each way of breaking them is named with its field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "toolkit/ToolkitModule.h"
#include "toolkit/settings/ToolkitViewsCheck.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Fixture that points the resource root at the shipped content or at a scratch copy with other SDK
// settings, and puts the earlier root back after each test.
class ToolkitViewsCheckTest : public ::testing::Test {
protected:
    // Registration is done once for the suite. The templates name their components by type, so
    // those types must be known before a view can be loaded and inspected.
    static void SetUpTestSuite() {
        engine::RegisterEngineModule();
        RegisterToolkitComponents();
    }
    void SetUp() override { _previousRoot = engine::Resources::Root(); }
    void TearDown() override {
        // The root is moved back before the scratch folder is deleted, so it does not point at a
        // folder that is gone. The path is empty when a test did not call UseSettings(), and then
        // nothing is removed.
        engine::Resources::SetRoot(_previousRoot);
        if (!_scratch.empty()) fs::remove_all(_scratch);
    }
    // A content root holding the shipped toolkit templates and these SDK settings.
    void UseSettings(const std::string& json) {
        // The process id keeps test processes that run side by side out of each other's folder.
        // The removal that follows clears whatever an interrupted run with the same id may have
        // left.
        _scratch = fs::path(::testing::TempDir()) / ("toolkit-views-" + std::to_string(getpid()));
        fs::remove_all(_scratch);
        fs::create_directories(_scratch / "TavroGames");
        fs::copy(fs::path(STYLESPRINT_ASSETS) / "Templates", _scratch / "Templates", fs::copy_options::recursive);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the root is switched to it.
        std::ofstream(_scratch / "TavroGames/SdkKeySettings.json") << json;
        engine::Resources::SetRoot(_scratch);
    }

private:
    fs::path _previousRoot, _scratch;
};

TEST_F(ToolkitViewsCheckTest, TheShippedViewsAndLinksAreClean) {
    engine::Resources::SetRoot(STYLESPRINT_ASSETS);
    EXPECT_THAT(CheckToolkitViews(), ::testing::IsEmpty());
}

TEST_F(ToolkitViewsCheckTest, EachBrokenPartIsNamedWithItsField) {
    UseSettings(R"json({
      "_userConcentSettings": {"_userConsentUIPrefab": "Templates/Toolkit/Missing",
                               "_privacyPolicyLink": "javascript:alert(1)"},
      "_rateUsSettings": {"IsEnabled": true, "NLevelToShow": -3, "NLaunchesToShow": -1,
                          "ViewPrefab": "Templates/Toolkit/UserConsentView", "StorePageUrl": ""}})json");
    // The matcher wants exactly these six findings in any order. One broken field must not stop
    // the check before the others, and nothing extra may be reported. The rate-us prefab does
    // exist, but it is the consent view, so it is refused for lacking the right component.
    EXPECT_THAT(CheckToolkitViews(),
                ::testing::UnorderedElementsAre(
                    HasSubstr("_userConcentSettings._userConsentUIPrefab: 'Templates/Toolkit/Missing' does not load"),
                    HasSubstr("_userConcentSettings._privacyPolicyLink: 'javascript:alert(1)' would not open"),
                    HasSubstr("_rateUsSettings.ViewPrefab: 'Templates/Toolkit/UserConsentView' has no RateUsView"),
                    HasSubstr("_rateUsSettings.StorePageUrl: no link is set"),
                    HasSubstr("_rateUsSettings.NLevelToShow: -3"), HasSubstr("_rateUsSettings.NLaunchesToShow: -1")));
}

TEST_F(ToolkitViewsCheckTest, AConsentViewWithoutItsButtonsIsNamed) {
    // The link is a proper one and rate-us is switched off, which leaves the bare view as the only
    // source of findings. The missing rate-us fields are not reported while that part is disabled.
    UseSettings(R"({
      "_userConcentSettings": {"_userConsentUIPrefab": "Templates/Toolkit/Bare",
                               "_privacyPolicyLink": "https://stylesprint.example/privacy"},
      "_rateUsSettings": {"IsEnabled": false}})");
    // This has to follow UseSettings(), which creates the folder and sets the root used in the
    // path. The file goes into the copied templates, so the shipped ones stay untouched.
    std::ofstream(fs::path(engine::Resources::Root()) / "Templates/Toolkit/Bare.json")
        << R"({"name": "Bare", "components": [{"type": "RectTransform"}, {"type": "UserConsentUI"}]})";
    // The view loads and has its component, so the check goes on to the button fields and reports
    // each unset one. ElementsAre also fixes their order.
    EXPECT_THAT(CheckToolkitViews(), ::testing::ElementsAre(HasSubstr("UserConsentUI._continue: no button set"),
                                                            HasSubstr("UserConsentUI._decline: no button set"),
                                                            HasSubstr("UserConsentUI._privacyPolicy: no button set")));
}

}  // namespace
}  // namespace game
