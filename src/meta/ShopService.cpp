/*
 * Builds a runtime copy of the catalogue, ties each item to a save record and answers which items
 * are unlocked or selected. The constructor makes unbound items, LoadProgress repairs the records
 * and binds items to them by pointer, and UpdateProgress writes the state back. Until LoadProgress
 * has run, items read as locked and unlocking them does nothing. Lock state lives in the bound
 * record itself, while a new selection lives in the category config and reaches the save only
 * through UpdateProgress.
 */
#include "meta/ShopService.h"

#include <algorithm>

#include "core/progress/StoredRange.h"
#include "meta/ShopData.h"

namespace game {

ShopService::ShopService(IStaticDataService* staticData) : _data(staticData->ForShop()) {
    if (!_data) return;
    for (const ShopCategoryData& category : _data->items) {
        ShopCategoryConfig& config = _items[category.category];
        // Sized here and not resized after construction, so the item pointers that GetItem and
        // GetItemsByCategory hand out stay good as long as the service lives.
        config.items.resize(category.items.size());
        for (size_t i = 0; i < category.items.size(); ++i) {
            config.items[i].data = category.items[i];
            config.items[i].Initialize(nullptr, category.category);
        }
    }
}

// Afterwards record i belongs to catalogue item i, which LoadProgress relies on when it binds by
// index. With catalogue ids 1, 2, 3 and saved ids 3, 1, 9 the result is 1, a new 2, 3, then 9.
void ShopService::MatchRecords(const ShopCategoryData& category, ShopCategorySaveData& saved) {
    std::vector<ShopItemSaveData> old = std::move(saved.items);
    // A record without an id was written when records were bound by place.
    for (size_t i = 0; i < old.size() && i < category.items.size(); ++i) {
        if (old[i].id == ShopItemSaveData::NoId) old[i].id = category.items[i].id;
    }
    std::vector<bool> taken(old.size(), false);
    saved.items.clear();
    for (const SkinItemData& item : category.items) {
        auto found = std::find_if(old.begin(), old.end(), [&](const ShopItemSaveData& record) {
            // The record comes in by reference, so its address minus old.data() is its index; a
            // copy would break this. A taken record is passed over, so one record never serves two
            // items.
            return !taken[static_cast<size_t>(&record - old.data())] && record.id == item.id;
        });
        if (found != old.end()) {
            taken[static_cast<size_t>(found - old.begin())] = true;
            saved.items.push_back(*found);
        } else {
            saved.items.push_back(ShopItemSaveData{item.id, item.unlocked});
        }
    }
    for (size_t i = 0; i < old.size(); ++i) {
        // Leftovers go behind the catalogue's records to keep the indexes aligned. Those still
        // without an id could not be matched later and are dropped.
        if (!taken[i] && old[i].id != ShopItemSaveData::NoId) saved.items.push_back(old[i]);
    }
}

// Items keep pointers into this progress object, so it must stay in place for as long as they are
// used.
void ShopService::LoadProgress(PlayerProgress& progress) {
    _saveData = &progress.shopData;
    if (!_data) return;
    // Every record first, so no later push_back moves a record an item is already bound to.
    for (const ShopCategoryData& category : _data->items) {
        if (!_saveData->CategorySaveData(category.category)) {
            ShopCategorySaveData added;
            added.category = category.category;
            _saveData->categories.push_back(std::move(added));
        }
        MatchRecords(category, *_saveData->CategorySaveData(category.category));
    }
    for (const ShopCategoryData& category : _data->items) {
        ShopCategorySaveData* saved = _saveData->CategorySaveData(category.category);
        ShopCategoryConfig& config = _items[category.category];
        // A catalogue that shrank can leave the stored index past its end. The allowed range is 0
        // to size - 1, so 0 to 4 for five items.
        saved->selectedSkin = ClampStored("shopData.categories.selectedSkin", saved->selectedSkin, 0,
                                          static_cast<int>(category.items.size()) - 1);
        config.selectedIndex = saved->selectedSkin;
        for (size_t i = 0; i < config.items.size(); ++i) {
            config.items[i].Initialize(&saved->items[i], category.category);
        }
    }
    // Events get a pass of their own, so a listener told about one category finds the others
    // already bound.
    for (const ShopCategoryData& category : _data->items) {
        OnSelectItem.Raise(category.category, _items[category.category].selectedIndex);
    }
}

void ShopService::UpdateProgress(PlayerProgress& progress) {
    for (auto& [category, config] : _items) {
        ShopCategorySaveData* saved = progress.shopData.CategorySaveData(category);
        if (!saved) continue;
        saved->selectedSkin = config.selectedIndex;
        for (const ShopItemConfig& item : config.items) {
            // Found by id, not by place, so the order of the records does not matter; an item
            // without a record is skipped, not added.
            for (ShopItemSaveData& record : saved->items) {
                if (record.id == item.data.id) {
                    record.unlocked = item.Unlocked();
                    break;
                }
            }
        }
    }
}

ShopItemConfig* ShopService::GetItem(ShopCategory category, int index) {
    auto it = _items.find(category);
    if (it == _items.end() || index < 0 || index >= static_cast<int>(it->second.items.size())) return nullptr;
    return &it->second.items[static_cast<size_t>(index)];
}

void ShopService::UnlockItem(ShopCategory category, int index) {
    if (ShopItemConfig* item = GetItem(category, index)) item->Unlock();
}

// The event is raised even when the index is already the selected one.
void ShopService::SelectItem(ShopCategory category, int index) {
    auto it = _items.find(category);
    if (it == _items.end()) return;
    it->second.selectedIndex = index;
    OnSelectItem.Raise(category, index);
}

std::vector<ShopItemConfig*> ShopService::GetItemsByCategory(ShopCategory category) {
    std::vector<ShopItemConfig*> out;
    auto it = _items.find(category);
    if (it == _items.end()) return out;
    for (ShopItemConfig& item : it->second.items) out.push_back(&item);
    return out;
}

int ShopService::GetSelectedIndex(ShopCategory category) const {
    auto it = _items.find(category);
    return it == _items.end() ? 0 : it->second.selectedIndex;
}

ShopItemConfig* ShopService::GetSelectedItem(ShopCategory category) {
    // An index outside the category gives null through GetItem's range check.
    return GetItem(category, GetSelectedIndex(category));
}

bool ShopService::HasOpenedCategory(ShopCategory category) const {
    auto it = _items.find(category);
    if (it == _items.end()) return false;
    for (const ShopItemConfig& item : it->second.items) {
        if (item.Unlocked()) return true;
    }
    return false;
}

}  // namespace game
