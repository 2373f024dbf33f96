// The shop: categories of items (win dances, partner outfits), which are unlocked and which is
// selected, bound to the saved shop records.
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
    SkinItemData data;
    void Initialize(ShopItemSaveData* saveData, ShopCategory category) {
        _saveData = saveData;
        _category = category;
    }
    BuyState buyState() const { return data.buyState; }
    ShopCategory Category() const { return _category; }
    bool Unlocked() const { return _saveData && _saveData->unlocked; }
    void SetUnlocked(bool unlocked) {
        if (_saveData) _saveData->unlocked = unlocked;
    }
    void Unlock() { SetUnlocked(true); }

private:
    ShopItemSaveData* _saveData = nullptr;
    ShopCategory _category = ShopCategory::DanceAnimation;
};

class IShopService : public IService, public virtual ISavedProgress {
public:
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
    explicit ShopService(IStaticDataService* staticData) : _data(staticData->ForShop()) {}

    const ShopData* Data() const override { return _data; }
    void UnlockItem(ShopCategory category, int index) override;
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
    struct CategoryConfig {
        int selectedIndex = 0;
        std::vector<ShopItemConfig> items;
    };
    const ShopData* _data;
    ShopSaveData* _saveData = nullptr;
    std::map<ShopCategory, CategoryConfig> _items;
};

}  // namespace game
