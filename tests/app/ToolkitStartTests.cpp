// The game with its toolkit, run as its own process (the toolkit starts once per process): the
// start lines reach the log, no SDK key is written anywhere, and neither --offline nor a
// mediation SDK that never finishes starting changes the levels played.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <sstream>

#include "platform/assets/Resources.h"
#include "toolkit/settings/SDKSettings.h"

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun RunGame(const fs::path& dataDir, const std::string& extra) {
    // `timeout` bounds a run that would hang; three autoplayed levels take a few seconds.
    const std::string command = "timeout 240 '" STYLESPRINT_GAME_BINARY "' --headless --autoplay --levels 3 --seed 3 "
                                "--data-dir '" + dataDir.string() + "' " + extra + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The summary without the timing, which differs from run to run.
std::string Summary(const std::string& output) {
    std::smatch match;
    static const std::regex line(R"(autoplay: \d+ levels, \d+ won, \d+ lost, \d+ died, \d+ frames)");
    return std::regex_search(output, match, line) ? match.str() : std::string("(no summary)");
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ToolkitStartTest : public ::testing::Test {
protected:
    fs::path Dir(const std::string& name) {
        fs::path dir = fs::temp_directory_path() / ("stylesprint-toolkit-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        dirs.push_back(dir);
        return dir;
    }
    void TearDown() override {
        for (const auto& d : dirs) fs::remove_all(d);
    }
    std::vector<fs::path> dirs;
};

TEST_F(ToolkitStartTest, TheToolkitStartsWithTheGameAndNoKeyIsWrittenAnywhere) {
    const fs::path dir = Dir("connected");
    // The machine running the test may have no route out; the QA script says the network is there.
    std::ofstream(dir / "ad-qa.json") << R"({"network": true})";
    const GameRun run = RunGame(dir, "");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Summary(run.output), "autoplay: 3 levels, 1 won, 2 lost, 0 died, 7546 frames");
    for (const char* line : {"[SDKes] Applovin Initilize", "[SDKes] AppsFlyer Initilize", "[SDKes] GameAnalytics Initilize",
                             "[kek] AdManager: SetImplementation ApplovingAds"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line;
        EXPECT_NE(ReadAll(dir / "log.txt").find(line), std::string::npos) << line << " in log.txt";
    }
    EXPECT_TRUE(fs::exists(dir / "analytics" / "gameanalytics.jsonl"));

    engine::Resources::SetRoot(STYLESPRINT_ASSETS);
    const auto* settings = engine::Resources::Load<game::SDKSettings>(game::SDKSettings::ResourcePath);
    ASSERT_NE(settings, nullptr);
    const auto keys = settings->Decrypt();
    ASSERT_EQ(keys.size(), 8u);
    std::vector<std::pair<std::string, std::string>> texts{{"output", run.output}};
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) texts.emplace_back(entry.path().string(), ReadAll(entry.path()));
    }
    EXPECT_GE(texts.size(), 4u);  // output, log, preferences, analytics
    for (const auto& [where, text] : texts) {
        for (const auto& [name, key] : keys) EXPECT_EQ(text.find(key), std::string::npos) << name << " in " << where;
    }
    engine::Resources::SetRoot("");
}

TEST_F(ToolkitStartTest, OfflineOrWithAMediationSdkThatNeverStartsTheSameLevelsArePlayed) {
    struct Case {
        const char* name;
        const char* flags;
        const char* qaScript;
    };
    const Case cases[] = {
        {"offline", "--offline", nullptr},
        {"never-started", "", R"({"initNeverCompletes": true, "network": true})"},
    };
    // Both games run at once: each is a process of its own.
    std::vector<std::future<GameRun>> runs;
    for (const Case& c : cases) {
        const fs::path dir = Dir(c.name);
        if (c.qaScript) std::ofstream(dir / "ad-qa.json") << c.qaScript;
        runs.push_back(std::async(std::launch::async, [dir, flags = std::string(c.flags)] { return RunGame(dir, flags); }));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        const GameRun run = runs[i].get();
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
        EXPECT_EQ(Summary(run.output), "autoplay: 3 levels, 1 won, 2 lost, 0 died, 7546 frames") << c.name;
        EXPECT_EQ(run.output.find("[SDKes] Applovin Initilize"), std::string::npos) << c.name;
        EXPECT_EQ(run.output.find("[SDKes] GameAnalytics Initilize"), std::string::npos) << c.name;
    }
}

}  // namespace
