// The game with its toolkit, run as its own process (the toolkit starts once per process): the
// start lines reach the log, no SDK key is written anywhere, and neither --offline nor a
// mediation SDK that never finishes starting changes the levels played.
#include <gtest/gtest.h>

#include <unistd.h>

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
    const std::string command = "timeout 240 '" STYLESPRINT_GAME_BINARY
                                "' --headless --autoplay --levels 3 --seed 3 "
                                "--data-dir '" +
                                dataDir.string() + "' " + extra + " 2>&1";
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
// The levels and how they ended (the frames differ: a connected run also watches its ads).
std::string Summary(const std::string& output) {
    std::smatch match;
    static const std::regex line(R"(autoplay: \d+ levels, \d+ won, \d+ lost, \d+ died)");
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
        fs::path dir = fs::temp_directory_path() / ("stylesprint-toolkit-" + std::to_string(getpid()) + "-" + name);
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

TEST_F(ToolkitStartTest, TheToolkitStartsBesideTheGameWritesNoKeyAndNeverHoldsTheGameUp) {
    struct Case {
        const char* name;
        const char* flags;
        const char* qaScript;
    };
    // The machine running the test may have no route out; the QA script says the network is there.
    const Case cases[] = {
        {"connected", "", R"({"network": true})"},
        {"offline", "--offline", nullptr},
        {"never-started", "", R"({"initNeverCompletes": true, "network": true})"},
    };
    // The games run side by side: each is a process of its own.
    std::vector<fs::path> dataDirs;
    std::vector<std::future<GameRun>> futures;
    for (const Case& c : cases) {
        const fs::path dir = Dir(c.name);
        if (c.qaScript) std::ofstream(dir / "ad-qa.json") << c.qaScript;
        dataDirs.push_back(dir);
        futures.push_back(
            std::async(std::launch::async, [dir, flags = std::string(c.flags)] { return RunGame(dir, flags); }));
    }
    std::vector<GameRun> runs;
    for (auto& f : futures) runs.push_back(f.get());
    for (size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].exitCode, 0) << cases[i].name << "\n" << runs[i].output;

    const GameRun& connected = runs[0];
    const fs::path& dir = dataDirs[0];
    EXPECT_EQ(Summary(connected.output).rfind("autoplay: 3 levels", 0), 0u) << connected.output;
    for (const char* line : {"[SDKes] Applovin Initilize", "[SDKes] AppsFlyer Initilize",
                             "[SDKes] GameAnalytics Initilize", "[kek] AdManager: SetImplementation ApplovingAds"}) {
        EXPECT_NE(connected.output.find(line), std::string::npos) << line;
        EXPECT_NE(ReadAll(dir / "log.txt").find(line), std::string::npos) << line << " in log.txt";
    }
    EXPECT_TRUE(fs::exists(dir / "analytics" / "gameanalytics.jsonl"));

    // Without the network, or with a mediation SDK that never starts, the same levels are played
    // the same way. Offline the adapters wait; a mediation SDK that never starts is given up on
    // after its time limit, and the other SDKs start without it.
    for (size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(Summary(runs[i].output), Summary(connected.output)) << cases[i].name;
        EXPECT_EQ(runs[i].output.find("[SDKes] Applovin Initilize"), std::string::npos) << cases[i].name;
    }
    EXPECT_EQ(runs[1].output.find("[SDKes] GameAnalytics Initilize"), std::string::npos) << "offline";
    const std::string& neverStarted = runs[2].output;
    const size_t gaveUp = neverStarted.find("the ad SDK did not start within 15 s");
    EXPECT_NE(gaveUp, std::string::npos) << neverStarted;
    EXPECT_GT(neverStarted.find("[SDKes] GameAnalytics Initilize"), gaveUp) << neverStarted;
    EXPECT_NE(neverStarted.find("[SDKes] GameAnalytics Initilize"), std::string::npos) << neverStarted;

    engine::Resources::SetRoot(STYLESPRINT_ASSETS);
    const auto* settings = engine::Resources::Load<game::SDKSettings>(game::SDKSettings::ResourcePath);
    ASSERT_NE(settings, nullptr);
    const auto keys = settings->Decrypt();
    ASSERT_EQ(keys.size(), 8u);
    std::vector<std::pair<std::string, std::string>> texts;
    for (size_t i = 0; i < runs.size(); ++i) texts.emplace_back(std::string(cases[i].name) + " output", runs[i].output);
    for (const fs::path& d : dataDirs) {
        for (const auto& entry : fs::recursive_directory_iterator(d)) {
            if (entry.is_regular_file()) texts.emplace_back(entry.path().string(), ReadAll(entry.path()));
        }
    }
    EXPECT_GE(texts.size(), 8u);  // outputs, logs, preferences, analytics
    for (const auto& [where, text] : texts) {
        for (const auto& [name, key] : keys) EXPECT_EQ(text.find(key), std::string::npos) << name << " in " << where;
    }
    engine::Resources::SetRoot("");
}

}  // namespace
