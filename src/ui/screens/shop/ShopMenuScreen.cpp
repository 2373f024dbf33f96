/*
 * Runs the shop around one current page: its cells are built from the shop service, and the
 * preview, tab colours and reward buttons are brought in line with it. A cell press leads through
 * ItemClick either straight to Select or, for a locked item, through an ad or a payment to Unlock
 * and then Select. A cell's position in the page's list doubles as the item index given to the
 * service, so both must keep the same order. Callbacks that outlast a press hold references and
 * check them again before acting.
 */
#include "ui/screens/shop/ShopMenuScreen.h"

#include <algorithm>

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "core/services/AllServices.h"
#include "core/sound/SoundsService.h"
#include "core/utils/FloatToUiExtension.h"
#include "meta/MoneyService.h"
#include "meta/ShopService.h"
#include "platform/object/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UISpawnerService.h"
#include "ui/components/RewardedOffer.h"
#include "ui/components/UIEffects.h"
#include "ui/screens/LevelScreensModule.h"
#include "ui/screens/shop/ShopEntityHolder.h"
#include "ui/screens/shop/ShopItemUI.h"

namespace game::ui {

// The old frame comes off before the range check, so an index such as -1 leaves the page with
// nothing framed.
void ShopPageUI::UpdateSelectedItem(int index) {
    if (ShopItemUI* previous = selectedItem.Get()) previous->SetSelectState(false);
    selectedItem = nullptr;
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    if (ShopItemUI* cell = items[static_cast<size_t>(index)].Get()) {
        cell->SetSelectState(true);
        selectedItem = cell;
    }
}

void ShopPageUI::UpdateBtnColor(const engine::Color& color) {
    engine::Button* b = button.Get();
    if (engine::Image* image = b ? b->gameObject().GetComponent<engine::Image>() : nullptr) image->color = color;
}

// Only forgets the references; destroying the cell objects is up to ClearCells, which has to do it
// first.
void ShopPageUI::ClearItems() {
    items.clear();
    selectedItem = nullptr;
}

// Ken gives "shopItem_Ken_got"; any other category gives "shopItem_DanceAnimation_got".
std::string ShopMenuScreen::ItemPlacement(ShopCategory category) {
    return fmt::format("shopItem_{}_got", category == ShopCategory::Ken ? "Ken" : "DanceAnimation");
}

void ShopMenuScreen::Fields(engine::FieldVisitor& v) {
    AnimatedScreen::Fields(v);
    v.Field("closeBtn", closeBtn);
    v.Field("coinsText", coinsText);
    v.Field("entityHolder", entityHolder);
    v.Field("rvBtn", rvBtn);
    v.Field("rvMoneyText", rvMoneyText);
    v.Field("pages", pages);
    v.Field("selectedColor", selectedColor);
    v.Field("unselectedColor", unselectedColor);
    v.Field("shopItemUI", shopItemUI);
    v.Field("itemsHolder", itemsHolder);
    v.Field("columns", columns);
    v.Field("cellSize", cellSize);
    v.Field("cellSpacing", cellSpacing);
    v.Field("purchasedPanel", purchasedPanel);
    v.Field("rewardPanel", rewardPanel);
}

// The order matters: BuildCells needs both the service and the current page, and
// CheckRewardButtons needs the cells to exist. Without pages the current page stays -1, which the
// page methods take as nothing to do.
void ShopMenuScreen::Start() {
    AllServices& services = AllServices::Container();
    _shop = services.Single<IShopService>();
    if (!_shop) spdlog::error("ShopMenuScreen: no shop service; the shop shows no items");
    if (pages.empty()) {
        spdlog::error("ShopMenuScreen: no pages (field pages)");
    } else {
        _currentPage = 0;
        BuildCells();
        TintPages();
    }
    auto* money = services.Single<IMoneyService>();
    RefreshBalance(money ? money->Money() : 0.f);
    SetOffer();
    if (ShopEntityHolder* holder = entityHolder.Get(); holder && _currentPage >= 0) {
        holder->SpawnEntity(pages[0].category);
    }
    CheckRewardButtons();
    // The handler captures the screen itself, so OnDestroy has to drop this subscription.
    if (money) _moneyUpdate = money->OnMoneyUpdate.Subscribe([this](float value) { RefreshBalance(value); });
}

void ShopMenuScreen::OnDestroy() {
    _moneyUpdate.Reset();
    _buttons.Clear();
    _cellClicks.Clear();
    _offerPause.Kill();
    AnimatedScreen::OnDestroy();
}

void ShopMenuScreen::InitializeButtons() {
    // Cleared first, so that a repeated call does not leave a button with two handlers.
    _buttons.Clear();
    if (engine::Button* b = closeBtn.Get()) _buttons += b->onClick.Subscribe([this] { CloseClick(); });
    if (engine::Button* b = rvBtn.Get()) _buttons += b->onClick.Subscribe([this] { RewardedMoneyClick(); });
    for (size_t i = 0; i < pages.size(); ++i) {
        if (engine::Button* b = pages[i].button.Get()) {
            _buttons += b->onClick.Subscribe([this, i] { ChangePage(static_cast<int>(i)); });
        }
    }
}

void ShopMenuScreen::DeinitializeButtons() { _buttons.Clear(); }

void ShopMenuScreen::CloseClick() {
    PlayClickEffect();
    if (auto* flow = AllServices::Container().Single<IUISpawnerService>()) flow->HideShopMenuScreen();
}

// Goes through the button's own click, so the key and the button share one path. A missing or
// disabled close button leaves the key unhandled.
bool ShopMenuScreen::OnBackKey() {
    engine::Button* close = closeBtn.Get();
    if (!close || !close->IsInteractable()) return false;
    close->Click();
    return true;
}

void ShopMenuScreen::ChangePage(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(pages.size())) return;
    // Categories are compared, not indices: pressing the current page again does nothing, and
    // neither does a second page of the same category.
    if (_currentPage >= 0 && pages[static_cast<size_t>(pageIndex)].category == pages[_currentPage].category) return;
    // Has to run while _currentPage still names the old page, since that is where ClearCells finds
    // the cells to remove.
    ClearCells();
    _currentPage = pageIndex;
    TintPages();
    BuildCells();
    if (ShopEntityHolder* holder = entityHolder.Get()) holder->SpawnEntity(pages[_currentPage].category);
    SetOffer();
    CheckRewardButtons();
    PlayClickEffect();
}

void ShopMenuScreen::ClearCells() {
    if (_currentPage < 0) return;
    ShopPageUI& page = pages[_currentPage];
    // The handlers go before the cells do, so no press can reach a cell that is about to be
    // destroyed.
    _cellClicks.Clear();
    for (const engine::Ref<ShopItemUI>& cell : page.items) {
        if (ShopItemUI* c = cell.Get()) {
            // Out of the grid's layout at once; the object itself goes at the end of the frame.
            c->gameObject().SetActive(false);
            engine::Destroy(&c->gameObject());
        }
    }
    page.ClearItems();
}

void ShopMenuScreen::BuildCells() {
    if (_currentPage < 0 || !_shop) return;
    ShopPageUI& page = pages[_currentPage];
    const engine::ObjectTemplate* tmpl = shopItemUI.Get();
    engine::Transform* parent = itemsHolder.Get();
    if (!tmpl || !parent) {
        spdlog::error("ShopMenuScreen: the cell template '{}' {}", shopItemUI.path,
                      tmpl ? "has no grid to go into (field itemsHolder)" : "could not be loaded");
        return;
    }
    for (ShopItemConfig* config : _shop->GetItemsByCategory(page.category)) {
        engine::GameObject* object = engine::Instantiate(*tmpl, parent);
        ShopItemUI* cell = object ? object->GetComponent<ShopItemUI>() : nullptr;
        // A template without the component would fail the same way for each item, so the first
        // failure ends the build.
        if (!cell) {
            spdlog::error("ShopMenuScreen: the cell template '{}' has no ShopItemUI on its root", shopItemUI.path);
            if (object) engine::Destroy(object);
            return;
        }
        cell->Initialize(config);
        // The list size is read before the cell is added, so it equals the cell's own index: 0 for
        // the first, 1 for the second.
        PlaceCell(*object, static_cast<int>(page.items.size()));
        page.AddItem(*cell);
        if (engine::Button* b = cell->button.Get()) {
            engine::Ref<ShopItemUI> cellRef(cell);
            _cellClicks += b->onClick.Subscribe([this, cellRef] {
                if (ShopItemUI* c = cellRef.Get()) ItemClick(*c);
            });
        }
    }
    // The shop's index is used directly as a position in page.items, which was filled in the order
    // of GetItemsByCategory. A negative index means there is nothing to frame.
    const int selected = _shop->GetSelectedIndex(page.category);
    if (selected >= 0) {
        page.UpdateSelectedItem(selected);
        PlayClickEffect();
    }
}

// Each row is centred by its own number of cells. With 4 columns, cells of 230 by 250, spacing 20
// and 6 items, the step is 250. Index 0 sits in a full row at x = (0 - 1.5) * 250 = -375, y = 0.
// Index 4 starts a row of two at x = (0 - 0.5) * 250 = -125, y = -270.
void ShopMenuScreen::PlaceCell(engine::GameObject& cell, int index) const {
    auto* rect = cell.GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Keeps a column count of zero or less from reaching the division and the modulo below.
    const int perRow = std::max(1, columns);
    // The full item count is taken from the service, because page.items is still growing while the
    // cells are being placed.
    const auto rowItems = _shop ? _shop->GetItemsByCategory(pages[_currentPage].category).size() : size_t{1};
    const int row = index / perRow;
    const int inRow = std::min(perRow, static_cast<int>(rowItems) - row * perRow);
    const float step = cellSize.x + cellSpacing;
    const float x = (static_cast<float>(index % perRow) - static_cast<float>(inRow - 1) * 0.5f) * step;
    rect->anchoredPosition = engine::Vector2(x, -static_cast<float>(row) * (cellSize.y + cellSpacing));
}

void ShopMenuScreen::TintPages() {
    if (_currentPage < 0) return;
    const ShopCategory current = pages[_currentPage].category;
    // Matches by category, so pages that share one are tinted alike.
    for (ShopPageUI& page : pages) page.UpdateBtnColor(page.category == current ? selectedColor : unselectedColor);
}

// Gives -1 for a cell that is not on the current page, which callers use to turn away cells left
// over from a page already closed.
int ShopMenuScreen::IndexOf(const ShopItemUI& cell) const {
    if (_currentPage < 0) return -1;
    const auto& items = pages[_currentPage].items;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Get() == &cell) return static_cast<int>(i);
    }
    return -1;
}

void ShopMenuScreen::ItemClick(ShopItemUI& cell) {
    ShopItemConfig* config = cell.config();
    if (!config || !_shop || IndexOf(cell) < 0) return;
    // The punch answers the press whatever follows, even when the balance turns out too small.
    cell.SelectAnimate(CellPunchLoops);
    if (config->Unlocked()) {
        Select(cell);
        return;
    }
    switch (config->buyState()) {
        case BuyState::Reward: {
            // The ad ends some time later, when the screen may be closed or the page changed. The
            // references cover the first case, and the IndexOf check in Unlock covers the second.
            engine::Ref<ShopMenuScreen> self(this);
            engine::Ref<ShopItemUI> cellRef(&cell);
            RewardedOffer::Show(ItemPlacement(config->Category()), [self, cellRef] {
                if (self && cellRef) self->Unlock(*cellRef.Get());
            });
            break;
        }
        case BuyState::Buy: {
            auto* money = AllServices::Container().Single<IMoneyService>();
            // The balance is tested before anything is spent; a missing money service counts as
            // not being able to pay.
            if (money && money->EnoughMoney(config->data.price)) {
                money->Use(config->data.price);
                Unlock(cell);
            }
            break;
        }
        case BuyState::Free: break;  // a locked free item is given elsewhere, never here
    }
}

void ShopMenuScreen::Unlock(ShopItemUI& cell) {
    ShopItemConfig* config = cell.config();
    if (!config || !_shop || IndexOf(cell) < 0) return;
    // The service is updated before the cell, because SetUnlockState reads the lock from the
    // config. Select comes last, so a fresh unlock also becomes the choice.
    _shop->UnlockItem(*config);
    cell.SetUnlockState();
    if (UIEffectItem* panel = purchasedPanel.Get()) UIEffects::MoveToFade(*panel, PanelRise);
    Select(cell);
}

void ShopMenuScreen::Select(ShopItemUI& cell) {
    const int index = IndexOf(cell);
    if (index < 0 || !_shop) return;
    ShopPageUI& page = pages[_currentPage];
    page.UpdateSelectedItem(index);
    // Unlike BuildCells, which only frames a cell, this also passes the choice on to the shop
    // service.
    _shop->SelectItem(page.category, index);
    PlayClickEffect();
}

void ShopMenuScreen::SetOffer() {
    auto* shop = _shop ? _shop->Data() : nullptr;
    // Kept in a member so that the sum paid out after the ad is the one the label promised.
    // Without shop data it is 0.
    _rvAmount = shop ? shop->rewardAmount : 0.f;
    const std::string label = "+" + ToUiFormat(_rvAmount);
    if (engine::Text* text = rvMoneyText.Get()) text->SetText(label);
    if (UIEffectItem* panel = rewardPanel.Get()) {
        if (engine::Text* text = panel->moneyText.Get()) text->SetText(label);
    }
}

void ShopMenuScreen::RewardedMoneyClick() {
    engine::Button* button = rvBtn.Get();
    // Checked here as well, since the method is public and can be called without going through the
    // button.
    if (!button || !button->IsInteractable()) return;
    PlayClickEffect();
    engine::Ref<ShopMenuScreen> self(this);
    RewardedOffer::Show(MoneyPlacement, [self] {
        ShopMenuScreen* screen = self.Get();
        if (!screen) return;
        if (engine::Button* b = screen->rvBtn.Get()) {
            b->interactable = false;
            engine::Ref<engine::Button> offer(b);
            // Runs on unscaled time, so the button comes back even while the game's time is slowed
            // or stopped. The handle is kept so that OnDestroy can kill the wait.
            screen->_offerPause = engine::Tweens::DelayedCall(
                OfferPauseSeconds,
                [offer] {
                    if (offer) offer->interactable = true;
                },
                /*unscaled=*/true);
        }
        if (UIEffectItem* panel = screen->rewardPanel.Get()) UIEffects::MoveToFade(*panel, PanelRise);
        if (auto* money = AllServices::Container().Single<IMoneyService>()) money->Add(screen->_rvAmount);
        if (auto* sounds = AllServices::Container().Single<ISoundsService>()) {
            sounds->PlaySound(SoundID::MoneyGot, SoundsService::DefaultVolume);
        }
        // Reads the amount again after the payout, so the labels and the next payout agree.
        screen->SetOffer();
    });
}

void ShopMenuScreen::CheckRewardButtons() {
    // The money placement answers for the Reward cells too. Only cells that already exist are
    // reached, so each page change has to call this after BuildCells.
    if (RewardedOffer::CanShow(MoneyPlacement)) return;
    if (engine::Button* b = rvBtn.Get()) b->interactable = false;
    if (_currentPage < 0) return;
    for (const engine::Ref<ShopItemUI>& cell : pages[_currentPage].items) {
        ShopItemUI* c = cell.Get();
        if (!c || !c->config() || c->config()->buyState() != BuyState::Reward) continue;
        if (engine::Button* b = c->button.Get()) b->interactable = false;
    }
}

void ShopMenuScreen::RefreshBalance(float money) {
    if (engine::Text* text = coinsText.Get()) text->SetText(ToUiFormat(money));
}

}  // namespace game::ui
