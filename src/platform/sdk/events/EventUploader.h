// EventUploader: sends events to a collector in batches (a POST of a JSON array), keeping the
// queue in a file so nothing is lost while offline or across runs. A failed batch is retried
// with a doubling back-off; a batch the collector refuses outright (4xx other than 408/429) is
// moved to a side file instead of blocking the queue for ever. The request runs on a worker
// thread; everything else, file access included, happens in Tick on the main thread.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/network/HttpClient.h"

namespace engine {

class EventUploader {
public:
    struct Settings {
        std::string url;  // empty: events stay queued locally, nothing is sent
        size_t batchSize = 50;
        double firstBackoffSeconds = 1.0;
        double maxBackoffSeconds = 60.0;
        long timeoutMs = 5000;
        size_t maxQueued = 20000;  // beyond this the oldest events are dropped, with a warning
    };
    // Extra headers for one batch body (a signature, say).
    using Signer = std::function<std::vector<std::pair<std::string, std::string>>(const std::string& body)>;

    EventUploader() = default;
    // Loads what an earlier run left in `queueFile` (lines that are not JSON objects are dropped
    // with a warning).
    EventUploader(std::filesystem::path queueFile, Settings settings, Signer signer = {});
    ~EventUploader();
    EventUploader(const EventUploader&) = delete;
    EventUploader& operator=(const EventUploader&) = delete;

    // `line` is one JSON object, without a line break. Ignored without a URL: there is nowhere
    // to send it, and the journal already keeps the local record.
    void Enqueue(std::string line);
    // `now`: monotonic seconds. Collects a finished request and starts the next when due.
    void Tick(double now);

    size_t Pending() const { return _queue.size(); }
    bool InFlight() const { return _inFlight.has_value(); }
    double NextAttemptAt() const { return _nextAttempt; }
    const std::filesystem::path& QueueFile() const { return _queueFile; }

private:
    void Rewrite();
    void Finish(const HttpResponse& response, double now);

    std::filesystem::path _queueFile;
    Settings _settings;
    Signer _signer;
    std::deque<std::string> _queue;
    std::optional<std::future<HttpResponse>> _inFlight;
    size_t _inFlightCount = 0;
    double _nextAttempt = 0.0;
    double _backoff = 0.0;
};

}  // namespace engine
