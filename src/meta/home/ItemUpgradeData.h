// ItemUpgradeData: what the upgrade offer needs to know of an object that has just been placed in
// the house: its catalogue item, its room and the level it stands at now.
#pragma once

namespace game {

namespace homebuild {
struct HomeItemData;
}

struct ItemUpgradeData {
    const homebuild::HomeItemData* data = nullptr;
    int roomIndex = 0;
    int upgradeIndex = 0;  // the level placed now
};

}  // namespace game
