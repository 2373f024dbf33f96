// Twelve autoplayed levels as their own process with the house-ad back-end filling and failing by
// turns: the run ends (no screen waits for an ad that never comes), the analytics files hold one
// start and one end per level with the level's type, the rewarded ads the player takes are
// granted only after a whole watch, and the makeup mirrors are painted to the end (one of them in
// the variant behind an ad).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

std::string AdAutoplayReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AdAutoplayTest, TwelveLevelsWithAdsFillingAndFailingByTurnsPlayThroughAndReportEachLevelOnce) {
    const fs::path dir = fs::temp_directory_path() / ("stylesprint-ad-autoplay-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "ad-qa.json") << R"({"fillPattern": "10", "network": true})";
    const std::string command = "timeout 240 '" STYLESPRINT_GAME_BINARY
                                "' --headless --autoplay --levels 12 --seed 3 --autoplay-skill 0.5 --data-dir '" +
                                dir.string() + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    std::smatch summary;
    ASSERT_TRUE(
        std::regex_search(output, summary, std::regex(R"(autoplay: 12 levels, (\d+) won, (\d+) lost, (\d+) died)")))
        << output;
    // Visits to the house are levels too, but no runner level: they report nothing.
    const size_t runnerLevels = std::stoul(summary[1]) + std::stoul(summary[2]) + std::stoul(summary[3]);

    // The level types the game reported, in order, from its log.
    const std::string log = AdAutoplayReadAll(dir / "log.txt");
    std::vector<std::string> types;
    static const std::regex start(R"(SDKService: level start \d+ \(cycle \d+, level \d+, (\w+)\))");
    for (std::sregex_iterator it(log.begin(), log.end(), start), end; it != end; ++it) types.push_back((*it)[1]);
    ASSERT_EQ(types.size(), runnerLevels);

    // Each level start is followed by exactly one end before the next start, with its type.
    std::ifstream events(dir / "analytics" / "gameanalytics.jsonl");
    std::string line;
    std::vector<std::string> starts;
    int open = 0, ends = 0;
    while (std::getline(events, line)) {
        const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        if (!e.is_object() || e.value("category", "") != "progression") continue;
        const std::string type = e["custom_fields"].value("level_type", "");
        if (e.value("status", "") == "Start") {
            EXPECT_EQ(open, 0) << "a level started before the last one ended";
            starts.push_back(type);
            open = 1;
        } else {
            EXPECT_EQ(open, 1) << "an end without its start";
            EXPECT_EQ(type, starts.empty() ? "" : starts.back());
            open = 0;
            ++ends;
        }
    }
    EXPECT_EQ(starts, types);
    EXPECT_EQ(ends + open, static_cast<int>(starts.size()));

    // Every offer taken asked for its ad first, and was granted only when the watch was whole.
    size_t taken = 0;
    for (size_t at = log.find("Autoplayer: takes the offered rewarded ad"); at != std::string::npos;
         at = log.find("Autoplayer: takes the offered rewarded ad", at + 1)) {
        ++taken;
        const size_t asked = log.find("' asked for", at);
        const size_t ended = log.find("SDKService: rewarded ad '", asked);
        ASSERT_NE(ended, std::string::npos);
        const std::string outcome = log.substr(ended, log.find('\n', ended) - ended);
        EXPECT_TRUE(outcome.find("watched to the end; reward granted") != std::string::npos ||
                    outcome.find("nothing granted") != std::string::npos)
            << outcome;
    }
    EXPECT_GE(taken, 1u) << "at half skill some levels are lost, and their second chance taken";

    // Each mirror reached is painted to the end, and at the first the variant behind an ad is
    // asked for (every other mirror, when an ad can show).
    const auto count = [&log](const std::string& what) {
        size_t n = 0;
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    };
    const size_t mirrors = count("makeup started at frame");
    EXPECT_GE(mirrors, 2u) << "levels 5 and 8 have mirrors";
    EXPECT_EQ(count("makeup done at frame"), mirrors);
    const size_t firstMirror = log.find("makeup started at frame");
    const size_t asked = log.find("rewarded ad 'makeup_option_got' asked for", firstMirror);
    EXPECT_LT(asked, log.find("makeup done at frame", firstMirror)) << "asked for while painting the first";
    fs::remove_all(dir);
}

}  // namespace
