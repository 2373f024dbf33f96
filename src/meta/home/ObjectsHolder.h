// ObjectsHolder: the furniture of one room. It offers the room's fill spots in the room's
// furnishing order (a few at first, more each time one completes), places the objects bought or
// won, paints the room's walls and floor with the surfaces bought for them, and replaces an
// object by its next level when it is upgraded. It writes what stands in the room back into the
// room's save record, matching records by item id so a house that grows in an update keeps
// everything already bought.
#pragma once

#include <map>
#include <vector>

#include "core/data/MetaTypes.h"
#include "core/progress/PlayerProgress.h"
#include "meta/home/ItemUpgradeData.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Event.h"

namespace game::homebuild {

class FillItem;
class ObjectItem;
struct HomeData;
struct HomeItemData;
struct RoomItemData;

// A wall or floor surface of the room that the item of that category paints.
struct ReplaceableItem {
    HomeItemCategory category = HomeItemCategory::None;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    void Fields(engine::FieldVisitor& v) {
        v.Field("category", category);
        v.Field("renderers", renderers);
    }
};

class ObjectsHolder : public engine::Component {
public:
    // Item id, room index, number of objects standing in the room.
    engine::Event<HomeItemID, int, int> OnItemAdd;
    // The world position of a spot just offered.
    engine::Event<engine::Vector3> OnFillItemAdd;
    // An object just placed has a further level to offer.
    engine::Event<const ItemUpgradeData&> OnUpgradeOffer;

    std::vector<ReplaceableItem> replaceableItems;

    void Initialize(int roomIndex, RoomSaveData& record, const HomeData& homeData);
    void SaveObjectsState(RoomSaveData& record) const;
    // Places a reward object at its entry, at `level` (0 unless it was upgraded).
    void SpawnRewardItem(const HomeItemData& item, const RoomItemData& entry, int level, bool justAdded);
    void Upgrade(const ItemUpgradeData& upgradeData);

    bool Initialized() const { return _homeData != nullptr; }
    // Objects standing in the room (reward objects included).
    int OpenedItems() const { return static_cast<int>(_items.size()); }
    // Spots offered so far.
    int OpenedCount() const { return _openedCount; }
    bool IsPlaced(HomeItemID id) const { return _items.contains(id); }
    // The level the object with that id stands at, or -1.
    int LevelOf(HomeItemID id) const;
    engine::GameObject* PlacedObject(HomeItemID id) const;
    FillItem* SpotOf(HomeItemID id) const;
    // The spots shown now, in the order they were offered.
    std::vector<FillItem*> ActiveSpots() const;

    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    struct Placed {
        engine::Ref<engine::GameObject> object;  // null for a wall or floor (a painted surface)
        int level = 0;
        bool reward = false;
    };

    void SpawnItem(const HomeItemData& item, const RoomItemData& entry, int level, bool justAdded, bool reward);
    void CreateFillItem(const HomeItemData& item, const RoomItemData& entry, float price);
    void OnSpotComplete(HomeItemID id);
    void ApplyMaterial(const HomeItemData& item);

    int _roomIndex = 0;
    int _openedCount = 0;
    const HomeData* _homeData = nullptr;
    std::map<HomeItemID, Placed> _items;
    std::map<HomeItemID, engine::Ref<FillItem>> _fillItems;
    std::vector<HomeItemID> _spotOrder;
    engine::Subscriptions _subscriptions;
};

}  // namespace game::homebuild
