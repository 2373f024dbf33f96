/*
 * Keeps a queue of JSON lines in memory, mirrored in a file, and posts it in batches from the
 * front. Enqueue appends to both; Tick collects a finished request, lets Finish decide what
 * becomes of its batch, and then starts the next one when due. At most one request runs at a time,
 * and its events stay at the front of the queue until the answer arrives. That is why code that
 * drops events must leave the first _inFlightCount entries alone while a request is running.
 */
#include "platform/sdk/events/EventUploader.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/Application.h"
#include "platform/sdk/network/NetworkReachability.h"

namespace engine {

EventUploader::EventUploader(std::filesystem::path queueFile, Settings settings, Signer signer)
    : _queueFile(std::move(queueFile)), _settings(std::move(settings)), _signer(std::move(signer)) {
    // With a batch size of 0, Tick would post empty arrays and the queue would never shrink.
    if (_settings.batchSize == 0) _settings.batchSize = 1;
    if (_queueFile.empty()) return;
    std::ifstream in(_queueFile, std::ios::binary);
    std::string line;
    size_t dropped = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // The false argument turns off exceptions: broken text yields a discarded value, which is
        // not an object and so counts as damaged.
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_object()) {
            _queue.push_back(line);
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) {
        spdlog::warn("EventUploader: {}: {} damaged lines dropped (expected one JSON object per line)",
                     _queueFile.string(), dropped);
        // Writes the file back without the damaged lines, so the next run does not meet them
        // again.
        Rewrite();
    }
}

EventUploader::~EventUploader() {
    // A request still running is bounded by its timeout; its batch stays queued on disk.
    if (_inFlight) _inFlight->wait();
}

void EventUploader::Enqueue(std::string line) {
    if (_settings.url.empty()) return;
    // When the whole queue is in flight nothing can be dropped, so it may grow past maxQueued for
    // a while.
    if (_queue.size() >= _settings.maxQueued && _queue.size() > _inFlightCount) {
        // Keep the batch in flight; drop the oldest event after it.
        spdlog::warn("EventUploader: {}: more than {} events waiting; the oldest is dropped", _queueFile.string(),
                     _settings.maxQueued);
        // Finish erases by position from the front, so the victim is the first event behind the
        // batch: with 50 in flight, index 50 goes.
        _queue.erase(_queue.begin() + static_cast<std::ptrdiff_t>(_inFlight ? _inFlightCount : 0));
        Rewrite();
    }
    // Appending comes after any Rewrite above, so the new line is written once and the file keeps
    // the order of the queue.
    if (!_queueFile.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(_queueFile.parent_path(), ec);
        std::ofstream out(_queueFile, std::ios::app | std::ios::binary);
        out << line << '\n';
        if (!out) spdlog::warn("EventUploader: cannot write '{}'; the queue lives in memory only", _queueFile.string());
    }
    _queue.push_back(std::move(line));
}

// Writes the whole queue to a temporary file and renames it over the old one, so an interrupted
// write leaves the previous queue file intact. The inner block closes the stream before the
// rename.
void EventUploader::Rewrite() {
    if (_queueFile.empty()) return;
    const std::filesystem::path temp = _queueFile.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc | std::ios::binary);
        for (const std::string& line : _queue) out << line << '\n';
        out.flush();
        if (!out) {
            spdlog::warn("EventUploader: cannot rewrite '{}'", _queueFile.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, _queueFile, ec);
    if (ec) spdlog::warn("EventUploader: cannot replace '{}': {}", _queueFile.string(), ec.message());
}

void EventUploader::Finish(const HttpResponse& response, double now) {
    NetworkReachability::ReportEndpointAnswered(response.Answered());
    const size_t count = std::min(_inFlightCount, _queue.size());
    // Sending the same batch again would not help after, say, a 400, whereas 408, 429 and 5xx
    // answers may pass later and are retried.
    const bool refused = response.Answered() && response.status >= 400 && response.status < 500 &&
                         response.status != 408 && response.status != 429;
    if (response.Ok() || refused) {
        if (refused) {
            spdlog::warn("EventUploader: the collector refused a batch of {} events (HTTP {}); kept in '{}.refused'",
                         count, response.status, _queueFile.string());
            if (!_queueFile.empty()) {
                std::ofstream side(_queueFile.string() + ".refused", std::ios::app | std::ios::binary);
                for (size_t i = 0; i < count; ++i) side << _queue[i] << '\n';
            }
        }
        // These are the events that were sent, since Enqueue only adds at the back or drops behind
        // them.
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(count));
        Rewrite();
        _backoff = 0.0;
        // Tick goes on after Finish, so with more events waiting the next batch leaves in the same
        // call.
        _nextAttempt = now;
        return;
    }
    // With the default settings the waits are 1, 2, 4, 8, 16, 32 and then 60 seconds, until a
    // batch is delivered or refused.
    _backoff = _backoff <= 0.0 ? _settings.firstBackoffSeconds : std::min(_backoff * 2.0, _settings.maxBackoffSeconds);
    _nextAttempt = now + _backoff;
    spdlog::info("EventUploader: batch not delivered ({}); {} events queued, next try in {:.0f} s",
                 response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error, _queue.size(),
                 _backoff);
}

void EventUploader::Tick(double now) {
    if (_inFlight) {
        // A zero wait only polls, so the calling thread never blocks here.
        if (_inFlight->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        const HttpResponse response = _inFlight->get();
        // A future can be read only once; clearing it also marks that no request is running.
        _inFlight.reset();
        Finish(response, now);
    }
    if (_settings.url.empty() || _queue.empty() || now < _nextAttempt) return;
    // --offline and a QA script's network switch stop the traffic; an endpoint that stopped
    // answering is exactly what the retries are for.
    if (!Application::internetReachable() || NetworkReachability::ScriptedOffline()) return;

    // The events are copied, not removed: 120 queued with a batch size of 50 go out as 50, 50 and
    // 20, each leaving the queue in Finish.
    _inFlightCount = std::min(_settings.batchSize, _queue.size());
    std::string body = "[";
    for (size_t i = 0; i < _inFlightCount; ++i) {
        if (i > 0) body += ',';
        body += _queue[i];
    }
    body += ']';
    HttpRequest request;
    request.method = "POST";
    request.url = _settings.url;
    request.timeoutMs = _settings.timeoutMs;
    request.headers.emplace_back("Content-Type", "application/json");
    if (_signer) {
        // The signer must see exactly the bytes that are sent, so it runs on the finished body,
        // before the body is moved into the request.
        for (auto& header : _signer(body)) request.headers.push_back(std::move(header));
    }
    request.body = std::move(body);
    _inFlight = HttpClient::PerformAsync(std::move(request));
}

}  // namespace engine
