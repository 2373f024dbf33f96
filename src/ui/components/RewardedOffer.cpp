/*
 * Routes each rewarded-ad request to the watcher when one is set, otherwise to the SDK service,
 * which is looked up afresh on every call.
 */
#include "ui/components/RewardedOffer.h"

#include <spdlog/spdlog.h>

#include "toolkit/SDKService.h"

namespace game::ui {

namespace {
// Must be set back to null before the watcher is destroyed, since Show calls through it after only
// a null test.
IRewardedWatcher* g_rewardedWatcher = nullptr;
}  // namespace

void RewardedOffer::SetWatcher(IRewardedWatcher* watcher) { g_rewardedWatcher = watcher; }

bool RewardedOffer::CanShow(const std::string& placement) {
    (void)placement;  // the SDK service answers for every placement at once
    if (g_rewardedWatcher) return true;
    auto* sdk = AllServices::Container().Single<ISDKService>();
    return sdk && sdk->CanShowReward();
}

void RewardedOffer::Show(const std::string& placement, std::function<void()> onComplete) {
    if (g_rewardedWatcher) {
        g_rewardedWatcher->Watch(placement, std::move(onComplete));
        return;
    }
    auto* sdk = AllServices::Container().Single<ISDKService>();
    // Asked again here because a caller may skip CanShow or act on an old answer; this return
    // drops onComplete uncalled.
    if (!sdk || !sdk->CanShowReward()) {
        spdlog::info("RewardedOffer: no rewarded ad for '{}'", placement);
        return;
    }
    sdk->ShowRewardAd(std::move(onComplete), placement);
}

}  // namespace game::ui
