// AttributionBackend: our attribution SDK. Started with a developer key, it records in-app events
// and ad revenue as JSON lines in DATA_DIR/analytics/attribution.jsonl and, with a collector URL,
// sends them in batches (the developer key goes in a request header, never into a file or log).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/sdk/events/EventJournal.h"

namespace engine {

class EventUploader;

class AttributionBackend {
public:
    struct Settings {
        std::filesystem::path dataDir;
        std::string collectorUrl;
        long timeoutMs = 5000;
    };

    AttributionBackend();
    ~AttributionBackend();

    void Configure(Settings settings);
    void SetDebug(bool debug) { _debug = debug; }
    void Init(const std::string& devKey, const std::string& appId);
    // Starts the SDK after Init; false when Init had no key.
    bool Start();
    bool IsStarted() const { return _started; }
    void StartAdRevenue(bool debug) {
        _adRevenue = true;
        _adRevenueDebug = debug;
    }
    bool IsAdRevenueStarted() const { return _adRevenue; }

    void LogEvent(const std::string& name, const std::map<std::string, std::string>& values);
    void LogAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                      const std::string& currency, const std::map<std::string, std::string>& extra);

    // Whether events may leave the device (the player's consent). Off, events are only journalled
    // and nothing is sent, not even what was queued earlier. Off until told otherwise.
    void SetSharingAllowed(bool allowed) { _sharingAllowed = allowed; }
    bool IsSharingAllowed() const { return _sharingAllowed; }

    void Tick(double now);
    const EventJournal& Journal() const { return _journal; }

private:
    void MakeUploader();
    void Record(const std::string& kind, const std::string& name, const std::map<std::string, std::string>& values,
                double revenue, const std::string& currency, const std::string& network);

    Settings _settings;
    EventJournal _journal;
    std::unique_ptr<EventUploader> _uploader;
    std::string _devKey;
    bool _debug = false;
    bool _adRevenue = false;
    bool _adRevenueDebug = false;
    bool _started = false;
    bool _sharingAllowed = false;
};

}  // namespace engine
