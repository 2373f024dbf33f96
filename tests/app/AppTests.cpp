// The whole application, headless and in-process: command line, a clean quit after N frames,
// saving on quit, a damaged preference file, and the shipped content passing its checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "platform/EngineModule.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Application.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        dir = fs::temp_directory_path() /
              ("stylesprint-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        options.headless = true;
        options.dataDir = dir;
        options.assetsDir = STYLESPRINT_ASSETS;
        options.frames = 30;
        options.seed = 1;
        options.logLevel = "warn";
    }
    void TearDown() override {
        fs::remove_all(dir);
        Application::ResetForTests();
    }

    app::AppOptions options;
    fs::path dir;
};

TEST_F(AppTest, CommandLineContract) {
    const char* argv[] = {"stylesprint", "--headless", "--frames", "5", "--seed", "42", "--scene", "Init",
                          "--offline", "--log-level", "debug", "--data-dir", "/tmp/x"};
    app::AppOptions parsed;
    EXPECT_FALSE(app::ParseCommandLine(13, const_cast<char**>(argv), parsed).has_value());
    EXPECT_TRUE(parsed.headless);
    EXPECT_EQ(parsed.frames, 5);
    ASSERT_TRUE(parsed.seed.has_value());
    EXPECT_EQ(*parsed.seed, 42u);
    EXPECT_TRUE(parsed.offline);
    EXPECT_EQ(parsed.logLevel, "debug");
    EXPECT_EQ(parsed.dataDir, fs::path("/tmp/x"));

    const char* bad[] = {"stylesprint", "--log-level", "loud"};
    app::AppOptions ignored;
    auto code = app::ParseCommandLine(3, const_cast<char**>(bad), ignored);
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
}

TEST_F(AppTest, RunsTheRequestedFramesThenQuitsWithTheNotification) {
    int quits = 0;
    Subscription s = Application::OnQuitting.Subscribe([&] { ++quits; });
    const app::AppResult result = app::RunApp(options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.frames, 30);
    EXPECT_EQ(result.finalScene, "Init");
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(fs::exists(dir / "log.txt"));
}

TEST_F(AppTest, UnknownStartSceneIsAnErrorNotACrash) {
    options.scene = "NoSuchScene";
    EXPECT_EQ(app::RunApp(options).exitCode, 2);
}

TEST_F(AppTest, DamagedPreferenceFileIsMovedAsideAndTheGameStarts) {
    fs::create_directories(dir);
    { std::ofstream(dir / "prefs.json") << "{\"Progress\": \"half"; }
    const app::AppResult result = app::RunApp(options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.frames, 30);
    bool movedAside = false;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind("prefs.json.damaged", 0) == 0) movedAside = true;
    }
    EXPECT_TRUE(movedAside) << "the damaged file is kept for inspection, never deleted";
}

TEST_F(AppTest, ValuesWrittenDuringARunAreSavedOnQuit) {
    // A value set by the game before quitting must be on disk afterwards.
    Subscription s = Application::OnQuitting.Subscribe([] { PreferenceStore::Main().SetInt("LaunchCount", 3); });
    ASSERT_EQ(app::RunApp(options).exitCode, 0);
    PreferenceStore reopened(dir);
    EXPECT_EQ(reopened.GetInt("LaunchCount"), 3);
}

TEST(ShippedContentTest, EveryAssetPassesItsChecks) {
    Resources::SetRoot(STYLESPRINT_ASSETS);
    RegisterEngineModule();
    const AssetCatalog::Report report = AssetCatalog::CheckAll();
    EXPECT_GT(report.assets, 0u);
    for (const auto& line : report.problems) ADD_FAILURE() << line;
}

}  // namespace
