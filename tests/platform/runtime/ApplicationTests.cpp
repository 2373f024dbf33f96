// Tests for Application and UrlOpener: which URLs reach the opener (and that they reach it
// verbatim), focus and quit notifications, the settings with their defaults, and that a spawned
// opener gets its argument as one argv entry with no shell in between.
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/UrlOpener.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        Application::SetUrlOpener([this](const std::string& url) {
            _opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { Application::ResetForTests(); }

    std::vector<std::string> _opened;
};

TEST_F(ApplicationTest, OpenUrlPassesAllowedUrlsVerbatimAndRefusesTheRest) {
    using namespace std::string_literals;
    const struct {
        std::string url;
        bool allowed;
    } cases[] = {
        {"https://example.com/x?a=b", true},
        {"HTTP://A.b", true},
        {"hTTpS://example.com", true},
        {"http://example.com:8080/path#frag", true},
        {"https://[::1]:443/", true},
        {"https://example.com/%20space?q=%C3%A9", true},
        {"https://example.com/a;b=c&d='e'(f)*+,$!~", true},
        {"https://sub.example-site.co.uk", true},
        {"https://example.com?x", true},
        {"https://x/$(reboot)", true},  // legal URL characters; harmless as no shell sees them
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://x", false},
        {"httpx://example.com", false},
        {"https:example.com", false},
        {"https:/example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:443", false},
        {"https://a b", false},
        {"https://x\n", false},
        {"https://x\r\nSet-Cookie: a", false},
        {"https://x\tpath", false},
        {"https://x/\x7f", false},
        {"https://x/"s + '\0' + "y", false},
        {"https://exa\xc3\xa9mple.com", false},
        {"; rm -rf /", false},
        {"https://x/`id`", false},
        {"https://x/\"quoted\"", false},
        {"https://x/a\\b", false},
        {"https://x/<script>", false},
        {"https://x/a|b", false},
        {"https://x/%zz", false},
        {"https://x/%4", false},
        {"https://user:pass@example.com", false},
        {"https://example.com@evil.com", false},
        {"https://example.com:", false},
        {"https://example.com:99999", false},
        {"https://example.com:0", false},
        {"https://example.com:8x", false},
        {"https://exa!mple.com", false},
        {"https://[::1", false},
        {"https://[]/", false},
        {"https://[::1]x", false},
        {"-https://x", false},
        {"", false},
        {"https://x/" + std::string(UrlOpener::MaxLength, 'a'), false},
    };
    for (const auto& c : cases) {
        _opened.clear();
        LogCapture log;
        const std::string shown = UrlOpener::Printable(c.url);
        EXPECT_EQ(Application::OpenURL(c.url), c.allowed) << shown;
        EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << shown;
        if (c.allowed) {
            EXPECT_EQ(_opened, std::vector<std::string>{c.url}) << shown;
        } else {
            EXPECT_TRUE(_opened.empty()) << shown;
            EXPECT_TRUE(log.Contains(spdlog::level::warn, "OpenURL refused")) << shown;
            for (const auto& line : log.Lines()) {
                EXPECT_EQ(line.message.find_first_of("\r\n"), std::string::npos) << "log line broken by " << shown;
            }
        }
    }
}

TEST_F(ApplicationTest, OpenUrlReportsAFailingOrMissingOpener) {
    LogCapture log;
    Application::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "could not open https://example.com"));

    Application::SetUrlOpener([](const std::string&) -> bool { throw std::runtime_error("no display"); });
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(log.Contains(spdlog::level::err, "no display"));

    Application::SetUrlOpener({});
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "no opener"));
}

TEST_F(ApplicationTest, LoggingOpenerLogsTheUrlAtInfo) {
    Application::SetUrlOpener(UrlOpener::Logging());
    LogCapture log;
    EXPECT_TRUE(Application::OpenURL("https://example.com/privacy"));
    EXPECT_EQ(log.Count(spdlog::level::info, "OpenURL: https://example.com/privacy"), 1u);
}

TEST_F(ApplicationTest, FocusRaisesOnlyOnChange) {
    std::vector<bool> raised;
    Subscription sub = Application::OnFocusChanged.Subscribe([&](bool focused) { raised.push_back(focused); });
    EXPECT_TRUE(Application::isFocused());
    for (bool focused : {true, false, false, true, true, false}) Application::NotifyFocus(focused);
    EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(Application::isFocused());
}

TEST_F(ApplicationTest, QuitRaisesOnceEvenWhenAHandlerNotifiesAgain) {
    int raised = 0;
    Subscription sub = Application::OnQuitting.Subscribe([&] {
        ++raised;
        Application::NotifyQuit();
    });
    EXPECT_FALSE(Application::QuitRequested());
    Application::NotifyQuit();
    Application::NotifyQuit();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(ApplicationTest, ThrowingHandlerIsLoggedAndTheGameGoesOn) {
    LogCapture log;
    Subscription sub = Application::OnFocusChanged.Subscribe([](bool) { throw std::runtime_error("handler bug"); });
    EXPECT_NO_THROW(Application::NotifyFocus(false));
    EXPECT_TRUE(log.Contains(spdlog::level::err, "handler bug"));
    EXPECT_FALSE(Application::isFocused());
}

TEST_F(ApplicationTest, RequestQuitIsSeenByTheLoopWithoutRaising) {
    int raised = 0;
    Subscription sub = Application::OnQuitting.Subscribe([&] { ++raised; });
    Application::RequestQuit();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_EQ(raised, 0);
}

TEST_F(ApplicationTest, TargetFrameRate) {
    EXPECT_EQ(Application::targetFrameRate(), 60);
    const struct { int set, expected; } cases[] = {{30, 30}, {144, 144}, {1, 1}, {-1, -1}, {0, -1}, {-7, -1}};
    for (const auto& c : cases) {
        Application::SetTargetFrameRate(c.set);
        EXPECT_EQ(Application::targetFrameRate(), c.expected) << c.set;
    }
}

TEST_F(ApplicationTest, ResetForTestsRestoresDefaultsAndDropsHandlers) {
    int raised = 0;
    Subscription focus = Application::OnFocusChanged.Subscribe([&](bool) { ++raised; });
    Subscription quit = Application::OnQuitting.Subscribe([&] { ++raised; });
    Application::SetInternetReachable(false);
    Application::SetPersistentDataPath("/tmp/somewhere");
    Application::SetTargetFrameRate(-1);
    Application::NotifyFocus(false);
    Application::NotifyQuit();
    EXPECT_FALSE(Application::internetReachable());
    EXPECT_EQ(Application::persistentDataPath(), std::filesystem::path("/tmp/somewhere"));
    ASSERT_EQ(raised, 2);

    Application::ResetForTests();
    EXPECT_TRUE(Application::internetReachable());
    EXPECT_TRUE(Application::persistentDataPath().empty());
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::OnFocusChanged.HandlerCount(), 0u);
    EXPECT_EQ(Application::OnQuitting.HandlerCount(), 0u);

    Application::NotifyFocus(false);
    Application::NotifyQuit();
    EXPECT_EQ(raised, 2);

    LogCapture log;
    EXPECT_TRUE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(log.Contains(spdlog::level::info, "OpenURL: https://example.com")) << "tests never start a browser";
}

TEST(UrlOpenerSpawn, ArgumentArrivesAsOneArgvEntryWithoutAShell) {
    const auto dir = std::filesystem::temp_directory_path() / ("stylesprint-spawn-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // A shell would split this at the spaces, run the substitution and stop at the semicolon.
    const auto target = dir / "a b;$(touch pwned)&'q'";

    const pid_t pid = UrlOpener::Spawn("touch", target.string());
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::vector<std::string> created;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) created.push_back(entry.path().filename());
    EXPECT_EQ(created, std::vector<std::string>{target.filename()});
    std::filesystem::remove_all(dir);
}

TEST(UrlOpenerSpawn, MissingProgramIsReportedNotFatal) {
    LogCapture log;
    EXPECT_EQ(UrlOpener::Spawn("stylesprint-no-such-program", "https://example.com"), -1);
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "Could not start stylesprint-no-such-program"));
}

TEST(UrlOpenerPrintable, EscapesAndCuts) {
    using namespace std::string_literals;
    EXPECT_EQ(UrlOpener::Printable("plain"), "plain");
    EXPECT_EQ(UrlOpener::Printable("a\nb\\c\x7f\xc3"s), "a\\x0ab\\x5cc\\x7f\\xc3");
    EXPECT_EQ(UrlOpener::Printable("x\0y"s), "x\\x00y");
    EXPECT_EQ(UrlOpener::Printable("abcdef", 3), "abc...");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Full screen goes through the switch the window installs; without a window nothing changes, and
// a switch that refuses (a display that cannot) leaves the state it reports.
TEST_F(ApplicationTest, FullScreenFollowsTheWindowsSwitch) {
    Application::ToggleFullscreen();
    EXPECT_FALSE(Application::isFullscreen()) << "no window: nothing to switch";
    std::vector<bool> asked;
    bool refuse = false;
    Application::SetFullscreenSwitch(
        [&](bool on) {
            asked.push_back(on);
            return refuse ? !on : on;
        },
        false);
    Application::ToggleFullscreen();
    EXPECT_TRUE(Application::isFullscreen());
    Application::SetFullscreen(true);
    EXPECT_EQ(asked, std::vector<bool>{true}) << "already full screen: not asked again";
    refuse = true;
    Application::ToggleFullscreen();
    EXPECT_TRUE(Application::isFullscreen()) << "the window stayed full screen";
    Application::SetFullscreenSwitch(nullptr, false);
    EXPECT_FALSE(Application::isFullscreen()) << "the window went away";
}

}  // namespace
}  // namespace engine
