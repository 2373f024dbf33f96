// GameAnalyticsBackend: our game-analytics SDK. Started with a game key and a secret key, it
// records design, progression, business (in-app) and ad events and impression-level ad revenue as
// JSON lines in DATA_DIR/analytics/gameanalytics.jsonl and, when a collector URL is configured,
// sends them in batches signed with HMAC-SHA256 of the secret key (the keys themselves are never
// written or logged). Events before Initialize are dropped, as the SDK is not running yet.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/sdk/events/EventJournal.h"

namespace engine {

class EventUploader;

class GameAnalyticsBackend {
public:
    enum class ProgressionStatus { Start, Complete, Fail };

    struct Settings {
        std::filesystem::path dataDir;  // empty: nothing is written
        std::string collectorUrl;
        long timeoutMs = 5000;
    };

    GameAnalyticsBackend();
    ~GameAnalyticsBackend();

    void Configure(Settings settings);

    void SetBuild(std::string build) { _build = std::move(build); }
    // The SDK's settings: whether the game handles sessions itself (it does not in this game).
    void SetManualSessionHandling(bool manual) { _manualSessions = manual; }
    // Requests the start; empty keys leave it unstarted and return false.
    bool Initialize(const std::string& gameKey, const std::string& secretKey);
    bool IsStartRequested() const { return _started; }

    void AddDesignEvent(const std::string& eventId, std::optional<double> value = std::nullopt,
                        const std::map<std::string, std::string>& fields = {});
    void AddProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2 = {},
                             const std::string& p3 = {}, const std::map<std::string, std::string>& fields = {});
    void AddBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType);
    void AddAdEvent(const std::string& action, const std::string& adType, const std::string& sdkName,
                    const std::string& placement);
    void AddImpression(const std::string& network, const std::string& adUnit, const std::string& format,
                       double revenue);

    // Whether events may leave the device (the player's consent). Off, events are only journalled
    // and nothing is sent, not even what was queued earlier. Off until told otherwise.
    void SetSharingAllowed(bool allowed) { _sharingAllowed = allowed; }
    bool IsSharingAllowed() const { return _sharingAllowed; }

    // Monotonic seconds; drives the uploads.
    void Tick(double now);

    const EventJournal& Journal() const { return _journal; }
    const EventUploader* Uploader() const { return _uploader.get(); }

private:
    void Record(nlohmann::json event);
    void MakeUploader();

    Settings _settings;
    EventJournal _journal;
    std::unique_ptr<EventUploader> _uploader;
    std::string _build;
    std::string _gameKey;
    std::string _secret;
    bool _manualSessions = false;
    bool _started = false;
    bool _warnedNotStarted = false;
    bool _sharingAllowed = false;
};

}  // namespace engine
