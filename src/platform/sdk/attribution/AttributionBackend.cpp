/*
 * Records attribution events and ad revenue to a local journal and, when sharing is allowed,
 * queues them for upload. Init stores the developer key, Start needs that key and makes the
 * uploader, and from then on LogEvent and LogAdRevenue pass through Record. Tick drives the
 * uploads.
 */
#include "platform/sdk/attribution/AttributionBackend.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/sdk/events/EventUploader.h"

namespace engine {

AttributionBackend::AttributionBackend() = default;
AttributionBackend::~AttributionBackend() = default;

void AttributionBackend::Configure(Settings settings) {
    _settings = std::move(settings);
    _journal = _settings.dataDir.empty() ? EventJournal()
                                         : EventJournal(_settings.dataDir / "analytics" / "attribution.jsonl");
    // A change of settings after the start replaces the uploader; before it, Start will make the
    // first one.
    if (_started) MakeUploader();
}

void AttributionBackend::MakeUploader() {
    EventUploader::Settings upload;
    upload.url = _settings.collectorUrl;
    upload.timeoutMs = _settings.timeoutMs;
    const std::filesystem::path queue = _settings.dataDir.empty()
                                            ? std::filesystem::path()
                                            : _settings.dataDir / "analytics" / "outbox" / "attribution.jsonl";
    // Releases the old uploader before another is made on the same queue file.
    _uploader.reset();
    // Sends the key as it is in _devKey at the time of the call; the body plays no part in the
    // header.
    _uploader = std::make_unique<EventUploader>(queue, upload, [this](const std::string&) {
        return std::vector<std::pair<std::string, std::string>>{{"X-Dev-Key", _devKey}};
    });
}

// Starts nothing. Must come before Start, which refuses an empty key.
void AttributionBackend::Init(const std::string& devKey, const std::string&) { _devKey = devKey; }

bool AttributionBackend::Start() {
    if (_started) return true;
    if (_devKey.empty()) {
        spdlog::warn("AttributionBackend: no developer key; attribution stays off");
        return false;
    }
    // Made before _started is set, because Record uses the uploader without a null check.
    MakeUploader();
    _started = true;
    return true;
}

void AttributionBackend::Record(const std::string& kind, const std::string& name,
                                const std::map<std::string, std::string>& values, double revenue,
                                const std::string& currency, const std::string& network) {
    // Events before the start are dropped without a log line.
    if (!_started) return;
    nlohmann::json event{{"category", kind}, {"ts", EventJournal::UtcTimestamp()}};
    if (!name.empty()) event["event"] = name;
    if (!values.empty()) event["values"] = values;
    // Only ad revenue carries these members; for a plain event the zero and empty texts passed by
    // LogEvent are ignored.
    if (kind == "ad_revenue") {
        event["revenue"] = revenue;
        event["currency"] = currency;
        event["network"] = network;
    }
    if (_debug) spdlog::debug("AttributionBackend: {} {}", kind, name);
    _journal.Append(event);
    if (_sharingAllowed) _uploader->Enqueue(event.dump());
}

void AttributionBackend::LogEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    Record("event", name, values, 0.0, {}, {});
}

void AttributionBackend::LogAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                                      const std::string& currency, const std::map<std::string, std::string>& extra) {
    if (!_adRevenue) return;
    std::map<std::string, std::string> values = extra;
    // Set after copying extra, so it replaces a "mediation" entry the caller may have put there.
    values["mediation"] = mediation;
    Record("ad_revenue", {}, values, revenue, currency, network);
}

// While sharing is off, what was queued earlier stays where it is.
void AttributionBackend::Tick(double now) {
    if (_uploader && _sharingAllowed) _uploader->Tick(now);
}

}  // namespace engine
