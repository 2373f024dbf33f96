/*
 * Sends the house's ad requests to functions handed in through Set, or to the SDK service when
 * none are set.
 */
#include "meta/home/HomeRewardedAds.h"

#include <spdlog/spdlog.h>

#include "core/services/AllServices.h"
#include "toolkit/SDKService.h"

namespace game::homebuild {

namespace {
// A static inside a function is built on first use, so Set works however early it is called.
HomeRewardedAds::ShowFunction& HomeAdsShow() {
    static HomeRewardedAds::ShowFunction show;
    return show;
}
HomeRewardedAds::CanShowFunction& HomeAdsCanShow() {
    static HomeRewardedAds::CanShowFunction canShow;
    return canShow;
}
}  // namespace

// Empty functions bring back the SDK path. Show and CanShow test their own function separately, so
// hand in both together.
void HomeRewardedAds::Set(ShowFunction show, CanShowFunction canShow) {
    HomeAdsShow() = std::move(show);
    HomeAdsCanShow() = std::move(canShow);
}

bool HomeRewardedAds::CanShow(const std::string& placement) {
    if (HomeAdsCanShow()) return HomeAdsCanShow()(placement);
    auto* sdk = AllServices::Container().Single<ISDKService>();
    return sdk && sdk->CanShowReward();
}

void HomeRewardedAds::Show(const std::string& placement, std::function<void()> onComplete) {
    if (HomeAdsShow()) {
        HomeAdsShow()(placement, std::move(onComplete));
        return;
    }
    auto* sdk = AllServices::Container().Single<ISDKService>();
    // Without an ad onComplete is dropped uncalled, so callers must not wait for it.
    if (!sdk || !sdk->CanShowReward()) {
        spdlog::info("HomeRewardedAds: no rewarded ad for '{}'", placement);
        return;
    }
    sdk->ShowRewardAd(std::move(onComplete), placement);
}

}  // namespace game::homebuild
