// The analytics back-end against a collector on the loopback address: batches arrive signed and
// in order, and events recorded while the collector is down or failing wait on disk (also
// across a restart of the game) and arrive once it answers again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Hmac.h"
#include "platform/runtime/Application.h"
#include "platform/sdk/analytics/GameAnalyticsBackend.h"
#include "platform/sdk/attribution/AttributionBackend.h"
#include "platform/sdk/events/EventUploader.h"
#include "platform/sdk/network/NetworkReachability.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A collector on 127.0.0.1 that records what it is sent and answers with `status`.
class Collector {
public:
    // With the default of 0 the system picks a free port; a given number lets a test come back on
    // a port that an earlier collector used.
    explicit Collector(int port = 0) {
        _server.Post("/collect", [this](const httplib::Request& request, httplib::Response& response) {
            // Requests are handled on the server's own threads while the test reads from its
            // thread, so both sides take the lock. Recording the batch and choosing its status
            // under one lock also means that a test which has seen a batch can change the status
            // without altering that batch's answer.
            std::lock_guard<std::mutex> lock(_mutex);
            _batches.push_back(request.body);
            _signatures.push_back(request.get_header_value("Authorization"));
            // Queued answers are used up one per request, front first; with {400} the first
            // request gets 400 and the second falls back to `_status`.
            if (!_nextStatuses.empty()) {
                response.status = _nextStatuses.front();
                _nextStatuses.erase(_nextStatuses.begin());
            } else {
                response.status = _status;
            }
        });
        // Binding happens here and not on the thread, so Port() is already valid when the
        // constructor returns. If the requested port can't be bound it is -1, which the test has
        // to check.
        _port =
            port == 0 ? _server.bind_to_any_port("127.0.0.1") : (_server.bind_to_port("127.0.0.1", port) ? port : -1);
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // stop() before the loop runs would be lost; wait (at most a second) for it to run.
        for (int i = 0; i < 100 && !_server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~Collector() {
        // stop() makes listen_after_bind() return; without it the join below would wait forever.
        // The join must come before the members that the request handler uses are destroyed.
        _server.stop();
        _thread.join();
    }
    int Port() const { return _port; }
    void SetStatus(int status) {
        std::lock_guard<std::mutex> lock(_mutex);
        _status = status;
    }
    // Answers for the next requests, before `status` again.
    void SetNextStatuses(std::vector<int> statuses) {
        std::lock_guard<std::mutex> lock(_mutex);
        _nextStatuses = std::move(statuses);
    }
    // Returns a copy made under the lock, so the caller can walk through it while further requests
    // are still being recorded.
    std::vector<std::string> Batches() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _batches;
    }
    std::vector<std::string> Signatures() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _signatures;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    // Mutable because the const getters lock it too.
    mutable std::mutex _mutex;
    std::vector<std::string> _batches, _signatures;
    std::vector<int> _nextStatuses;
    int _status = 200;
    int _port = -1;
};

// The event ids of every batch, in arrival order.
std::vector<std::string> EventIds(const std::vector<std::string>& batches) {
    std::vector<std::string> ids;
    for (const std::string& batch : batches) {
        // Each batch is a JSON array of events. A body that isn't valid JSON makes parse() throw,
        // which fails the test.
        for (const auto& event : nlohmann::json::parse(batch)) {
            // Events without an id, such as the session start that the analytics back-end adds
            // itself, are passed over, so the expected lists name just the events a test recorded.
            if (event.contains("event_id")) ids.push_back(event["event_id"].get<std::string>());
        }
    }
    return ids;
}

// Gives each test an empty directory for its queue and journal files and a simulated clock that
// starts at 0. The tests drive the code by calling Tick with that clock, while the HTTP requests
// take real time on other threads; that is why the waiting loops both advance `now` and sleep.
class EventUploaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The offline switch and the reachability state belong to the process, not to an object,
        // so what an earlier test left there has to be cleared first.
        Application::ResetForTests();
        NetworkReachability::ResetForTests();
        // The process id and the test name keep test processes that run at the same time out of
        // each other's files.
        dir =
            fs::temp_directory_path() / ("stylesprint-uploader-" + std::to_string(getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that crashed may have left files under the same name, and a queue found there
        // would be loaded as pending events.
        fs::remove_all(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        NetworkReachability::ResetForTests();
    }

    // Ticks with a clock that jumps past every back-off, until `done` or about 5 s of real time.
    template <class B, class F>
    bool TickUntil(B& backend, F&& done) {
        // The condition is checked before each tick, so nothing is sent if it already holds. 500
        // rounds of 10 ms give the 5 s of real time, in which the simulated clock moves up to
        // 60000 s.
        for (int i = 0; i < 500 && !done(); ++i) {
            now += 120.0;
            backend.Tick(now);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asked once more, because the last tick and sleep may have fulfilled it.
        return done();
    }

    fs::path dir;
    double now = 0.0;
};

TEST_F(EventUploaderTest, EventsRecordedDuringAnOutageArriveInOrderOnceTheCollectorAnswers) {
    int port = 0;
    {
        Collector probe;  // finds a free port, then goes away: the collector is down
        port = probe.Port();
    }
    ASSERT_GT(port, 0);
    // Both runs use this address, so the collector started later has to listen on the probe's
    // port.
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/collect";
    const std::string secret = "test-secret-7f";
    {
        GameAnalyticsBackend analytics;
        analytics.Configure({dir, url, 500});
        analytics.SetSharingAllowed(true);  // the player consented
        ASSERT_TRUE(analytics.Initialize("test-game-11", secret));
        analytics.AddDesignEvent("first");
        analytics.AddDesignEvent("second");
        // A few attempts against nobody: the queue stays, on disk too, with a growing back-off.
        for (int i = 0; i < 3; ++i) {
            // The jump takes the clock past the back-off of the previous failure, so each of the
            // three rounds can make a new attempt.
            now += 120.0;
            analytics.Tick(now);
            // Waits up to a second for the attempt to fail. These ticks let the back-end take in
            // the result but leave the clock where it is, so the next attempt lies in the future
            // when NextAttemptAt() is compared with `now` below.
            for (int j = 0; j < 100 && analytics.Uploader()->InFlight(); ++j) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                analytics.Tick(now);
            }
        }
        EXPECT_EQ(analytics.Uploader()->Pending(), 3u);  // session start + two design events
        EXPECT_GT(analytics.Uploader()->NextAttemptAt(), now);
        EXPECT_TRUE(fs::exists(dir / "analytics" / "outbox" / "gameanalytics.jsonl"));
    }  // the game quits with the collector still down

    Collector collector(port);
    // If another process took the port in the meantime, stop here instead of waiting for batches
    // that can't arrive.
    ASSERT_EQ(collector.Port(), port);
    collector.SetStatus(503);
    GameAnalyticsBackend analytics;  // the next run picks the queue up from disk
    analytics.Configure({dir, url, 2000});
    analytics.SetSharingAllowed(true);
    ASSERT_TRUE(analytics.Initialize("test-game-11", secret));
    analytics.AddDesignEvent("third");
    ASSERT_TRUE(TickUntil(analytics, [&] { return !collector.Batches().empty(); }));
    // Three events came from disk; this run added its own session start and "third", which makes
    // five.
    EXPECT_EQ(analytics.Uploader()->Pending(), 5u);  // a 503 keeps the batch

    collector.SetStatus(200);
    // An empty queue isn't enough: the test also waits until no request is under way, so that the
    // collector's record is complete before it is read.
    ASSERT_TRUE(TickUntil(analytics,
                          [&] { return analytics.Uploader()->Pending() == 0 && !analytics.Uploader()->InFlight(); }));
    const auto batches = collector.Batches();
    // The first batch was answered with 503 and its events were sent again, so counting it would
    // list them twice. Checking starts with the second batch.
    std::vector<std::string> delivered(batches.begin() + 1, batches.end());
    EXPECT_EQ(EventIds(delivered), (std::vector<std::string>{"first", "second", "third"}));
    // Each batch is signed with the secret; the secret itself is sent nowhere and stored nowhere.
    EXPECT_EQ(collector.Signatures().back(), Base64::Encode(Hmac::Sha256(secret, batches.back())));
    for (const std::string& batch : batches) EXPECT_EQ(batch.find(secret), std::string::npos);
    // The journal is a different file from the outbox: delivery empties the queue but leaves the
    // journal's lines in place.
    std::ifstream journal(dir / "analytics" / "gameanalytics.jsonl");
    std::string line;
    size_t lines = 0;
    while (std::getline(journal, line)) {
        ++lines;
        EXPECT_EQ(line.find(secret), std::string::npos);
        EXPECT_EQ(line.find("test-game-11"), std::string::npos);
    }
    // Two session starts and three design events, one line each.
    EXPECT_EQ(lines, 5u);  // every event of both runs is in the local record
}

TEST_F(EventUploaderTest, WithoutConsentEventsStayOnTheDeviceAndOnlyLaterOnesLeaveAfterAYes) {
    Collector collector;
    const std::string url = "http://127.0.0.1:" + std::to_string(collector.Port()) + "/collect";
    GameAnalyticsBackend analytics;
    analytics.Configure({dir, url, 2000});
    AttributionBackend attribution;
    // Both back-ends report to the same collector, so an event leaking from either one would show
    // up in its batches.
    attribution.Configure({dir, url, 2000});
    ASSERT_FALSE(analytics.IsSharingAllowed()) << "nothing is shared before the player is asked";
    ASSERT_TRUE(analytics.Initialize("test-game-11", "test-secret-7f"));
    attribution.Init("test-af-9911", "");
    ASSERT_TRUE(attribution.Start());
    analytics.AddDesignEvent("declined");
    attribution.LogEvent("declined", {});
    // 30 ticks move the clock by an hour, and the short sleeps give a request that was wrongly
    // started time to reach the collector.
    for (int i = 0; i < 30; ++i) {
        now += 120.0;
        analytics.Tick(now);
        attribution.Tick(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(collector.Batches().empty());
    EXPECT_EQ(analytics.Uploader()->Pending(), 0u) << "not even queued for later";
    std::ifstream journal(dir / "analytics" / "gameanalytics.jsonl");
    std::string line, all;
    while (std::getline(journal, line)) all += line;
    // The missing consent stops the sending, not the recording, so the event is still found in the
    // journal.
    EXPECT_NE(all.find("declined"), std::string::npos) << "the local record is kept";

    analytics.SetSharingAllowed(true);
    analytics.AddDesignEvent("accepted");
    ASSERT_TRUE(TickUntil(analytics, [&] { return !collector.Batches().empty(); }));
    // Consent works from the moment it is given: "declined" was recorded before it and must not be
    // sent afterwards.
    EXPECT_EQ(EventIds(collector.Batches()), std::vector<std::string>{"accepted"});
}

TEST_F(EventUploaderTest, ARefusedBatchIsSetAsideInsteadOfBlockingTheQueue) {
    Collector collector;
    // The first request is refused as invalid; later ones get the default 200.
    collector.SetNextStatuses({400});
    EventUploader::Settings settings;
    settings.url = "http://127.0.0.1:" + std::to_string(collector.Port()) + "/collect";
    // Three events with a batch size of 2 make two requests, first a and b, then c.
    settings.batchSize = 2;
    const fs::path queue = dir / "queue.jsonl";
    EventUploader uploader(queue, settings);
    for (const char* id : {"a", "b", "c"}) uploader.Enqueue(nlohmann::json{{"event_id", id}}.dump());
    ASSERT_TRUE(TickUntil(uploader, [&] { return uploader.Pending() == 0 && !uploader.InFlight(); }));
    // Exactly two requests: a 400 is final, so the refused batch isn't sent again, unlike the
    // batch that met a 503 in the outage test.
    ASSERT_EQ(collector.Batches().size(), 2u);
    EXPECT_EQ(EventIds({collector.Batches().back()}), std::vector<std::string>{"c"});
    // The refused events are kept next to the queue, in a file with ".refused" added to its name,
    // one event per line in their original order.
    std::ifstream refused(queue.string() + ".refused");
    std::string a, b;
    std::getline(refused, a);
    std::getline(refused, b);
    // The quotes are part of the search so that the id itself is matched and not a letter
    // elsewhere in the line.
    EXPECT_NE(a.find("\"a\""), std::string::npos);
    EXPECT_NE(b.find("\"b\""), std::string::npos);
}

TEST_F(EventUploaderTest, OfflineSendsNothingAndDamagedQueueLinesAreDropped) {
    Collector collector;
    // SetUp only removes the directory, so it must be made before a queue file can be written into
    // it.
    fs::create_directories(dir);
    {
        std::ofstream queue(dir / "queue.jsonl");
        // Three lines, of which one is usable: the second isn't JSON, and the third is valid JSON
        // but an array, not an event object.
        queue << R"({"event_id":"kept"})"
              << "\n"
              << "not json"
              << "\n"
              << "[1,2]"
              << "\n";
    }
    EventUploader::Settings settings;
    settings.url = "http://127.0.0.1:" + std::to_string(collector.Port()) + "/collect";
    EventUploader uploader(dir / "queue.jsonl", settings);
    // The constructor has already read the file, before any tick, and the damaged lines didn't
    // cost the good one.
    EXPECT_EQ(uploader.Pending(), 1u);
    Application::SetInternetReachable(false);  // --offline
    for (int i = 0; i < 20; ++i) {
        now += 120.0;
        // No sleep is needed here: offline, a tick must not even start a request, which InFlight()
        // shows below.
        uploader.Tick(now);
    }
    EXPECT_FALSE(uploader.InFlight());
    EXPECT_TRUE(collector.Batches().empty());
    Application::SetInternetReachable(true);
    // The same uploader delivers what it held back, without the event being queued again.
    ASSERT_TRUE(TickUntil(uploader, [&] { return uploader.Pending() == 0 && !uploader.InFlight(); }));
    EXPECT_EQ(EventIds(collector.Batches()), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace engine
