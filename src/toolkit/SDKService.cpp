/*
 * Writes level events and rewarded ad requests to the log and hands nothing on.
 */
#include "toolkit/SDKService.h"

#include <spdlog/spdlog.h>

namespace game {

void SDKService::SendLevelStart(int levelLoopIndex, int cycleIndex, int levelIndex) {
    spdlog::info("SDKService: level start {} (cycle {}, level {})", levelLoopIndex, cycleIndex, levelIndex);
}

void SDKService::SendLevelFailed() { spdlog::info("SDKService: level failed"); }

void SDKService::SendLevelCompleted() { spdlog::info("SDKService: level completed"); }

// The callback is left unnamed and is never run, so callers must not wait for it; CanShowReward
// returns false to tell them beforehand.
void SDKService::ShowRewardAd(std::function<void()>, const std::string& key) {
    spdlog::info("SDKService: rewarded ad '{}' not available; nothing granted", key);
}

}  // namespace game
