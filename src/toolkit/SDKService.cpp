/*
 * Forwards the game's level reports and ad requests to the toolkit's managers, which are fetched
 * on each call and may be null. A level report is logged first, then sent if there is an analytics
 * manager. An interstitial is asked for by enum and shown under the matching placement string. A
 * rewarded ad gets one shared request record; the ad's callbacks, the delayed close routine and
 * the result of the show call can each end it, and the first to do so decides which of the
 * caller's callbacks runs.
 */
#include "toolkit/SDKService.h"

#include <memory>

#include <spdlog/spdlog.h>

#include "toolkit/ads/AdManager.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/startup/ApplicationStatus.h"
#include "toolkit/startup/TavroToolKit.h"

namespace game {

namespace {

// One rewarded request: which of its two ends has come.
struct SdkRewardRequest {
    std::string key;
    std::function<void()> onComplete;
    std::function<void()> onNotGranted;
    bool granted = false;
    // Set by whichever end comes first; from then on both Grant and Refuse return at once.
    bool ended = false;

    // The flags are set before the callback runs, so a callback that leads back to this request
    // cannot end it a second time.
    void Grant() {
        if (ended) return;
        ended = granted = true;
        spdlog::info("SDKService: rewarded ad '{}' watched to the end; reward granted", key);
        if (onComplete) onComplete();
    }
    void Refuse(const char* why) {
        if (ended) return;
        ended = true;
        spdlog::info("SDKService: rewarded ad '{}' {}; nothing granted", key, why);
        if (onNotGranted) onNotGranted();
    }
};

// The close may come just before the reward (builds with ads switched off call them in that
// order): the request is ended as not granted only a frame after the close.
engine::Task SdkRefuseAfterClose(std::shared_ptr<SdkRewardRequest> request) {
    // If the close and then the reward arrive in frame 10, Grant has already ended the request
    // when this resumes in frame 11, and Refuse does nothing. With no reward by then, the request
    // ends as refused.
    co_await engine::NextFrame{};
    request->Refuse("closed before its end");
}

}  // namespace

SDKService::SDKService() : SDKService(TavroToolKit::Instance()) {}

// Only a reference is kept, so the toolkit has to outlive this service.
SDKService::SDKService(TavroToolKit& toolkit) : _toolkit(toolkit) { _toolkit.Initilize(); }

std::map<PlacementID, std::string> SDKService::PlacementsKey() {
    return {{PlacementID::None, ""},
            {PlacementID::BetweenLevels, "between_levels"},
            {PlacementID::ReturnToMenu, "return_to_menu"},
            {PlacementID::OpenPopup, "open_ingame_popup"},
            {PlacementID::Reward, "reward"}};
}

bool SDKService::InternetIsReachable() { return ApplicationStatus::IsInternetReachable(); }

const char* SDKService::LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::Regular: return "Regular";
        case LevelType::PetGrow: return "PetGrow";
        case LevelType::PetCustomize: return "PetCustomize";
        case LevelType::HomeBuild: return "HomeBuild";
        case LevelType::None: return "None";
    }
    // Reached only by a value outside the enum, such as one cast from a stored number.
    return "None";
}

void SDKService::SendLevelStart(int levelLoopIndex, int cycleIndex, int levelIndex, LevelType levelType) {
    spdlog::info("SDKService: level start {} (cycle {}, level {}, {})", levelLoopIndex, cycleIndex, levelIndex,
                 LevelTypeName(levelType));
    if (AnalyticsManager* analytics = _toolkit.analyticsManager()) {
        // The position goes out counted from 1: levelIndex 0 is reported as 1, while the log line
        // above keeps the 0. The other two numbers are passed on unchanged.
        analytics->SendLevelStart(levelLoopIndex, cycleIndex, levelIndex + 1, LevelTypeName(levelType));
    }
}

void SDKService::SendLevelStart(int levelLoopIndex, int cycleIndex, int levelIndex) {
    SendLevelStart(levelLoopIndex, cycleIndex, levelIndex, LevelType::Regular);
}

void SDKService::SendLevelFailed() {
    spdlog::info("SDKService: level failed");
    if (AnalyticsManager* analytics = _toolkit.analyticsManager()) analytics->SendLevelFailed();
}

void SDKService::SendLevelCompleted() {
    spdlog::info("SDKService: level completed");
    if (AnalyticsManager* analytics = _toolkit.analyticsManager()) analytics->SendLevelCompleted();
}

void SDKService::ShowInterstitial(PlacementID placement) {
    const auto keys = PlacementsKey();
    auto it = keys.find(placement);
    if (it == keys.end()) {
        spdlog::error("SDKService: interstitial placement {} is not one the game knows; nothing shown",
                      static_cast<int>(placement));
        return;
    }
    // With no ad manager the request is dropped without a log line, and the caller is not told.
    AdManager* ads = _toolkit.adManager();
    if (!ads) return;
    spdlog::info("SDKService: interstitial '{}' asked for (shown when the pacing and an ad allow)", it->second);
    ads->ShowInterstitialAd(it->second);
}

void SDKService::ShowRewardAd(std::function<void()> onComplete, const std::string& key) {
    ShowRewardAd(std::move(onComplete), key, {});
}

bool SDKService::CanShowReward() const {
    AdManager* ads = _toolkit.adManager();
    // The null check on `ads` has to stay ahead of the availability call, which goes through that
    // pointer.
    return InternetIsReachable() && _toolkit.wasInitialized() && ads && ads->IsAdAvailable(AdTypes::Rewarded, "");
}

void SDKService::ShowRewardAd(std::function<void()> onComplete, const std::string& key,
                              std::function<void()> onNotGranted) {
    // Shared because the ad callbacks and the close routine can run after this method has
    // returned; each of them holds its own reference to the record.
    auto request = std::make_shared<SdkRewardRequest>();
    request->key = key;
    request->onComplete = std::move(onComplete);
    request->onNotGranted = std::move(onNotGranted);
    AdManager* ads = _toolkit.adManager();
    // Refused here, onNotGranted runs before this method returns, so a caller must be ready for it
    // during the call itself.
    if (!InternetIsReachable() || !_toolkit.wasInitialized() || !ads) {
        request->Refuse("cannot be shown now (no network or the toolkit has not started)");
        return;
    }
    const bool available = ads->IsAdAvailable(AdTypes::Rewarded, key);
    // The close callback captures the scheduler's address instead of `this`, so it does not depend
    // on this service still existing when the ad closes.
    engine::CoroutineScheduler* routines = &_toolkit.Routines();
    spdlog::info("SDKService: rewarded ad '{}' asked for", key);
    const bool asked = ads->ShowRewardedAd(
        key, [request] { request->Grant(); },
        [request, routines] {
            // A reward that came before the close has already ended the request, so no routine is
            // started for it.
            if (!request->ended) routines->Start(SdkRefuseAfterClose(request), nullptr);
        });
    // A refused or unready show calls neither callback: the request ends here.
    if (!asked || !available) request->Refuse("is not available");
}

}  // namespace game
