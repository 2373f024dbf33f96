// Recorded replays: the shipped recordings (autoplayed runs and one made in a real window with the
// real pointer) play back headless to the result they recorded, so a change that alters how a
// level plays fails here (record them again with `make replays` when that is meant); a replay
// that no longer matches, or whose content changed, says so; and a run keeps its last levels'
// replays in its data folder, each of which plays back to what the run had reached.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/App.h"
#include "platform/assets/ContentVersion.h"
#include "platform/input/PointerRecording.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Application.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

const fs::path kReplays = fs::path(STYLESPRINT_TEST_ASSETS) / "replays";

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        dir =
            fs::temp_directory_path() / ("stylesprint-replay-test-" + std::to_string(::getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        Application::ResetForTests();
    }

    app::AppResult Play(const fs::path& file) {
        app::AppOptions options;
        options.assetsDir = STYLESPRINT_ASSETS;
        options.logLevel = "warn";
        options.replay = file;
        options.dataDir = dir / "player";  // never touched by a replay
        const app::AppResult result = app::RunApp(options);
        Application::ResetForTests();
        return result;
    }

    // A copy of a shipped recording with one of its texts changed.
    fs::path Altered(const fs::path& file, const std::string& text, const std::string& value) {
        std::string error;
        auto recording = PointerRecording::Load(file, error);
        EXPECT_TRUE(recording.has_value()) << error;
        if (!recording) return dir / "missing.replay";
        recording->SetText(text, value);
        const fs::path altered = dir / (text + "-" + file.filename().string());
        EXPECT_TRUE(recording->Save(altered, error)) << error;
        return altered;
    }

    fs::path dir;
};

TEST_F(ReplayTest, EveryShippedRecordingPlaysBackToItsRecordedResult) {
    int played = 0;
    for (const auto& entry : fs::directory_iterator(kReplays)) {
        if (entry.path().extension() != ".replay") continue;
        ++played;
        const app::AppResult result = Play(entry.path());
        EXPECT_EQ(result.exitCode, 0) << result.replayReport;
        EXPECT_TRUE(result.replayMatched)
            << result.replayReport << "\n(if the change is meant to alter how levels play: make replays)";
    }
    EXPECT_GE(played, 4);
    EXPECT_FALSE(fs::exists(dir / "player")) << "a replay plays in a scratch folder of its own";
}

TEST_F(ReplayTest, TheWindowRecordingHoldsTheRealPointerAndClock) {
    std::string error;
    const auto recording = PointerRecording::Load(kReplays / "window-level-01.replay", error);
    ASSERT_TRUE(recording.has_value()) << error;
    EXPECT_FALSE(recording->fixedFrameTime) << "a window's frames follow its clock";
    int presses = 0;
    bool unevenClock = false;
    for (const RecordedFrame& f : recording->frames) {
        presses += f.pointer.down ? 1 : 0;
        unevenClock = unevenClock || (f.clockStepMicros != recording->frames.front().clockStepMicros);
    }
    EXPECT_GE(presses, 3) << "the guide, its close button and start";
    EXPECT_TRUE(unevenClock);
    const app::AppResult result = Play(kReplays / "window-level-01.replay");
    EXPECT_TRUE(result.replayMatched) << result.replayReport;
}

TEST_F(ReplayTest, AReplayThatNoLongerMatchesOrWhoseContentChangedSaysSo) {
    // A short run of the menus, recorded here against this content.
    app::AppOptions options;
    options.headless = true;
    options.assetsDir = STYLESPRINT_ASSETS;
    options.logLevel = "warn";
    options.dataDir = dir / "player";
    options.seed = 2;
    options.autoplay = true;
    options.frames = 240;
    const fs::path source = dir / "menus.replay";
    options.record = source;
    ASSERT_EQ(app::RunApp(options).exitCode, 0);
    Application::ResetForTests();
    fs::remove_all(dir / "player");
    const app::AppResult same = Play(source);
    EXPECT_TRUE(same.replayMatched) << same.replayReport;
    EXPECT_EQ(same.frames, 240);

    const app::AppResult moneyOff = Play(Altered(source, "money", "1.00"));
    EXPECT_EQ(moneyOff.exitCode, 1);
    EXPECT_FALSE(moneyOff.replayMatched);
    EXPECT_NE(moneyOff.replayReport.find("plays differently"), std::string::npos) << moneyOff.replayReport;
    EXPECT_NE(moneyOff.replayReport.find("money recorded '1.00'"), std::string::npos) << moneyOff.replayReport;

    // Other content is played all the same: a change that alters nothing of the run passes.
    const fs::path otherContent = Altered(source, "content", "0123456789abcdef");
    const app::AppResult contentOff = Play(otherContent);
    EXPECT_EQ(contentOff.exitCode, 0);
    EXPECT_TRUE(contentOff.replayMatched);
    EXPECT_NE(contentOff.replayReport.find("the content has changed since the recording"), std::string::npos)
        << contentOff.replayReport;
    const app::AppResult bothOff = Play(Altered(otherContent, "money", "1.00"));
    EXPECT_EQ(bothOff.exitCode, 3) << "it plays differently, and the content says why";
    EXPECT_NE(bothOff.replayReport.find("the content has changed"), std::string::npos) << bothOff.replayReport;

    fs::path broken = dir / "broken.replay";
    { std::ofstream(broken) << "stylesprint-replay 1\n{\"texts\":{}}\n"; }
    const app::AppResult unreadable = Play(broken);
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_NE(unreadable.replayReport.find(broken.string()), std::string::npos) << unreadable.replayReport;
}

TEST_F(ReplayTest, ARunKeepsItsLastLevelsReplaysAndEachPlaysBackToWhatItHadReached) {
    // Three older level replays are there already; leaving one more level keeps the newest three.
    const fs::path folder = dir / "player" / "replays";
    fs::create_directories(folder);
    for (const char* old : {"20000101-000000-001.replay", "20000101-000000-002.replay", "20000101-000000-003.replay"}) {
        std::ofstream(folder / old) << "an older level";
    }
    // The run and its replay each play in a process of their own: the toolkit (its ads, its
    // consent) starts once per process, and a recording plays back as the run that made it.
    auto run = [](const std::string& args) {
        const std::string command = "timeout 120 '" STYLESPRINT_GAME_BINARY "' --log-level warn " + args + " 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return std::make_pair(-1, output);
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        return std::make_pair(pclose(pipe), output);
    };
    const auto recorded = run("--headless --autoplay --levels 1 --seed 4 --autoplay-skill 1 --data-dir '" +
                              (dir / "player").string() + "'");
    ASSERT_EQ(recorded.first, 0) << recorded.second;
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder)) kept.push_back(entry.path().filename());
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0], "20000101-000000-002.replay") << "the oldest one went";
    EXPECT_EQ(kept[1], "20000101-000000-003.replay");
    const std::string storedBefore = PreferenceStore(dir / "player").GetString("Progress");
    // The new one ends with the level left, and reaches what the run had then.
    const auto replayed = run("--replay '" + (folder / kept[2]).string() + "'");
    EXPECT_EQ(replayed.first, 0) << replayed.second;
    EXPECT_NE(replayed.second.find("plays back to the recorded result"), std::string::npos) << replayed.second;
    EXPECT_EQ(PreferenceStore(dir / "player").GetString("Progress"), storedBefore) << "the player's data untouched";
}

}  // namespace
