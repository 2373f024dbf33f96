// The shop: categories of items (win dances, partner outfits), which are unlocked and which is
// selected, bound to the saved shop records.
//
// Each catalogue item is bound to the save record carrying its id, so a catalogue that grows or
// shrinks in an update keeps every purchase: an item without a record gets one with its
// configured lock state, and records of items no longer sold are kept (a later catalogue may
// bring them back). Records from before ids were stored are matched by their place in the list.
#pragma once

#include <map>
#include <vector>

#include "core/data/IStaticDataService.h"
#include "core/progress/PlayerProgress.h"
#include "meta/ShopData.h"
#include "platform/runtime/Event.h"

namespace game {

// A catalogue item bound to its save record.
class ShopItemConfig {
public:
    // A copy of the catalogue entry, so changing it leaves ShopData as it was.
    SkinItemData data;
    // saveData may be null, for an item with no saved record. The pointer is kept, so the record
    // must stay at the same address for as long as this item is used.
    void Initialize(ShopItemSaveData* saveData, ShopCategory category) {
        _saveData = saveData;
        _category = category;
    }
    BuyState buyState() const { return data.buyState; }
    ShopCategory Category() const { return _category; }
    bool Unlocked() const { return _saveData && _saveData->unlocked; }
    // Writes directly into the saved record, with no event. Without a record the call has no
    // effect and Unlocked() stays false.
    void SetUnlocked(bool unlocked) {
        if (_saveData) _saveData->unlocked = unlocked;
    }
    void Unlock() { SetUnlocked(true); }

private:
    ShopItemSaveData* _saveData = nullptr;
    ShopCategory _category = ShopCategory::DanceAnimation;
};

// A category's items in catalogue order and the index of the chosen one.
class ShopCategoryConfig {
public:
    int selectedIndex = 0;
    std::vector<ShopItemConfig> items;
};

// An index in this interface is a position in the category's item list. Returned item pointers are
// borrowed from the service, and lookups that find nothing return null.
class IShopService : public IService, public virtual ISavedProgress {
public:
    // Raised by SelectItem and, once per category, when progress is loaded.
    engine::Event<ShopCategory, int> OnSelectItem;
    virtual const ShopData* Data() const = 0;
    virtual void UnlockItem(ShopCategory category, int index) = 0;
    virtual void UnlockItem(ShopItemConfig& item) = 0;
    virtual void SelectItem(ShopCategory category, int index) = 0;
    virtual std::vector<ShopItemConfig*> GetItemsByCategory(ShopCategory category) = 0;
    virtual int GetSelectedIndex(ShopCategory category) const = 0;
    virtual ShopItemConfig* GetSelectedItem(ShopCategory category) = 0;
    virtual ShopItemConfig* GetItem(ShopCategory category, int index) = 0;
    virtual bool HasOpenedCategory(ShopCategory category) const = 0;
};

class ShopService final : public IShopService {
public:
    // One category config per catalogue category, unbound until LoadProgress.
    explicit ShopService(IStaticDataService* staticData);

    const ShopData* Data() const override { return _data; }
    void UnlockItem(ShopCategory category, int index) override;
    // Same effect as the index overload, for callers that already hold the item; neither checks a
    // price or raises an event.
    void UnlockItem(ShopItemConfig& item) override { item.Unlock(); }
    void SelectItem(ShopCategory category, int index) override;
    std::vector<ShopItemConfig*> GetItemsByCategory(ShopCategory category) override;
    int GetSelectedIndex(ShopCategory category) const override;
    ShopItemConfig* GetSelectedItem(ShopCategory category) override;
    ShopItemConfig* GetItem(ShopCategory category, int index) override;
    bool HasOpenedCategory(ShopCategory category) const override;

    void LoadProgress(PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;

private:
    // The category's records in catalogue order, one per item (see the note at the top).
    static void MatchRecords(const ShopCategoryData& category, ShopCategorySaveData& saved);

    const ShopData* _data;
    ShopSaveData* _saveData = nullptr;
    std::map<ShopCategory, ShopCategoryConfig> _items;
};

}  // namespace game
