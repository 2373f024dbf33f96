// The names of the ad events on the toolkit bus, as EventsNameCreator builds them from the ad
// type and the ad action ("Interstitial" + "Hidden"). Written out so a subscriber reads as what
// it listens to.
#pragma once

namespace game::AdEventNames {

inline constexpr const char* InterstitialRequest = "InterstitialRequest";
inline constexpr const char* InterstitialAvailabilityStatus = "InterstitialAvailabilityStatus";
inline constexpr const char* InterstitialShown = "InterstitialShown";
inline constexpr const char* InterstitialClicked = "InterstitialClicked";
inline constexpr const char* InterstitialFailed = "InterstitialFailed";
inline constexpr const char* InterstitialHidden = "InterstitialHidden";

inline constexpr const char* RewardedRequest = "RewardedRequest";
inline constexpr const char* RewardedAvailabilityStatus = "RewardedAvailabilityStatus";
inline constexpr const char* RewardedShown = "RewardedShown";
inline constexpr const char* RewardedClicked = "RewardedClicked";
inline constexpr const char* RewardedFailed = "RewardedFailed";
inline constexpr const char* RewardedRewardRecieved = "RewardedRewardRecieved";
inline constexpr const char* RewardedHidden = "RewardedHidden";

inline constexpr const char* AppOpenRequest = "AppOpenRequest";
inline constexpr const char* AppOpenAvailabilityStatus = "AppOpenAvailabilityStatus";
inline constexpr const char* AppOpenShown = "AppOpenShown";
inline constexpr const char* AppOpenClicked = "AppOpenClicked";
inline constexpr const char* AppOpenFailed = "AppOpenFailed";
inline constexpr const char* AppOpenLoaded = "AppOpenLoaded";
inline constexpr const char* AppOpenHidden = "AppOpenHidden";
// The gift page of the return-to-app loading screen came up after an app-open ad. Its own event,
// so the gift is neither counted as an interstitial watch nor a reason to reload interstitials.
inline constexpr const char* AppOpenWatched = "AppOpenWatched";
// The gift page's close button: {"coins": n}, paid out by the money service.
inline constexpr const char* AppOpenRewardRecieved = "AppOpenRewardRecieved";

// The placement the ad manager always uses for app-open ads, and the one the gift page reports.
inline constexpr const char* AppOpenPlacement = "AppOpenAd";
inline constexpr const char* AppOpenGiftPlacement = "app_open_sl";

}  // namespace game::AdEventNames
