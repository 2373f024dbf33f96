// RewardedOffer: the one place the after-win screens ask for rewarded ads (the roulette, the
// reward meter and the relationship bonus). Whether an ad can be shown for a placement, and
// showing it with a call when the player has watched it to the end; an ad that does not
// complete calls nothing and leaves the screen as it was.
#pragma once

#include <functional>
#include <string>

namespace game::ui {

struct RewardedOffer {
    static constexpr const char* RouletteBonus = "rouletteBonus_got";
    static constexpr const char* RewardPercentsAdd = "rewardPercents_add";
    static constexpr const char* RewardItemGot = "rewardItem_got";
    static constexpr const char* RelationshipStatusAdd = "relationship_status_add";

    // False with no SDK service.
    static bool CanShow(const std::string& placement);
    // Nothing happens when no ad can be shown.
    static void Show(const std::string& placement, std::function<void()> onComplete);
};

}  // namespace game::ui
