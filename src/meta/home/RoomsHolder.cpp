/*
 * Ties the rooms of a house to one saved progress by position: entry i of the room list, of the
 * catalogue and of the saved records all describe the same room. LoadProgress does the wiring
 * once, in a fixed order: complete the records, load the rooms, subscribe to their events, then
 * place the rewards. After that the rooms' events drive the doors, the sounds, the next unlock
 * spot and the waiting rewards. The rooms and the reward list keep pointing into the progress that
 * was loaded, so that object has to outlive its use here.
 */
#include "meta/home/RoomsHolder.h"

#include <limits>

#include <spdlog/spdlog.h>

#include "core/data/IStaticDataService.h"
#include "core/services/AllServices.h"
#include "core/sound/SoundsService.h"
#include "meta/HomeConfig.h"
#include "meta/home/ObjectsHolder.h"
#include "meta/home/Room.h"
#include "platform/object/GameObject.h"

namespace game::homebuild {

void RoomsHolder::Fields(engine::FieldVisitor& v) {
    v.Field("rooms", rooms);
    v.Field("playerPoints", playerPoints);
}

void RoomsHolder::Awake() {
    // A catalogue handed over earlier through SetHomeData wins over the static data.
    if (_homeData) return;
    if (auto* staticData = AllServices::Container().Single<IStaticDataService>()) _homeData = staticData->ForHomeData();
}

// The handlers capture a bare this, so they must not stay subscribed once this component is gone.
void RoomsHolder::OnDestroy() { _subscriptions.Clear(); }

const std::vector<engine::Ref<Room>>& RoomsHolder::GetRooms() {
    if (_roomsCollected) return rooms;
    _roomsCollected = true;
    bool listed = false;
    for (const auto& room : rooms) listed = listed || room.Get();
    // One live entry is enough to keep the authored list, empty entries included. The search takes
    // in inactive rooms because a room's place in the list is its number, and leaving one out
    // would shift those after it.
    if (!listed) {
        rooms.clear();
        for (Room* room : GetComponentsInChildren<Room>(/*includeInactive=*/true)) rooms.emplace_back(room);
    }
    return rooms;
}

Room* RoomsHolder::RoomAt(int index) const {
    if (index < 0 || index >= static_cast<int>(rooms.size())) return nullptr;
    return rooms[static_cast<size_t>(index)].Get();
}

void RoomsHolder::LoadProgress(PlayerProgress& progress) {
    if (_loaded) return;
    // Loading may come before Awake, or after an Awake that found no catalogue, so the lookup is
    // tried again. Without one _loaded stays false, and a later call can still succeed.
    if (!_homeData) Awake();
    if (!_homeData) {
        spdlog::error("RoomsHolder: no Home Data; the house stays as authored");
        return;
    }
    _loaded = true;
    GetRooms();
    if (rooms.size() != _homeData->rooms.size()) {
        spdlog::warn("RoomsHolder: the scene has {} rooms, Home Data {}; the extra ones stay locked", rooms.size(),
                     _homeData->rooms.size());
    }
    // The records must reach their full number before any room loads. Each room keeps a pointer to
    // its element, and a later push_back could move the vector's storage and leave those pointers
    // dangling.
    std::vector<RoomSaveData>& records = progress.homeData.roomsData;
    // A house that grew since the save: the new rooms start as a new progress would.
    while (records.size() < _homeData->rooms.size()) {
        const RoomData& data = _homeData->rooms[records.size()];
        RoomSaveData record;
        record.opened = data.opened;
        record.price = data.price;
        records.push_back(record);
    }
    const int count = static_cast<int>(std::min(rooms.size(), _homeData->rooms.size()));
    // A separate pass from the one below, because loading a room hides its unlock spot. In a
    // single loop, room 0 could show the spot of room 1 only for room 1's own load to hide it
    // again; the check for an already open next room also needs that room's record.
    for (int i = 0; i < count; ++i) {
        if (Room* room = RoomAt(i)) {
            room->Setup(i, *_homeData);
            room->LoadProgress(records[static_cast<size_t>(i)]);
        }
    }
    _rewardItemsSaveData = &progress.rewardData.items;
    const Vector3Data& last = progress.homeData.lastOpenedPosition;
    _lastOpenedPosition = engine::Vector3(last.x, last.y, last.z);

    for (int i = 0; i < count; ++i) {
        Room* room = RoomAt(i);
        if (!room) continue;
        // The rooms raised their load events before anything here was subscribed, so the doors of
        // open rooms are handled directly, without the opening show. Every room is asked, since
        // the way into room i can belong to any of them.
        if (room->Opened()) {
            for (const auto& other : rooms) {
                if (Room* r = other.Get()) r->OpenDoors(i, /*justOpened=*/false);
            }
        }
        if (ObjectsHolder* holder = room->objectsHolder.Get()) {
            _subscriptions += holder->OnItemAdd.Subscribe(
                [this](HomeItemID id, int roomIndex, int placed) { OnItemAdd(id, roomIndex, placed); });
            _subscriptions +=
                holder->OnFillItemAdd.Subscribe([this](engine::Vector3 position) { _lastOpenedPosition = position; });
            _subscriptions +=
                holder->OnUpgradeOffer.Subscribe([this](const ItemUpgradeData& data) { OnUpgradeOffer.Raise(data); });
        }
        // Subscribed after loading, so this runs only for rooms opened during play, with the
        // doors' show and the sound.
        _subscriptions += room->OnOpened.Subscribe([this](int index, bool) {
            for (const auto& other : rooms) {
                if (Room* r = other.Get()) r->OpenDoors(index, /*justOpened=*/true);
            }
            if (auto* sounds = AllServices::Container().Single<ISoundsService>())
                sounds->PlaySound(SoundID::Win, SoundsService::DefaultVolume);
        });
        _subscriptions += room->OnReady.Subscribe([this](int index) { OnRoomOpened(index); });
        ObjectsHolder* holder = room->objectsHolder.Get();
        // Uses the count restored from the save, so an unlock spot that was already earned shows
        // again without another purchase.
        NewAddPossibility(i, holder ? holder->OpenedItems() : 0);
    }
    SpawnRewardItems(/*onlyRoom=*/-1);
}

// Places the rewards of one room, or of the whole house when onlyRoom is negative. It can run
// repeatedly over the same records: an object that already stands is skipped, and one that cannot
// be placed yet keeps its record unchanged for a later call.
void RoomsHolder::SpawnRewardItems(int onlyRoom) {
    if (!_rewardItemsSaveData || !_homeData) return;
    for (RewardItemSaveData& record : *_rewardItemsSaveData) {
        const HomeItemData* item = _homeData->GetRewardItem(record.index);
        if (!item) {
            spdlog::warn("RoomsHolder: reward {} is not in Home Data's rewardsData; skipped", record.index);
            continue;
        }
        const int roomIndex = _homeData->GetRewardRoom(item->id);
        if (onlyRoom >= 0 && roomIndex != onlyRoom) continue;
        Room* room = RoomAt(roomIndex);
        ObjectsHolder* holder = room ? room->objectsHolder.Get() : nullptr;
        // A reward for a room still locked waits, unshown, for the room to open.
        if (!room || !room->Opened() || !holder || !holder->Initialized()) continue;
        if (holder->IsPlaced(item->id)) continue;
        const RoomItemData* entry = _homeData->GetRewardRoomData(roomIndex, item->id);
        if (!entry) {
            spdlog::warn("Home Data: rewardsData: no placement for '{}' in room {}", item->name, roomIndex);
            continue;
        }
        // A reward counts as just added only on its first placement. The flag set below is kept in
        // the progress, so later loads place it as an old object.
        holder->SpawnRewardItem(*item, *entry, record.upgradeIndex, /*justAdded=*/!record.inHomeOpened);
        record.inHomeOpened = true;
    }
}

// By the time a room raises OnReady its holder is initialized, which SpawnRewardItems requires.
void RoomsHolder::OnRoomOpened(int index) { SpawnRewardItems(index); }

void RoomsHolder::UpdateProgress(PlayerProgress& progress) {
    if (!_loaded || !_homeData) return;
    std::vector<RoomSaveData>& records = progress.homeData.roomsData;
    const int count = static_cast<int>(std::min(rooms.size(), records.size()));
    for (int i = 0; i < count; ++i) {
        if (Room* room = RoomAt(i)) {
            RoomSaveData& record = room->Progress();
            // The room normally returns the very record it was loaded from, and the copy is needed
            // only when saving into a different progress object.
            if (&record != &records[static_cast<size_t>(i)]) records[static_cast<size_t>(i)] = record;
        }
    }
    // Reward objects keep the level an ad bought them.
    if (_rewardItemsSaveData) {
        for (RewardItemSaveData& record : *_rewardItemsSaveData) {
            const HomeItemData* item = _homeData->GetRewardItem(record.index);
            Room* room = item ? RoomAt(_homeData->GetRewardRoom(item->id)) : nullptr;
            ObjectsHolder* holder = room ? room->objectsHolder.Get() : nullptr;
            // A holder implies a known item, since the room is looked up only for one. LevelOf
            // gives -1 for an object not standing, and the saved level is then left alone.
            const int level = holder ? holder->LevelOf(item->id) : -1;
            if (level >= 0) record.upgradeIndex = level;
        }
        if (_rewardItemsSaveData != &progress.rewardData.items) progress.rewardData.items = *_rewardItemsSaveData;
    }
    progress.homeData.lastOpenedPosition =
        Vector3Data{_lastOpenedPosition.x, _lastOpenedPosition.y, _lastOpenedPosition.z};
}

void RoomsHolder::OnItemAdd(HomeItemID id, int roomIndex, int placedObjects) {
    NewAddPossibility(roomIndex, placedObjects);
    if (auto* sounds = AllServices::Container().Single<ISoundsService>()) {
        sounds->PlaySound(id == HomeItemID::Money ? SoundID::MoneyGot : SoundID::Win, SoundsService::DefaultVolume);
    }
}

// Only the directly following room is considered. If room 1 has unlockOnIndex 5, the fifth object
// in room 0 shows its spot; using >= also covers a load that restores more than five.
void RoomsHolder::NewAddPossibility(int roomIndex, int placedObjects) {
    if (!_homeData) return;
    const int next = roomIndex + 1;
    Room* room = RoomAt(next);
    if (!room || next >= static_cast<int>(_homeData->rooms.size()) || room->Opened()) return;
    if (placedObjects >= _homeData->rooms[static_cast<size_t>(next)].unlockOnIndex) room->ToggleFillItem(true);
}

void RoomsHolder::UpgradeObject(const ItemUpgradeData& upgradeData) {
    Room* room = RoomAt(upgradeData.roomIndex);
    ObjectsHolder* holder = room ? room->objectsHolder.Get() : nullptr;
    if (!holder) {
        spdlog::warn("RoomsHolder: no room {} to upgrade an object in", upgradeData.roomIndex);
        return;
    }
    holder->Upgrade(upgradeData);
}

engine::Vector3 RoomsHolder::GetPlayerPoint() const {
    if (playerPoints.empty()) return transform().position();
    engine::Vector3 best = playerPoints.front();
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Vector3& point : playerPoints) {
        // Full 3D distance, height included. With points at x 0 and x 10 and the last spot at x 7,
        // the distances are 7 and 3, so the second wins; on a tie the earlier point stays.
        const float distance = glm::length(point - _lastOpenedPosition);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

bool RoomsHolder::IsWalkable(const engine::Vector3& position) const {
    bool anyArea = false;
    for (const auto& ref : rooms) {
        const Room* room = ref.Get();
        if (!room || room->walkAreas.empty()) continue;
        // Set for locked rooms too, so a house whose only floor rectangles belong to locked rooms
        // is walkable nowhere rather than everywhere.
        anyArea = true;
        if (room->Opened() && room->Contains(position)) return true;
    }
    return !anyArea;
}

}  // namespace game::homebuild
