// The remote-configuration back-end: a fetch from a loopback server with strict parsing and a
// timeout, the last good answer kept for the next launch, and the designer's override file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/network/NetworkReachability.h"
#include "platform/sdk/remoteconfig/RemoteConfigBackend.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Serves `body` at /config after `delayMs`, on 127.0.0.1.
class ConfigServer {
public:
    // The body and the delay are set before the thread starts and don't change afterwards, so the
    // handler can read them without a lock.
    ConfigServer(std::string body, int delayMs = 0) : _body(std::move(body)), _delayMs(delayMs) {
        _server.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            if (_delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(_delayMs));
            response.set_content(_body, "application/json");
        });
        // Bound before the thread starts, so Url() holds the real port as soon as the constructor
        // is done.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        for (int i = 0; i < 100 && !_server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~ConfigServer() {
        // Ends the listening loop so that the join can return; the thread has to be gone before
        // the members it uses are.
        _server.stop();
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/config"; }

private:
    httplib::Server _server;
    std::thread _thread;
    std::string _body;
    int _delayMs;
    int _port = -1;
};

// The preference store belongs to the fixture and not to a back-end, so a second back-end created
// in the same test finds what the first one saved, as it would after a restart. `now` is the
// simulated clock passed to Start and Tick.
class RemoteConfigBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        NetworkReachability::ResetForTests();
        dir =
            fs::temp_directory_path() / ("stylesprint-remote-" + std::to_string(getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        // The override test writes its file straight into this directory, so it has to exist.
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    RemoteConfigBackend::Settings Settings(const std::string& url, long timeoutMs = 2000) {
        RemoteConfigBackend::Settings s;
        s.url = url;
        s.timeoutMs = timeoutMs;
        // Passed as a pointer: the store has to outlive the back-ends, which the tests create as
        // local variables.
        s.prefs = &prefs;
        // The path is set for every test, but the file exists only where a test writes it;
        // elsewhere a missing override file has to be harmless.
        s.overrideFile = dir / "remote-config.json";
        return s;
    }
    // Ticks until `done`, about 5 s of real time at most.
    template <class F>
    bool TickUntil(RemoteConfigBackend& backend, F&& done) {
        // The clock moves a second per round while the request needs real time, hence the sleep.
        for (int i = 0; i < 500 && !done(); ++i) {
            now += 1.0;
            backend.Tick(now);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    fs::path dir;
    PreferenceStore prefs;
    double now = 0.0;
};

TEST_F(RemoteConfigBackendTest, AFetchedAnswerIsServedAndKeptForTheNextLaunch) {
    {
        // One value of each accepted kind: whole number, boolean, string and fraction.
        ConfigServer server(R"({"inters_cd": 45, "inters_uselvls": false, "ab_testing": "b", "ratio": 0.5})");
        RemoteConfigBackend backend;
        backend.Configure(Settings(server.Url()));
        backend.Start(now);
        // Start() doesn't wait for the server; the answer is taken in by later ticks.
        EXPECT_FALSE(backend.IsReady());
        ASSERT_TRUE(TickUntil(backend, [&] { return backend.IsReady(); }));
        EXPECT_EQ(backend.GetValue("inters_cd"), "45");
        // Values are handed out as text whatever their JSON type, and booleans are written with a
        // capital: false becomes "False".
        EXPECT_EQ(backend.GetValue("inters_uselvls"), "False");
        EXPECT_EQ(backend.GetValue("ratio"), "0.5");
        // A key that the answer doesn't hold gives no value at all, so a caller can tell it from
        // an empty one.
        EXPECT_FALSE(backend.GetValue("absent").has_value());
    }
    // Next launch, offline: the cached answer serves, though the service is not ready.
    Application::SetInternetReachable(false);
    RemoteConfigBackend backend;
    backend.Configure(Settings("http://127.0.0.1:1/config"));
    backend.Start(now);
    // Five minutes on the clock, enough for retries to fall due; offline, none of them may make
    // the service ready.
    for (int i = 0; i < 5; ++i) backend.Tick(now += 60.0);
    EXPECT_FALSE(backend.IsReady());
    // The first back-end and its server are gone, so this value can only come from the preference
    // store.
    EXPECT_EQ(backend.GetValue("ab_testing"), "b");
}

TEST_F(RemoteConfigBackendTest, BadAnswersAndSlowServersChangeNothing) {
    struct Case {
        const char* what;
        std::string body;
        int delayMs;
    };
    const Case cases[] = {
        {"not JSON", "{\"inters_cd\": ", 0},
        {"not an object", "[1, 2]", 0},
        {"too slow", R"({"inters_cd": 99})", 700},
    };
    for (const Case& c : cases) {
        // Written anew for each case, so every bad answer meets the same good cache and a case
        // can't hide the damage of an earlier one.
        prefs.SetString(RemoteConfigBackend::CacheKey, R"({"inters_cd": "40"})");
        ConfigServer server(c.body, c.delayMs);
        RemoteConfigBackend backend;
        // The client gives up after 200 ms, well before the slow case's 700 ms.
        backend.Configure(Settings(server.Url(), 200));
        backend.Start(now);
        // Long enough for the first attempt (and its timeout) to end; retries wait 5 s and more.
        for (int i = 0; i < 100; ++i) {
            // 100 rounds make about a second of real time and one second on the clock: longer than
            // the slow answer, yet short of the first retry.
            backend.Tick(now += 0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(backend.IsReady()) << c.what;
        EXPECT_EQ(backend.GetValue("inters_cd"), "40") << c.what;
        // The stored text is compared as well, since a bad answer that overwrote it would do its
        // harm only at the next launch.
        EXPECT_EQ(prefs.GetString(RemoteConfigBackend::CacheKey), R"({"inters_cd": "40"})") << c.what;
    }
}

TEST_F(RemoteConfigBackendTest, TheOverrideFileWinsAndItsFaultsNameTheFileAndKey) {
    {
        std::ofstream file(dir / "remote-config.json");
        // Two usable values and two of kinds that are refused, an object and a list.
        file << R"({"inters_cd": "12", "IsDebug": true, "nested": {"a": 1}, "list": [1]})";
    }
    prefs.SetString(RemoteConfigBackend::CacheKey, R"({"inters_cd": "40", "app_open_cd": "20"})");
    // Created before the back-end, so that it catches the messages logged while the override file
    // is read.
    LogCapture log;
    RemoteConfigBackend backend;
    backend.Configure(Settings(""));
    backend.Start(now);
    EXPECT_TRUE(backend.IsReady());  // no URL: nothing to wait for
    // Both sources have this key: the file's 12 beats the cached 40.
    EXPECT_EQ(backend.GetValue("inters_cd"), "12");
    EXPECT_EQ(backend.GetValue("IsDebug"), "True");
    // The file replaces single keys, not the whole configuration, so a key it doesn't mention
    // still comes from the cache.
    EXPECT_EQ(backend.GetValue("app_open_cd"), "20");
    // A faulty entry is left out on its own; the valid entries of the same file are still served,
    // as checked above.
    EXPECT_FALSE(backend.GetValue("nested").has_value());
    const std::string file = (dir / "remote-config.json").string();
    EXPECT_TRUE(log.Contains(spdlog::level::err, file + ": nested: expected a string, a number or a boolean"));
    EXPECT_TRUE(log.Contains(spdlog::level::err, file + ": list: expected a string, a number or a boolean"));
}

}  // namespace
}  // namespace engine
