// The crash handler: a fatal signal leaves its name and a backtrace on stderr and at the end of
// the log, and the process still ends by that signal (so exit status and core dumps are as
// without the handler).
#include "platform/runtime/CrashHandler.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct CrashCase {
    int signal;
    const char* name;
};

class CrashHandlerTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashHandlerTest, WritesTheSignalAndABacktraceToTheLogAndEndsByTheSignal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const CrashCase c = GetParam();
    // The death test runs in a fresh process: the name must not depend on the process.
    const fs::path log = fs::path(::testing::TempDir()) / ("stylesprint_crash_" + std::string(c.name) + ".txt");
    std::ofstream(log) << "[info] the run so far\n";
    EXPECT_EXIT(
        {
            CrashHandler::Install(log);
            std::raise(c.signal);
        },
        ::testing::KilledBySignal(c.signal), std::string("fatal signal ") + c.name);
    const std::string text = ReadAll(log);
    EXPECT_EQ(text.rfind("[info] the run so far\n", 0), 0u) << "the log before the crash is kept";
    EXPECT_NE(text.find(std::string("[crash] stylesprint: fatal signal ") + c.name), std::string::npos) << text;
    EXPECT_NE(text.find("backtrace:\n"), std::string::npos);
    EXPECT_NE(text.find("[crash] end of backtrace"), std::string::npos);
    // At least one frame line between the two markers.
    const size_t from = text.find("backtrace:\n") + 11;
    EXPECT_LT(from, text.find("[crash] end of backtrace"));
    fs::remove(log);
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashHandlerTest,
                         ::testing::Values(CrashCase{SIGSEGV, "SIGSEGV"}, CrashCase{SIGABRT, "SIGABRT"},
                                           CrashCase{SIGFPE, "SIGFPE"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
