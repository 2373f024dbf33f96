#include "meta/ShopService.h"
#include "meta/ShopData.h"

#include "core/progress/StoredRange.h"

namespace game {

void ShopService::LoadProgress(PlayerProgress& progress) {
    _saveData = &progress.shopData;
    _items.clear();
    if (!_data) return;
    for (const ShopCategoryData& category : _data->items) {
        ShopCategorySaveData* saved = _saveData->CategorySaveData(category.category);
        CategoryConfig& config = _items[category.category];
        if (saved) {
            saved->selectedSkin = ClampStored("shopData.categories.selectedSkin", saved->selectedSkin, 0,
                                              static_cast<int>(category.items.size()) - 1);
        }
        config.selectedIndex = saved ? saved->selectedSkin : 0;
        config.items.resize(category.items.size());
        for (size_t i = 0; i < category.items.size(); ++i) {
            config.items[i].data = category.items[i];
            ShopItemSaveData* itemSave = saved && i < saved->items.size() ? &saved->items[i] : nullptr;
            config.items[i].Initialize(itemSave, category.category);
        }
    }
}

void ShopService::UpdateProgress(PlayerProgress& progress) {
    for (auto& [category, config] : _items) {
        if (ShopCategorySaveData* saved = progress.shopData.CategorySaveData(category)) {
            saved->selectedSkin = config.selectedIndex;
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
