/*
 * Fills one grid cell from its item config and switches its badges, lock and frame on or off.
 * Initialize stores the config that the lock state is later read from, so it comes first; the
 * frame is driven from outside. Widgets that are not set are skipped.
 */
#include "ui/screens/shop/ShopItemUI.h"

#include <spdlog/fmt/fmt.h>

#include "meta/ShopService.h"
#include "platform/object/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::ui {

namespace {
void ShopCellShow(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

void ShopItemUI::Fields(engine::FieldVisitor& v) {
    v.Field("button", button);
    v.Field("rectTr", rectTr);
    v.Field("iconImg", iconImg);
    v.Field("priceText", priceText);
    v.Field("selectedImg", selectedImg);
    v.Field("unlockHolder", unlockHolder);
    v.Field("buyHolder", buyHolder);
    v.Field("rvHolder", rvHolder);
}

void ShopItemUI::OnDestroy() { _clickTween.Kill(); }

// The config is borrowed, not owned, and has to outlive the cell. With null the cell keeps the
// look of its template.
void ShopItemUI::Initialize(ShopItemConfig* config) {
    _shopItemConfig = config;
    if (!config) return;
    if (engine::Image* icon = iconImg.Get()) icon->sprite = config->data.icon;
    if (engine::Text* price = priceText.Get()) price->SetText(fmt::format("{}", config->data.price));
    // A Free item matches neither test and shows no badge.
    ShopCellShow(buyHolder, config->buyState() == BuyState::Buy);
    ShopCellShow(rvHolder, config->buyState() == BuyState::Reward);
    SetUnlockState();
}

void ShopItemUI::SetUnlockState() { ShopCellShow(unlockHolder, _shopItemConfig && !_shopItemConfig->Unlocked()); }

void ShopItemUI::SetSelectState(bool on) { ShopCellShow(selectedImg, on); }

bool ShopItemUI::Punching() const { return _clickTween.IsActive(); }

void ShopItemUI::SelectAnimate(int loops) {
    // One punch at a time, so two tweens never drive the same scale. With 2 loops of 0.12 seconds
    // the cell is busy for about 0.24 seconds.
    if (Punching()) return;
    engine::Transform& target = rectTr ? *rectTr.Get() : transform();
    _clickTween =
        engine::Tweens::PunchScale(target, engine::Vector3(PunchAmount), PunchSeconds, 5, 1.f).SetLoops(loops);
}

}  // namespace game::ui
