// An installed game: `cmake --install` (what `make install` runs) below a DESTDIR lays out the
// binary, the content, the desktop entry and the icon as the XDG conventions expect, and the
// installed binary finds its own content, reports its version and plays from there.
#include "app/InstallLayout.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "platform/assets/ContentVersion.h"

namespace fs = std::filesystem;

namespace {

struct ShellRun {
    int exitCode = -1;
    std::string output;
};

// Runs a shell command line built only from this test's own paths.
ShellRun Shell(const std::string& command) {
    ShellRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage = fs::temp_directory_path() / ("stylesprint-install-" + std::to_string(getpid()));
        fs::remove_all(stage);
    }
    void TearDown() override { fs::remove_all(stage); }
    fs::path stage;
};

TEST_F(InstallTest, AnInstalledGameStartsFromItsOwnTreeAndReportsItsVersion) {
    const ShellRun install =
        Shell("DESTDIR=" + Quoted(stage) + " cmake --install " + Quoted(STYLESPRINT_BUILD_DIR) + " --prefix /usr");
    ASSERT_EQ(install.exitCode, 0) << install.output;
    const fs::path prefix = stage / "usr";
    const fs::path binary = prefix / "bin" / "stylesprint";
    EXPECT_TRUE(fs::is_regular_file(binary));
    EXPECT_TRUE(fs::is_regular_file(app::InstalledAssetsDir(prefix) / "Strings" / "es.json"));
    EXPECT_TRUE(fs::is_regular_file(app::InstalledAssetsDir(prefix) / "Scenes" / "Init.json"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "applications" / "stylesprint.desktop"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "icons" / "hicolor" / "256x256" / "apps" / "stylesprint.png"));

    // Run from somewhere else, so neither the working folder nor the source tree can help.
    const ShellRun version = Shell("cd / && " + Quoted(binary) + " --version");
    ASSERT_EQ(version.exitCode, 0) << version.output;
    EXPECT_TRUE(
        std::regex_search(version.output, std::regex(R"(^stylesprint \d+\.\d+\.\d+ \(content [0-9a-f]{16}\)\n$)")))
        << version.output;
    EXPECT_NE(version.output.find(engine::ContentVersion(app::InstalledAssetsDir(prefix))), std::string::npos);

    const fs::path data = stage / "data";
    const ShellRun play =
        Shell("cd / && " + Quoted(binary) + " --headless --frames 30 --seed 1 --data-dir " + Quoted(data));
    ASSERT_EQ(play.exitCode, 0) << play.output;
    EXPECT_NE(play.output.find("content in " + app::InstalledAssetsDir(prefix).string()), std::string::npos)
        << play.output;
    EXPECT_NE(play.output.find("stylesprint: log in " + (data / "log.txt").string()), std::string::npos)
        << "the log's path is on the console at start";
}

}  // namespace
