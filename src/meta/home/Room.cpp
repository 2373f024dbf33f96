/*
 * Brings a room up from its save record, either straight into its open state or locked with a
 * listener on its unlock spot. Setup has to come first, then LoadProgress, which keeps a pointer
 * to the caller's record; Open and Progress work through that pointer. The furniture holder is
 * initialized either during LoadProgress, for an open room, or when the opening animation ends,
 * and OnReady follows on both paths.
 */
#include "meta/home/Room.h"

#include <spdlog/spdlog.h>

#include "core/utils/AnimateHelper.h"
#include "meta/HomeConfig.h"
#include "meta/home/Door.h"
#include "meta/home/FillItem.h"
#include "meta/home/ObjectsHolder.h"
#include "platform/haptics/Haptics.h"
#include "platform/render/TextRenderer3D.h"
#include "platform/text/StringTable.h"

namespace game::homebuild {

void Room::Fields(engine::FieldVisitor& v) {
    v.Field("fillItem", fillItem);
    v.Field("container", container);
    v.Field("objectsHolder", objectsHolder);
    v.Field("accessPoints", accessPoints);
    v.Field("walkAreas", walkAreas);
}

void Room::OnDestroy() { _subscriptions.Clear(); }

void Room::Setup(int index, const HomeData& homeData) {
    _index = index;
    _homeData = &homeData;
}

void Room::LoadProgress(RoomSaveData& saveData) {
    _saveData = &saveData;
    const RoomData* data = _homeData && _index < static_cast<int>(_homeData->rooms.size())
                               ? &_homeData->rooms[static_cast<size_t>(_index)]
                               : nullptr;
    if (FillItem* spot = fillItem.Get()) {
        if (data) spot->InitializeByBuyState(data->buyState, data->price, saveData.price);
        if (engine::TextRenderer3D* label = spot->nameText.Get()) label->SetText(engine::Localize("Home.UnlockRoom"));
        // Starts hidden even when the room is locked; ToggleFillItem shows it once the room may be
        // bought.
        spot->gameObject().SetActive(false);
    }
    if (saveData.opened) {
        if (engine::GameObject* content = container.Get()) content->SetActive(true);
        if (ObjectsHolder* holder = objectsHolder.Get(); holder && _homeData) {
            holder->Initialize(_index, saveData, *_homeData);
        }
        OnReady.Raise(_index);
        return;
    }
    if (engine::GameObject* content = container.Get()) content->SetActive(false);
    if (FillItem* spot = fillItem.Get()) {
        _subscriptions += spot->OnComplete.Subscribe([this](HomeItemID) { Open(); });
    }
}

RoomSaveData& Room::Progress() {
    RoomSaveData& record = _saveData ? *_saveData : _localSaveData;
    // Skipped while the room is locked or still in its opening animation, so the furniture already
    // in the record stays as it was.
    if (ObjectsHolder* holder = objectsHolder.Get(); holder && holder->Initialized()) holder->SaveObjectsState(record);
    const FillItem* spot = fillItem.Get();
    record.price = spot ? spot->CurrentPrice() : 0.f;
    return record;
}

void Room::ToggleFillItem(bool on) {
    if (FillItem* spot = fillItem.Get()) spot->gameObject().SetActive(on);
}

void Room::OpenDoors(int index, bool justOpened) {
    for (AccessPoints& point : accessPoints) {
        // The index names the room that opened, not this one. Only the first matching entry is
        // handled.
        if (point.openRoomIndex != index) continue;
        for (const auto& blocker : point.objects) {
            if (engine::GameObject* object = blocker.Get()) object->SetActive(false);
        }
        if (Door* door = point.door.Get()) door->Open(/*immediately=*/!justOpened);
        return;
    }
}

void Room::Open() {
    if (!_saveData || _saveData->opened) return;
    engine::GameObject* content = container.Get();
    if (content) content->SetActive(true);
    // Set before the events and the animation, so a second completion returns at the top and
    // listeners already see the room as open.
    _saveData->opened = true;
    OnOpened.Raise(_index, false);
    // The animation can outlast the room, so the callback checks this reference instead of using a
    // bare pointer.
    engine::Ref<Room> self(this);
    auto ready = [self] {
        Room* room = self.Get();
        if (!room) return;
        if (ObjectsHolder* holder = room->objectsHolder.Get(); holder && room->_homeData && !holder->Initialized()) {
            holder->Initialize(room->_index, *room->_saveData, *room->_homeData);
        }
        engine::Haptics::Selection();
        room->OnReady.Raise(room->_index);
    };
    if (content) {
        AnimateHelper::AppearScale(content->transform(), OpenDuration, ready);
    } else {
        ready();
    }
}

bool Room::Contains(const engine::Vector3& position) const {
    for (const engine::Vector4& area : walkAreas) {
        // Edges count as inside: with area (0, 0, 4, 3) the point x 4, z 3 passes and z 3.1 fails.
        // Height is ignored.
        if (position.x >= area.x && position.x <= area.z && position.z >= area.y && position.z <= area.w) return true;
    }
    return false;
}

}  // namespace game::homebuild
