/*
 * Offers the next level of a house item in exchange for a rewarded ad. OnDataSet copies the offer
 * and looks up the RoomsHolder, Start fills the two previews from that copy, and the screen then
 * waits for Upgrade or Deny. The upgrade is applied only in the ad's callback, and each way out
 * goes through Close, whose _closed flag makes later clicks and callbacks do nothing.
 */
#include "ui/screens/home/HomeItemUpgradeScreen.h"

#include <any>

#include <spdlog/spdlog.h>

#include "core/services/AllServices.h"
#include "core/sound/SoundsService.h"
#include "core/utils/FloatToUiExtension.h"
#include "meta/HomeConfig.h"
#include "meta/MoneyService.h"
#include "meta/home/RoomsHolder.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModelView.h"
#include "ui/components/RewardedOffer.h"
#include "ui/screens/LevelScreensModule.h"

namespace game::ui {

void HomeItemUpgradeScreen::Fields(engine::FieldVisitor& v) {
    AnimatedScreen::Fields(v);
    v.Field("moneyCounter", moneyCounter);
    v.Field("upgradeBtn", upgradeBtn);
    v.Field("denyBtn", denyBtn);
    v.Field("currentItemHolder", currentItemHolder);
    v.Field("upgradeItemHolder", upgradeItemHolder);
    v.Field("itemNameText", itemNameText);
}

// The payload's type must match exactly: a const ItemUpgradeData* or an ItemUpgradeData by value.
// For a null pointer or another type, even a non-const pointer, any_cast finds nothing and
// _upgradeData stays as it was.
void HomeItemUpgradeScreen::OnDataSet(const ViewPayload& payload) {
    // The screen flow passes a pointer valid during the call: keep a copy.
    if (const auto* data = std::any_cast<const ItemUpgradeData*>(&payload); data && *data) {
        _upgradeData = **data;
    } else if (const auto* value = std::any_cast<ItemUpgradeData>(&payload)) {
        _upgradeData = *value;
    }
    if (engine::World* world = engine::World::CurrentOrNull()) {
        _roomsHolder = world->FindObjectOfType<homebuild::RoomsHolder>();
    }
}

void HomeItemUpgradeScreen::Start() {
    auto* money = AllServices::Container().Single<IMoneyService>();
    if (engine::Text* label = moneyCounter.Get()) label->SetText(ToUiFormat(money ? money->Money() : 0.f));
    // Has to come before the lines below, since they and ShowPreview use data without a check of
    // their own.
    if (!_upgradeData.data) {
        spdlog::error("HomeItemUpgradeScreen: no item to offer an upgrade for; closing");
        Close();
        return;
    }
    if (engine::Text* label = itemNameText.Get()) label->SetText(_upgradeData.data->name);
    if (engine::UiModelView* view = currentItemHolder.Get()) ShowPreview(*view, _upgradeData.upgradeIndex);
    // The two views show neighbouring levels: with upgradeIndex 0 the current item is templates[0]
    // and the offered one templates[1].
    if (engine::UiModelView* view = upgradeItemHolder.Get()) ShowPreview(*view, _upgradeData.upgradeIndex + 1);
    if (auto* sounds = AllServices::Container().Single<ISoundsService>())
        sounds->PlaySound(SoundID::Achieve, SoundsService::DefaultVolume);
    if (!RewardedOffer::CanShow(UpgradePlacement)) {
        if (engine::Button* button = upgradeBtn.Get()) button->interactable = false;
    }
}

void HomeItemUpgradeScreen::OnDestroy() {
    _buttons.Clear();
    AnimatedScreen::OnDestroy();
}

// Needs _upgradeData.data to be set. The view is cleared before the range check, so a level
// outside the list leaves it empty: with three templates, level 3 shows nothing.
void HomeItemUpgradeScreen::ShowPreview(engine::UiModelView& view, int level) {
    view.ClearModels();
    const auto& templates = _upgradeData.data->templates;
    if (level < 0 || level >= static_cast<int>(templates.size())) return;
    const engine::ObjectTemplate* model = templates[static_cast<size_t>(level)].Get();
    if (!model) {
        spdlog::error("HomeItemUpgradeScreen: the model '{}' of '{}' does not load",
                      templates[static_cast<size_t>(level)].path, _upgradeData.data->name);
        return;
    }
    if (engine::GameObject* object = engine::Instantiate(*model, &view.Holder()->transform())) {
        object->transform().SetLocalScale(_upgradeData.data->uiScale);
        view.Adopt(*object);
    }
}

void HomeItemUpgradeScreen::InitializeButtons() {
    if (engine::Button* b = upgradeBtn.Get()) _buttons += b->onClick.Subscribe([this] { Upgrade(); });
    if (engine::Button* b = denyBtn.Get()) _buttons += b->onClick.Subscribe([this] { Deny(); });
}

void HomeItemUpgradeScreen::DeinitializeButtons() { _buttons.Clear(); }

// Back counts as a refusal. It returns true even when the screen has already closed and Deny does
// nothing.
bool HomeItemUpgradeScreen::OnBackKey() {
    Deny();
    return true;
}

void HomeItemUpgradeScreen::Upgrade() {
    if (_closed) return;
    PlayClickEffect();
    engine::Ref<HomeItemUpgradeScreen> self(this);
    RewardedOffer::Show(UpgradePlacement, [self] {
        HomeItemUpgradeScreen* screen = self.Get();
        // The ad's callback can come after the screen was denied or destroyed; the upgrade is then
        // not applied.
        if (!screen || screen->_closed) return;
        if (homebuild::RoomsHolder* house = screen->_roomsHolder.Get()) house->UpgradeObject(screen->_upgradeData);
        screen->Close();
    });
}

void HomeItemUpgradeScreen::Deny() {
    if (_closed) return;
    PlayClickEffect();
    Close();
}

// _closed is set before hiding, so anything that hiding triggers can't close the screen a second
// time.
void HomeItemUpgradeScreen::Close() {
    if (_closed) return;
    _closed = true;
    HideImmediately();
}

}  // namespace game::ui
