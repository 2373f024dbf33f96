// HomeRewardedAds: how the house asks for a rewarded ad. The screens' own door to rewarded ads
// sits on a higher floor, so the flow hands it in here when the game starts; without it the
// house asks the SDK service directly.
#pragma once

#include <functional>
#include <string>

namespace game::homebuild {

struct HomeRewardedAds {
    using ShowFunction = std::function<void(const std::string& placement, std::function<void()> onComplete)>;
    using CanShowFunction = std::function<bool(const std::string& placement)>;

    static void Set(ShowFunction show, CanShowFunction canShow);
    static bool CanShow(const std::string& placement);
    // Plays the ad; `onComplete` runs only when it was watched to its end.
    static void Show(const std::string& placement, std::function<void()> onComplete);
};

}  // namespace game::homebuild
