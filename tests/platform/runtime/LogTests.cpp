// Tests for Log and LogCapture: level names, what a capture records and for how long, the line
// format, and the log file under a data directory (creation, rotation at start, unusable path).
// Every test leaves spdlog's default logger on stderr only at info, as Log's own default.
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace engine {
namespace {

// Sets up logging with Log::Init, writes through spdlog's free functions, then checks the result
// either in memory through a LogCapture or on disk with ReadFile after Log::Flush. The default
// logger and the configured level are shared by the whole process, so LogTest puts them back after
// each test and gives each one a directory of its own. A LogCapture also changes that shared
// logger while it lives, which is why several tests turn on when a capture begins and ends
// relative to Init.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs in parallel from sharing a directory; SetUp
        // does not create it, so a test that needs it to exist must do so itself.
        _dir =
            std::filesystem::temp_directory_path() / ("stylesprint-log-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
    }
    void TearDown() override {
        // Moves the log off its file before the directory holding that file is deleted.
        Log::Init(std::nullopt, spdlog::level::info);
        std::filesystem::remove_all(_dir);
    }
    std::filesystem::path _dir;
};

// The whole name must match, with case ignored: a prefix (inf), a longer word (infos) or a leading
// space gives nullopt, and so do spdlog's own names warning, critical and off.
TEST(LogParseLevel, KnownNamesInAnyCaseAndNothingElse) {
    const struct {
        const char* name;
        std::optional<spdlog::level::level_enum> expected;
    } cases[] = {
        {"trace", spdlog::level::trace}, {"debug", spdlog::level::debug},
        {"info", spdlog::level::info},   {"warn", spdlog::level::warn},
        {"error", spdlog::level::err},   {"WARN", spdlog::level::warn},
        {"Error", spdlog::level::err},   {"", std::nullopt},
        {"warning", std::nullopt},       {"inf", std::nullopt},
        {"infos", std::nullopt},         {"critical", std::nullopt},
        {"off", std::nullopt},           {" info", std::nullopt},
    };
    // The quotes make the empty name and the leading space visible in a failure message.
    for (const auto& c : cases) EXPECT_EQ(Log::ParseLevel(c.name), c.expected) << '"' << c.name << '"';
}

TEST_F(LogTest, CaptureRecordsLevelMessageAndFormattedLine) {
    Log::Init(std::nullopt, spdlog::level::info);
    LogCapture capture = Log::CaptureForTests();
    spdlog::error("boom {}", 42);
    spdlog::warn("careful");

    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, spdlog::level::err);
    EXPECT_EQ(lines[0].message, "boom 42");
    // regex_match has to cover the whole text, so the captured line carries nothing after the
    // message, not even a newline.
    EXPECT_TRUE(std::regex_match(lines[0].text, std::regex(R"(\[\d\d:\d\d:\d\d\.\d{3}\] \[error\] boom 42)")))
        << lines[0].text;
    EXPECT_TRUE(capture.Contains(spdlog::level::warn, "care"));
    EXPECT_FALSE(capture.Contains(spdlog::level::err, "care")) << "the level must match, not just the text";
    EXPECT_EQ(capture.Count(spdlog::level::err), 1u);

    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(LogTest, CaptureSeesLinesBelowTheConfiguredLevelAndRestoresItAfterwards) {
    Log::Init(std::nullopt, spdlog::level::warn);
    {
        // Lowers the logger to trace while it lives, so a debug line gets through although warn is
        // configured; its end must bring warn back.
        LogCapture capture;
        spdlog::debug("detail");
        EXPECT_TRUE(capture.Contains(spdlog::level::debug, "detail"));
    }
    EXPECT_EQ(spdlog::default_logger()->level(), spdlog::level::warn);
    EXPECT_EQ(Log::Level(), spdlog::level::warn);
}

TEST_F(LogTest, NestedCapturesEachSeeTheirOwnLifetime) {
    LogCapture outer;
    spdlog::info("before");
    {
        LogCapture inner;
        spdlog::info("during");
        EXPECT_FALSE(inner.Contains(spdlog::level::info, "before"));
        EXPECT_TRUE(inner.Contains(spdlog::level::info, "during"));
    }
    spdlog::info("after");
    // The lines before, during and after: the inner capture neither takes lines from the outer one
    // nor ends it.
    EXPECT_EQ(outer.Lines().size(), 3u);
    EXPECT_EQ(spdlog::default_logger()->level(), spdlog::level::trace) << "the outer capture is still alive";

    // Recording has to go on in the new object after the move.
    LogCapture moved = std::move(outer);
    spdlog::info("moved");
    EXPECT_TRUE(moved.Contains(spdlog::level::info, "moved"));
}

TEST_F(LogTest, CaptureSurvivesALaterInit) {
    // Made before Init, so Init must keep it attached whatever it does to the default logger.
    LogCapture capture;
    Log::Init(_dir, spdlog::level::info);
    spdlog::info("after init");
    EXPECT_TRUE(capture.Contains(spdlog::level::info, "after init"));
}

TEST_F(LogTest, FileIsCreatedInAMissingDirectoryAndHoldsLinesAtOrAboveTheLevel) {
    const auto dataDir = _dir / "nested" / "data";
    Log::Init(dataDir, spdlog::level::info);
    ASSERT_EQ(Log::FilePath(), dataDir / "log.txt");
    spdlog::debug("hidden detail");
    spdlog::info("hello file");
    spdlog::error("bad thing");
    // Written lines may still sit in a buffer; without the flush the file could be read too early.
    Log::Flush();

    const std::string text = ReadFile(dataDir / "log.txt");
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\[\d\d:\d\d:\d\d\.\d{3}\] \[info\] hello file\n)"))) << text;
    EXPECT_NE(text.find("[error] bad thing"), std::string::npos) << text;
    EXPECT_EQ(text.find("hidden detail"), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << "no colour codes in the file";
}

TEST_F(LogTest, EachInitStartsAFreshFileAndKeepsThePreviousRuns) {
    // After the third Init, log.txt holds run three, log.1.txt run two and log.2.txt run one: each
    // start shifts the older files up by one number.
    for (const char* run : {"run one", "run two", "run three"}) {
        Log::Init(_dir, spdlog::level::info);
        spdlog::info("{}", run);
        Log::Flush();
    }
    const std::string current = ReadFile(_dir / "log.txt");
    EXPECT_NE(current.find("run three"), std::string::npos);
    EXPECT_EQ(current.find("run two"), std::string::npos);
    EXPECT_NE(ReadFile(_dir / "log.1.txt").find("run two"), std::string::npos);
    EXPECT_NE(ReadFile(_dir / "log.2.txt").find("run one"), std::string::npos);
}

TEST_F(LogTest, UnusableDataDirIsAWarningAndLoggingGoesOn) {
    std::filesystem::create_directories(_dir);
    // A regular file in the place of the directory, so no log.txt can be created beneath it.
    const auto notADir = _dir / "file";
    std::ofstream(notADir) << "x";

    // Has to exist before Init, because the warning is logged during that call.
    LogCapture capture;
    Log::Init(notADir, spdlog::level::info);
    EXPECT_FALSE(Log::FilePath().has_value());
    EXPECT_TRUE(capture.Contains(spdlog::level::warn, "Log file not written"));
    spdlog::info("still logging");
    EXPECT_TRUE(capture.Contains(spdlog::level::info, "still logging"));
}

}  // namespace
}  // namespace engine
