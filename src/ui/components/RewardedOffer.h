// RewardedOffer: the one place the after-win screens ask for rewarded ads (the roulette, the
// reward meter and the relationship bonus). Whether an ad can be shown for a placement, and
// showing it with a call when the player has watched it to the end; an ad that does not
// complete calls nothing and leaves the screen as it was.
#pragma once

#include <functional>
#include <string>

namespace game::ui {

// Who watches rewarded ads in place of the ad network: the built-in player of headless runs,
// where there is no network and no one to close an ad. Unset in play.
class IRewardedWatcher {
public:
    virtual ~IRewardedWatcher() = default;
    // Watches the ad for `placement` to its end.
    virtual void Watch(const std::string& placement, std::function<void()> onComplete) = 0;
};

struct RewardedOffer {
    static constexpr const char* RouletteBonus = "rouletteBonus_got";
    static constexpr const char* RewardPercentsAdd = "rewardPercents_add";
    static constexpr const char* RewardItemGot = "rewardItem_got";
    static constexpr const char* RelationshipStatusAdd = "relationship_status_add";

    // False with no SDK service.
    static bool CanShow(const std::string& placement);
    // Nothing happens when no ad can be shown.
    static void Show(const std::string& placement, std::function<void()> onComplete);
    // Set (not owned; null to unset): every ad can be shown and is watched by it.
    static void SetWatcher(IRewardedWatcher* watcher);
};

}  // namespace game::ui
