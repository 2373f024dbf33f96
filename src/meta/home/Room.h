// Room: one room of the house: its content, its furniture holder, its unlock spot and the ways
// into it (blockers and doors that go when a room opens). A locked room hides its content until
// its unlock spot is paid; opening it shows the content with a small show and offers its spots.
// The floor rectangles of an open room are where the heroine may walk.
#pragma once

#include <vector>

#include "core/progress/PlayerProgress.h"
#include "meta/home/Door.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace game::homebuild {

class FillItem;
class ObjectsHolder;
struct HomeData;

struct AccessPoints {
    int openRoomIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> objects;  // block the way until that room opens
    engine::Ref<Door> door;                                // may be unset
    void Fields(engine::FieldVisitor& v) {
        v.Field("openRoomIndex", openRoomIndex);
        v.Field("objects", objects);
        v.Field("door", door);
    }
};

class Room : public engine::Component {
public:
    static constexpr float OpenDuration = 0.5f;

    // Room index, and whether the house is just loading (no show) or the player opened it now.
    engine::Event<int, bool> OnOpened;
    // The room's furniture holder is set up (at load, or when the opening show ends).
    engine::Event<int> OnReady;

    engine::Ref<FillItem> fillItem;  // the unlock spot; may be unset
    engine::Ref<engine::GameObject> container;
    engine::Ref<ObjectsHolder> objectsHolder;
    std::vector<AccessPoints> accessPoints;
    // Floor rectangles in world space (x min, z min, x max, z max) walkable once the room is open.
    std::vector<engine::Vector4> walkAreas;

    // Before LoadProgress: which room this is and the catalogue it reads.
    void Setup(int index, const HomeData& homeData);
    // Keeps the record (it stays the progress's own) and sets the room up from it.
    void LoadProgress(RoomSaveData& saveData);
    // Writes the room's state into its record and returns it.
    RoomSaveData& Progress();
    void ToggleFillItem(bool on);
    void OpenDoors(int index, bool justOpened);
    void Open();

    bool Opened() const { return _saveData && _saveData->opened; }
    int Index() const { return _index; }
    bool Contains(const engine::Vector3& position) const;

    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    int _index = 0;
    const HomeData* _homeData = nullptr;
    RoomSaveData* _saveData = nullptr;
    RoomSaveData _localSaveData;
    engine::Subscriptions _subscriptions;
};

}  // namespace game::homebuild
