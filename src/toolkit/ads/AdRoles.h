// The four ad roles the ad manager shows through; a back-end may play several of them.
#pragma once

#include <functional>
#include <string>

namespace game {

class IInterstial {
public:
    virtual ~IInterstial() = default;
    virtual void ShowInterstitial(const std::string& placementId) = 0;
    virtual bool IsInterAvailable(const std::string& placementId) = 0;
};

class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    virtual bool IsRewardedVideoReady() = 0;
    // Either callback may be empty.
    virtual void ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                              std::function<void()> rwClosed) = 0;
    virtual bool IsRewardedAvailable(const std::string& placementId) = 0;
};

class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    virtual bool IsBannerVisible() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerAvailable(const std::string& placementId) = 0;
};

class IAppOpenAd {
public:
    virtual ~IAppOpenAd() = default;
    virtual bool IsAppOpenAdReady() = 0;
    virtual void ShowAppOpenAd() = 0;
};

// A back-end that plays every role.
class IAllAdRoles : public IInterstial, public IRewardedAd, public IBannerAd, public IAppOpenAd {
public:
    // The class name, for the ad manager's log line.
    virtual const char* TypeName() const = 0;
};

}  // namespace game
