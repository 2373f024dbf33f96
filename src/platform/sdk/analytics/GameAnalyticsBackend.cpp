/*
 * Turns analytics calls into JSON events, writes them to a local journal and, with the player's
 * consent, queues them for upload. The Add methods only shape an event; all of them end in Record,
 * which stamps, journals and queues it. Configure comes first and sets the paths and collector,
 * Initialize supplies the keys and opens the gate for events, and Tick then moves the uploads
 * along.
 */
#include "platform/sdk/analytics/GameAnalyticsBackend.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Hmac.h"
#include "platform/sdk/events/EventUploader.h"

namespace engine {

GameAnalyticsBackend::GameAnalyticsBackend() = default;
// Defined here because the header only forward-declares EventUploader, and unique_ptr needs the
// full type to delete it.
GameAnalyticsBackend::~GameAnalyticsBackend() = default;

// May also be called after the start: the uploader is then rebuilt for the new settings. Before
// the start there are no keys to sign with, so none is made.
void GameAnalyticsBackend::Configure(Settings settings) {
    _settings = std::move(settings);
    _journal = _settings.dataDir.empty() ? EventJournal()
                                         : EventJournal(_settings.dataDir / "analytics" / "gameanalytics.jsonl");
    if (_started) MakeUploader();
}

void GameAnalyticsBackend::MakeUploader() {
    EventUploader::Settings upload;
    upload.url = _settings.collectorUrl;
    upload.timeoutMs = _settings.timeoutMs;
    const std::filesystem::path queue = _settings.dataDir.empty()
                                            ? std::filesystem::path()
                                            : _settings.dataDir / "analytics" / "outbox" / "gameanalytics.jsonl";
    // The old uploader must be gone before the new one opens the same queue file; assigning alone
    // would construct the new one while the old still lived.
    _uploader.reset();
    // The signature covers the exact body, so it is worked out for each body passed in. The keys
    // are read from this object at that moment, not copied into the handler.
    _uploader = std::make_unique<EventUploader>(queue, upload, [this](const std::string& body) {
        return std::vector<std::pair<std::string, std::string>>{
            {"X-Game-Key", _gameKey}, {"Authorization", Base64::Encode(Hmac::Sha256(_secret, body))}};
    });
}

// Once started, further calls return true and ignore the keys they bring.
bool GameAnalyticsBackend::Initialize(const std::string& gameKey, const std::string& secretKey) {
    if (_started) return true;
    if (gameKey.empty() || secretKey.empty()) {
        spdlog::warn("GameAnalyticsBackend: a game key or secret key is missing; analytics stay off");
        return false;
    }
    _gameKey = gameKey;
    _secret = secretKey;
    // The order matters: Record uses _uploader unchecked once _started is set, and would drop the
    // session_start event if _started were still false.
    MakeUploader();
    _started = true;
    Record({{"category", "session_start"}, {"manual_sessions", _manualSessions}});
    return true;
}

void GameAnalyticsBackend::Record(nlohmann::json event) {
    if (!_started) {
        // Warns for the first dropped event only, so early callers don't flood the log.
        if (!_warnedNotStarted) spdlog::warn("GameAnalyticsBackend: an event before the start was dropped");
        _warnedNotStarted = true;
        return;
    }
    event["ts"] = EventJournal::UtcTimestamp();
    if (!_build.empty()) event["build"] = _build;
    _journal.Append(event);
    // Consent is tested per event. One recorded while sharing is off goes to the journal alone and
    // isn't queued when sharing is turned on later.
    if (_sharingAllowed) _uploader->Enqueue(event.dump());
}

void GameAnalyticsBackend::AddDesignEvent(const std::string& eventId, std::optional<double> value,
                                          const std::map<std::string, std::string>& fields) {
    nlohmann::json event{{"category", "design"}, {"event_id", eventId}};
    // A value of 0 is written; only an absent one leaves the member out.
    if (value) event["value"] = *value;
    if (!fields.empty()) event["custom_fields"] = fields;
    Record(std::move(event));
}

void GameAnalyticsBackend::AddProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2,
                                               const std::string& p3,
                                               const std::map<std::string, std::string>& fields) {
    const char* name = status == ProgressionStatus::Start      ? "Start"
                       : status == ProgressionStatus::Complete ? "Complete"
                                                               : "Fail";
    // The first level is written even when empty, while the second and third are left out when
    // empty, each independently of the other.
    nlohmann::json event{{"category", "progression"}, {"status", name}, {"progression01", p1}};
    if (!p2.empty()) event["progression02"] = p2;
    if (!p3.empty()) event["progression03"] = p3;
    if (!fields.empty()) event["custom_fields"] = fields;
    Record(std::move(event));
}

void GameAnalyticsBackend::AddBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                            const std::string& itemId, const std::string& cartType) {
    Record({{"category", "business"},
            {"currency", currency},
            {"amount", amount},
            {"item_type", itemType},
            {"item_id", itemId},
            {"cart_type", cartType}});
}

void GameAnalyticsBackend::AddAdEvent(const std::string& action, const std::string& adType, const std::string& sdkName,
                                      const std::string& placement) {
    Record({{"category", "ads"},
            {"action", action},
            {"ad_type", adType},
            {"ad_sdk_name", sdkName},
            {"ad_placement", placement}});
}

void GameAnalyticsBackend::AddImpression(const std::string& network, const std::string& adUnit,
                                         const std::string& format, double revenue) {
    Record({{"category", "impression"},
            {"ad_network", network},
            {"ad_unit", adUnit},
            {"ad_format", format},
            {"revenue", revenue}});
}

// Without consent the uploader gets no time, so events queued earlier wait.
void GameAnalyticsBackend::Tick(double now) {
    if (_uploader && _sharingAllowed) _uploader->Tick(now);
}

}  // namespace engine
