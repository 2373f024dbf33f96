// RoomsHolder: the house of a home level. It reads the saved home into its rooms (adding records
// for rooms a newer house has), opens the doors of the open rooms, shows the next room's unlock
// spot once enough objects stand in a room, places the items won on the reward screen in their
// rooms (a reward for a room still locked waits until that room opens), relays the upgrade
// offers, and writes everything back when the game saves. It also says where the heroine starts
// (the player point nearest the spot offered last) and where she may walk.
#pragma once

#include <vector>

#include "core/progress/PlayerProgress.h"
#include "meta/home/ItemUpgradeData.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace game::homebuild {

class Room;
struct HomeData;

class RoomsHolder : public engine::Component, public ISavedProgress {
public:
    // An object just placed offers its next level.
    engine::Event<const ItemUpgradeData&> OnUpgradeOffer;

    std::vector<engine::Ref<Room>> rooms;  // empty: every Room below this object, in order
    std::vector<engine::Vector3> playerPoints;

    // Uses this catalogue instead of the static data's (tests, tools).
    void SetHomeData(const HomeData* homeData) { _homeData = homeData; }
    const HomeData* Home() const { return _homeData; }

    // Collects the rooms when none are listed and numbers them.
    const std::vector<engine::Ref<Room>>& GetRooms();
    void LoadProgress(PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;
    void UpgradeObject(const ItemUpgradeData& upgradeData);
    engine::Vector3 GetPlayerPoint() const;
    // On the floor of an open room (anywhere when no room has floor rectangles).
    bool IsWalkable(const engine::Vector3& position) const;
    engine::Vector3 LastOpenedPosition() const { return _lastOpenedPosition; }

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void NewAddPossibility(int roomIndex, int placedObjects);
    void OnItemAdd(HomeItemID id, int roomIndex, int placedObjects);
    void OnRoomOpened(int index);
    void SpawnRewardItems(int onlyRoom);
    Room* RoomAt(int index) const;

    const HomeData* _homeData = nullptr;
    std::vector<RewardItemSaveData>* _rewardItemsSaveData = nullptr;
    engine::Vector3 _lastOpenedPosition{0.f};
    bool _roomsCollected = false;
    bool _loaded = false;
    engine::Subscriptions _subscriptions;
};

}  // namespace game::homebuild
