/*
 * Fills one room with placed items and fill spots, and carries its state to and from the save.
 * Initialize walks the opened part of the room's list and makes a model or a spot for each entry.
 * A completed spot leads to OnSpotComplete, which places the item, opens further spots and raises
 * OnItemAdd. SpawnItem is the shared path for items that are loaded, bought, granted or upgraded,
 * and it records them in _items by id. Initialize must come first, since it stores the home data
 * that saving, spots and upgrades need.
 */
#include "meta/home/ObjectsHolder.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/data/GameEnums.h"
#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "meta/HomeConfig.h"
#include "meta/home/FillItem.h"
#include "meta/home/ObjectItem.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace game::homebuild {

namespace {
constexpr float kObjectsHolderConfettiTime = 2.f;

int ObjectsHolderRoomSize(const HomeData& home, int roomIndex) {
    // Size 0 for an unknown room clamps the opened count to 0, so nothing is built.
    if (roomIndex < 0 || roomIndex >= static_cast<int>(home.rooms.size())) return 0;
    return static_cast<int>(home.rooms[static_cast<size_t>(roomIndex)].objects.size());
}

const ObjectItemSaveData* ObjectsHolderRecordOf(const RoomSaveData& record, HomeItemID id) {
    for (const ObjectItemSaveData& object : record.objects) {
        if (object.id == id) return &object;
    }
    return nullptr;
}
}  // namespace

void ObjectsHolder::Fields(engine::FieldVisitor& v) { v.Field("replaceableItems", replaceableItems); }

void ObjectsHolder::OnDestroy() { _subscriptions.Clear(); }

void ObjectsHolder::Initialize(int roomIndex, RoomSaveData& record, const HomeData& homeData) {
    _roomIndex = roomIndex;
    // Kept by address, so the home data must outlive this holder.
    _homeData = &homeData;
    // A room with fewer objects than the first offer, or a save from a longer list, offers what
    // the room has.
    _openedCount = record.openedItems > 0 ? record.openedItems : homeData.startFillItems;
    // A saved count of 12 in a room with 8 objects becomes 8; a first offer of 3 in a room with 2
    // becomes 2.
    _openedCount = std::clamp(_openedCount, 0, ObjectsHolderRoomSize(homeData, roomIndex));
    for (int k = 0; k < _openedCount; ++k) {
        const RoomItemData* entry = homeData.GetRoomItemData(roomIndex, k);
        const HomeItemData* item = homeData.GetItem(roomIndex, k);
        if (!entry) break;
        if (!item) {
            spdlog::warn("Home Data: rooms[{}].objects[{}]: id {} is not in the item catalogue; skipped", roomIndex, k,
                         static_cast<int>(entry->id));
            // A skipped entry still counts as opened, so the later indexes keep their meaning.
            continue;
        }
        // Looked up by id, so reordering the room's list does not mix up what was bought.
        const ObjectItemSaveData* saved = ObjectsHolderRecordOf(record, item->id);
        if (saved && saved->unlocked) {
            // With justAdded false a loaded item appears without confetti, animation or upgrade
            // offer.
            SpawnItem(*item, *entry, saved->upgradeIndex, /*justAdded=*/false, /*reward=*/false);
        } else {
            // A record without a price left (a fresh one) starts at the item's price.
            const float price = saved && saved->price > 0.f ? saved->price : item->price;
            CreateFillItem(*item, *entry, price);
        }
    }
}

// Updates the record of each opened item, adding one where there is none. Records of other items
// are left as they are.
void ObjectsHolder::SaveObjectsState(RoomSaveData& record) const {
    record.openedItems = _openedCount;
    if (!_homeData) return;
    for (int k = 0; k < _openedCount; ++k) {
        const HomeItemData* item = _homeData->GetItem(_roomIndex, k);
        if (!item) continue;
        ObjectItemSaveData* saved = nullptr;
        for (ObjectItemSaveData& object : record.objects) {
            if (object.id == item->id) {
                saved = &object;
                break;
            }
        }
        if (!saved) {
            record.objects.push_back(ObjectItemSaveData{});
            // Taken after the push_back, which may move the whole list and would leave an earlier
            // pointer dangling.
            saved = &record.objects.back();
            saved->id = item->id;
        }
        const auto placed = _items.find(item->id);
        // An item standing here only as a reward does not count as bought. It is saved as locked,
        // with the price left on its spot, or the catalogue price if it has no spot.
        const bool unlocked = placed != _items.end() && !placed->second.reward;
        saved->unlocked = unlocked;
        if (unlocked) {
            saved->price = 0.f;
            saved->upgradeIndex = placed->second.level;
        } else {
            const FillItem* spot = SpotOf(item->id);
            saved->price = spot ? spot->CurrentPrice() : item->price;
            saved->upgradeIndex = 0;
        }
    }
}

int ObjectsHolder::LevelOf(HomeItemID id) const {
    const auto it = _items.find(id);
    // -1 means not placed, since 0 is a real level.
    return it == _items.end() ? -1 : it->second.level;
}

engine::GameObject* ObjectsHolder::PlacedObject(HomeItemID id) const {
    const auto it = _items.find(id);
    return it == _items.end() ? nullptr : it->second.object.Get();
}

FillItem* ObjectsHolder::SpotOf(HomeItemID id) const {
    const auto it = _fillItems.find(id);
    return it == _fillItems.end() ? nullptr : it->second.Get();
}

std::vector<FillItem*> ObjectsHolder::ActiveSpots() const {
    std::vector<FillItem*> spots;
    // Walks the spots in the order they were created. Completed spots switch themselves off and so
    // drop out of the result.
    for (HomeItemID id : _spotOrder) {
        FillItem* spot = SpotOf(id);
        if (spot && spot->gameObject().activeInHierarchy()) spots.push_back(spot);
    }
    return spots;
}

// Places the model if there is one, plays the show for a new item, applies its material and
// records it. A missing model does not stop the later steps, so the item still counts as placed.
void ObjectsHolder::SpawnItem(const HomeItemData& item, const RoomItemData& entry, int level, bool justAdded,
                              bool reward) {
    const int levels = static_cast<int>(item.templates.size());
    if (levels > 0 && (level < 0 || level >= levels)) {
        spdlog::warn("Home Data: items: '{}' has no level {}; placed at level {}", item.name, level, levels - 1);
        // A save may name a level the catalogue no longer has: with 3 templates, level 5 becomes
        // 2.
        level = std::clamp(level, 0, levels - 1);
    }
    Placed placed;
    placed.level = levels > 0 ? level : 0;
    placed.reward = reward;
    const engine::ObjectTemplate* model = levels > 0 ? item.templates[static_cast<size_t>(level)].Get() : nullptr;
    if (levels > 0 && !model) {
        spdlog::error("Home Data: items: '{}': templates[{}] '{}' does not load", item.name, level,
                      item.templates[static_cast<size_t>(level)].path);
    }
    if (model) {
        if (engine::GameObject* object = engine::Instantiate(*model, &transform())) {
            object->transform().SetLocalPosition(entry.position);
            object->transform().SetLocalEulerAngles(entry.rotation);
            placed.object = object;
            if (auto* objectItem = object->GetComponent<ObjectItem>()) {
                // Only the item's address is passed on, so it must be a lasting catalogue entry
                // and not a temporary copy.
                objectItem->Initialize(ItemUpgradeData{&item, _roomIndex, placed.level});
                if (justAdded) {
                    // Subscribed before PlayAppear so the offer cannot be missed. The lambda holds
                    // a bare this, which is why OnDestroy clears the subscriptions.
                    _subscriptions += objectItem->OnUpgradeReady.Subscribe(
                        [this](ObjectItem& ready) { OnUpgradeOffer.Raise(ready.UpgradeData()); });
                    objectItem->PlayAppear();
                }
            }
        }
    }
    if (justAdded) {
        if (auto* fx = AllServices::Container().Single<IFXService>()) {
            fx->SpawnFX(FxEnum::FinishConfetti,
                        transform().TransformPoint(entry.position) + engine::Vector3(0.f, 1.f, 0.f),
                        kObjectsHolderConfettiTime);
        }
    }
    // Done with or without a model, because an item may be nothing but a new surface material.
    ApplyMaterial(item);
    // Every placed item counts, with or without an ObjectItem on its model: a wall colour or a
    // plain model is bought like the rest and must stay bought.
    _items[item.id] = placed;
}

void ObjectsHolder::ApplyMaterial(const HomeItemData& item) {
    if (item.material.empty() || item.category == HomeItemCategory::Filling) return;
    engine::MaterialPtr material = engine::Material::Shared(item.material);
    if (!material) {
        spdlog::error("Home Data: items: '{}': material '{}' does not load", item.name, item.material);
        // The surfaces keep the material they had.
        return;
    }
    for (const ReplaceableItem& surface : replaceableItems) {
        if (surface.category != item.category) continue;
        for (const auto& renderer : surface.renderers) {
            if (engine::Renderer* r = renderer.Get()) r->SetMaterial(material);
        }
    }
}

void ObjectsHolder::CreateFillItem(const HomeItemData& item, const RoomItemData& entry, float price) {
    const engine::ObjectTemplate* spotTemplate = _homeData ? _homeData->fillItemPrefab.Get() : nullptr;
    if (!spotTemplate) {
        spdlog::error("Home Data: fillItemPrefab: '{}' does not load; no spot for '{}'",
                      _homeData ? _homeData->fillItemPrefab.path : std::string(), item.name);
        return;
    }
    engine::GameObject* object = engine::Instantiate(*spotTemplate, &transform());
    FillItem* spot = object ? object->GetComponent<FillItem>() : nullptr;
    if (!spot) {
        spdlog::error("Home Data: fillItemPrefab: '{}' has no FillItem", _homeData->fillItemPrefab.path);
        // The instance already hangs in the scene, so it is removed again when it cannot serve as
        // a spot.
        if (object) engine::Destroy(object);
        return;
    }
    // Spots are set by world position, while placed models use a position local to the holder; the
    // two fields of an entry must be filled in accordingly.
    object->transform().SetPosition(entry.fillItemPosition);
    _fillItems[item.id] = spot;
    _spotOrder.push_back(item.id);
    spot->Initialize(item, price);
    _subscriptions += spot->OnComplete.Subscribe([this](HomeItemID id) { OnSpotComplete(id); });
}

void ObjectsHolder::OnSpotComplete(HomeItemID id) {
    if (!_homeData) return;
    // The money spot has nothing to place, yet its completion still opens further spots below.
    if (id != HomeItemID::Money) {
        const HomeItemData* item = _homeData->GetItem(id);
        const RoomItemData* entry = _homeData->GetRoomItemData(_roomIndex, id);
        if (item && entry) SpawnItem(*item, *entry, 0, /*justAdded=*/true, /*reward=*/false);
    }
    const int roomSize = ObjectsHolderRoomSize(*_homeData, _roomIndex);
    // Opens up to addFillItemsOnUnlock new spots and stops at the end of the room's list. With 2
    // to add, 3 opened and a room of 4, one spot is added and the count ends at 4. Entries missing
    // from the catalogue raise _openedCount but not offered.
    for (int offered = 0; offered < _homeData->addFillItemsOnUnlock && _openedCount < roomSize;) {
        const RoomItemData* entry = _homeData->GetRoomItemData(_roomIndex, _openedCount);
        const HomeItemData* item = _homeData->GetItem(_roomIndex, _openedCount);
        if (!entry) break;
        if (!item) {
            spdlog::warn("Home Data: rooms[{}].objects[{}]: id {} is not in the item catalogue; skipped", _roomIndex,
                         _openedCount, static_cast<int>(entry->id));
            ++_openedCount;
            continue;
        }
        if (_fillItems.contains(item->id) || _items.contains(item->id)) break;
        // Counted before OnFillItemAdd is raised, so a handler that saves the room already
        // includes this entry.
        ++_openedCount;
        ++offered;
        CreateFillItem(*item, *entry, item->price);
        OnFillItemAdd.Raise(entry->fillItemPosition);
    }
    // Raised last, when the item is placed and the new spots exist, so listeners see the room in
    // its final state.
    OnItemAdd.Raise(id, _roomIndex, OpenedItems());
}

void ObjectsHolder::SpawnRewardItem(const HomeItemData& item, const RoomItemData& entry, int level, bool justAdded) {
    // The reward flag keeps SaveObjectsState from recording the item as bought.
    SpawnItem(item, entry, level, justAdded, /*reward=*/true);
}

void ObjectsHolder::Upgrade(const ItemUpgradeData& upgradeData) {
    if (!_homeData || !upgradeData.data) return;
    const HomeItemData& item = *upgradeData.data;
    const auto placed = _items.find(item.id);
    if (placed == _items.end()) {
        spdlog::warn("ObjectsHolder: room {}: no '{}' placed to upgrade", _roomIndex, item.name);
        return;
    }
    if (!item.CanUpgrade(upgradeData.upgradeIndex)) return;
    // Copied before the erase below, which makes the iterator invalid; the new level must keep the
    // same flag.
    const bool reward = placed->second.reward;
    if (engine::GameObject* object = placed->second.object.Get()) engine::Destroy(object);
    _items.erase(placed);
    // Reward items have their placement looked up apart from the room's ordinary list.
    const RoomItemData* entry = _homeData->IsAsReward(item.id) ? _homeData->GetRewardRoomData(_roomIndex, item.id)
                                                               : _homeData->GetRoomItemData(_roomIndex, item.id);
    if (!entry) {
        spdlog::error("Home Data: room {}: no placement for '{}'", _roomIndex, item.name);
        return;
    }
    // Placed as just added, so it gets the full show and, if yet another level exists, its
    // ObjectItem offers that one in turn.
    SpawnItem(item, *entry, upgradeData.upgradeIndex + 1, /*justAdded=*/true, reward);
}

}  // namespace game::homebuild
