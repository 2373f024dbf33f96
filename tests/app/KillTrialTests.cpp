// The built game killed at random moments: a headless autoplay is started, killed with SIGKILL
// after a random delay (fixed seed, scaled to how fast this build runs), and started again on the
// same data directory, over and over.
// After every kill the store must read as a whole, and the saved level must not be behind any
// level the killed runs had already started (starting level N means levels before it were won
// and left, and leaving a level saves it).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/progress/DataExtensions.h"
#include "core/progress/PlayerProgress.h"
#include "platform/prefs/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 12;

// Starts the game with its stderr (where every log line goes at once) appended to `logFile`.
pid_t StartGame(const fs::path& dataDir, const fs::path& logFile, int seed) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (log < 0 || null < 0 || ::dup2(log, STDERR_FILENO) < 0 || ::dup2(null, STDOUT_FILENO) < 0) ::_exit(120);
    const std::string seedText = std::to_string(seed);
    const std::string dir = dataDir.string();
    ::execl(STYLESPRINT_GAME_BINARY, STYLESPRINT_GAME_BINARY, "--headless", "--autoplay", "--levels", "1000", "--seed",
            seedText.c_str(), "--data-dir", dir.c_str(), "--assets", STYLESPRINT_ASSETS, "--log-level", "info",
            static_cast<char*>(nullptr));
    ::_exit(121);
}

// The highest loop index of a "level start" line in the log so far.
int HighestLevelStarted(const fs::path& logFile) {
    std::ifstream in(logFile);
    const std::regex start(R"(SDKService: level start (\d+))");
    int highest = 0;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, start)) highest = std::max(highest, std::stoi(m[1]));
    }
    return highest;
}

using Clock = std::chrono::steady_clock;

// How long this build takes to start (to its first level) and to play one level, measured on a
// run of its own, so the kills land at the same moments of a run in a fast or a sanitizer build.
struct RunTimes {
    double startSeconds = 0;
    double levelSeconds = 0;
};

std::optional<RunTimes> MeasureRun(const fs::path& root) {
    const fs::path logFile = root / "measure.log";
    const Clock::time_point begin = Clock::now();
    const pid_t game = StartGame(root / "measure", logFile, 1);
    if (game <= 0) return std::nullopt;
    std::optional<RunTimes> times;
    double firstLevel = -1;
    while (Clock::now() - begin < std::chrono::seconds(120)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const double now = std::chrono::duration<double>(Clock::now() - begin).count();
        const int started = HighestLevelStarted(logFile);
        if (started >= 1 && firstLevel < 0) firstLevel = now;
        if (started >= 3) {  // two levels, as their lengths differ
            times = RunTimes{firstLevel, (now - firstLevel) / 2};
            break;
        }
    }
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    return times;
}

TEST(KillTrialTest, AKillAtAnyMomentLosesNoLevelThatWasLeftAndTheStoreAlwaysReads) {
#if defined(__SANITIZE_ADDRESS__)
    // A level takes some 25 times longer under the sanitizers, so the trial would take minutes;
    // what it checks is the saving, which the default build's run of the trial covers.
    GTEST_SKIP() << "the kill trial runs in the default build";
#endif
    const fs::path root = fs::temp_directory_path() / ("stylesprint-kill-trial-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path dataDir = root / "data";
    const std::optional<RunTimes> times = MeasureRun(root);
    ASSERT_TRUE(times.has_value()) << "the game did not play two levels within two minutes; see "
                                   << root / "measure.log";
    std::printf("kill trial: start-up %.2f s, a level %.2f s\n", times->startSeconds, times->levelSeconds);
    std::mt19937 random(17);
    std::uniform_real_distribution<double> share(0.0, 1.0);

    int highestStarted = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // Every other run dies at start-up or in its first level; the others live past a level's
        // end, so that progress is made and saved, and die soon after, mid-run or mid-save.
        const double run = times->startSeconds + times->levelSeconds;
        const double delay =
            kill % 2 == 0 ? (0.3 + 0.7 * share(random)) * run : run + 0.4 * share(random) * times->levelSeconds;
        const fs::path logFile = root / ("run-" + std::to_string(kill) + ".log");
        const pid_t game = StartGame(dataDir, logFile, kill + 1);
        ASSERT_GT(game, 0);
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        ASSERT_EQ(::kill(game, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << kill << " ended on its own, status " << WEXITSTATUS(status)
                                         << "; see " << logFile;
        highestStarted = std::max(highestStarted, HighestLevelStarted(logFile));

        engine::PreferenceStore store(dataDir);
        const auto outcome = store.LastLoadOutcome();
        ASSERT_TRUE(outcome == engine::PreferenceStore::LoadOutcome::Loaded ||
                    outcome == engine::PreferenceStore::LoadOutcome::Fresh)
            << "after kill " << kill << " the store did not read whole";
        ASSERT_TRUE(store.MovedAsideFiles().empty()) << "after kill " << kill;
        const std::string text = store.GetString("Progress");
        if (highestStarted <= 1) continue;  // nothing won yet: nothing to lose
        ASSERT_FALSE(text.empty()) << "after kill " << kill << ": level " << highestStarted
                                   << " had started but no progress is stored";
        std::vector<std::string> problems;
        const auto progress = game::DataExtensions::ToDeserialized<game::PlayerProgress>(text, problems);
        ASSERT_TRUE(progress.has_value()) << "after kill " << kill << ": " << problems.front();
        EXPECT_GE(progress->levelData.levelLoopIndex, highestStarted)
            << "after kill " << kill << ": level " << highestStarted << " had started, so every level before it "
            << "was left and saved";
    }
    std::printf("kill trial: %d kills, the runs reached level %d\n", kKills, highestStarted);
    // A trial in which no level was ever won proves nothing.
    EXPECT_GE(highestStarted, 2) << "no killed run ever got past its first level (start-up " << times->startSeconds
                                 << " s, a level " << times->levelSeconds << " s)";
    fs::remove_all(root);
}

}  // namespace
