// ShopMenuScreen ("ShopMenu"): the shop. A page per category (win dances, Ken's outfits) with a
// grid of cells, a 3D preview of the heroine or Ken showing the choice, the balance and a
// rewarded offer that grants money.
//
// A press on an unlocked cell chooses it. A locked Buy item is bought when the balance covers
// its price (otherwise nothing happens); a locked Reward item is unlocked by a rewarded ad
// ("shopItem_<category>_got"); a locked Free item cannot be had here. An unlocked item is chosen
// at once. Opening the shop and switching pages frame the saved choice without choosing again.
// The money offer ("money_inShop_got") pays out and then ignores presses for a second. With no
// rewarded ad to show, the offer and the Reward cells of every page shown stay inert.
#pragma once

#include <string>
#include <vector>

#include "core/data/MetaTypes.h"
#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"
#include "ui/framework/AnimatedScreen.h"
#include "ui/framework/ScreenKeys.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace game {
class IShopService;
class ShopItemConfig;
class UIEffectItem;
}  // namespace game

namespace game::ui {

class ShopEntityHolder;
class ShopItemUI;

// A category page: its button and, while shown, its cells.
struct ShopPageUI {
    engine::Ref<engine::Button> button;
    ShopCategory category = ShopCategory::DanceAnimation;
    std::vector<engine::Ref<ShopItemUI>> items;
    engine::Ref<ShopItemUI> selectedItem;

    void Fields(engine::FieldVisitor& v) {
        v.Field("button", button);
        v.Field("category", category);
    }
    // Moves the frame to cell `index`.
    void UpdateSelectedItem(int index);
    void UpdateBtnColor(const engine::Color& color);
    void AddItem(ShopItemUI& cell) { items.emplace_back(&cell); }
    void ClearItems();
};

class ShopMenuScreen : public AnimatedScreen {
public:
    static constexpr const char* MoneyPlacement = "money_inShop_got";
    static constexpr float OfferPauseSeconds = 1.f;
    static constexpr float PanelRise = 100.f;
    static constexpr int CellPunchLoops = 2;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<ShopEntityHolder> entityHolder;
    engine::Ref<engine::Button> rvBtn;
    engine::Ref<engine::Text> rvMoneyText;
    std::vector<ShopPageUI> pages;
    engine::Color selectedColor{1.f, 0.4f, 0.7f, 1.f};
    engine::Color unselectedColor{0.85f, 0.8f, 0.9f, 1.f};
    engine::TemplateRef shopItemUI;  // the cell
    engine::Ref<engine::Transform> itemsHolder;
    // The grid the cells are laid out in, from the holder's top centre, row by row.
    int columns = 4;
    engine::Vector2 cellSize{230.f, 250.f};
    float cellSpacing = 20.f;
    engine::Ref<UIEffectItem> purchasedPanel;
    engine::Ref<UIEffectItem> rewardPanel;

    // "shopItem_" + the category's name + "_got".
    static std::string ItemPlacement(ShopCategory category);

    void Fields(engine::FieldVisitor& v) override;
    std::string ScreenKey() const override { return ScreenKeys::ShopMenu; }
    void Start() override;
    void OnDestroy() override;

    // What the buttons do (tests and the autoplayer press them through the buttons too).
    void ChangePage(int pageIndex);
    void ItemClick(ShopItemUI& cell);
    void RewardedMoneyClick();
    void CloseClick();
    // Esc / Back closes the shop, as its close button does.
    bool OnBackKey() override;

    const ShopPageUI* currentPage() const { return _currentPage < 0 ? nullptr : &pages[_currentPage]; }
    int currentPageIndex() const { return _currentPage; }

protected:
    void OnDataSet(const ViewPayload&) override {}
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void BuildCells();
    void ClearCells();
    void TintPages();
    // Puts cell `index` of the current page in its place of the grid (rows centred).
    void PlaceCell(engine::GameObject& cell, int index) const;
    void SetOffer();
    void CheckRewardButtons();
    void Unlock(ShopItemUI& cell);
    void Select(ShopItemUI& cell);
    void RefreshBalance(float money);
    int IndexOf(const ShopItemUI& cell) const;

    int _currentPage = -1;
    float _rvAmount = 0.f;
    IShopService* _shop = nullptr;
    engine::Subscriptions _buttons;
    engine::Subscriptions _cellClicks;
    engine::Subscription _moneyUpdate;
    engine::TweenHandle _offerPause;
};

}  // namespace game::ui
