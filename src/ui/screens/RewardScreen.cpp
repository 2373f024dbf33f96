/*
 * Runs the reward meter as a chain of delayed steps: Start loads the stored index and fill,
 * FillOnce animates one step, and FillEnded then shows the buttons or, for a full meter, has
 * ShowGetReward swap the two panels after a pause. The ad button can send the chain through
 * FillOnce once more with its own step. _fillAmount runs from 0 to 1, while steps and texts are in
 * percent. ContinueClick writes index and fill back to the service before Close, and the Start of
 * the next screen rolls a full meter over to the next item. Delayed callbacks that touch the
 * screen hold a Ref and check it, since the screen may be gone by then.
 */
#include "ui/screens/RewardScreen.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "core/data/GlobalSettings.h"
#include "core/data/IStaticDataService.h"
#include "core/sound/SoundsService.h"
#include "meta/HomeConfig.h"
#include "meta/RewardService.h"
#include "platform/haptics/Haptics.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/text/StringTable.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModelView.h"
#include "platform/ui/UiTweens.h"
#include "ui/UISpawnerService.h"
#include "ui/components/RewardedOffer.h"
#include "ui/screens/LevelScreensModule.h"

namespace game::ui {

namespace {
// Both overloads accept null, so a widget left unset is skipped; the Button one switches the
// button's whole object, not its interactable flag.
void RewardSetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
void RewardSetActive(engine::Button* button, bool active) {
    if (button) button->gameObject().SetActive(active);
}
}  // namespace

void RewardScreen::Fields(engine::FieldVisitor& v) {
    AnimatedScreen::Fields(v);
    v.Field("fillContainer", fillContainer);
    v.Field("resultText", resultText);
    v.Field("iconBG", iconBG);
    v.Field("iconFill", iconFill);
    v.Field("iconPreview", iconPreview);
    v.Field("addRvBtn", addRvBtn);
    v.Field("continueBtn", continueBtn);
    v.Field("addRVText", addRVText);
    v.Field("duration", duration);
    v.Field("delay", delay);
    v.Field("getRewardContainer", getRewardContainer);
    v.Field("itemNameText", itemNameText);
    v.Field("itemHolder", itemHolder);
    v.Field("getRewardBtn", getRewardBtn);
    v.Field("noThanksBtn", noThanksBtn);
}

// Prints the float unrounded: 30 gives "30%" and 37.5 gives "37.5%".
std::string RewardScreen::PercentText(float percent) { return fmt::format("{}%", percent); }

// Rounds with nearbyint, which in the default rounding mode takes halves to the even neighbour:
// 44.5 shows "44 %" and 45.5 shows "46 %".
std::string RewardScreen::CountingText(float percent) {
    return fmt::format("{} %", static_cast<int>(std::nearbyint(percent)));
}

// The order matters: the rollover comes before the item lookup, so that _itemData belongs to the
// new index, and the settings are read before FillOnce, which uses _percentStep.
void RewardScreen::Start() {
    auto* rewards = AllServices::Container().Single<IRewardService>();
    auto* staticData = AllServices::Container().Single<IStaticDataService>();
    if (!rewards) {
        spdlog::error("RewardScreen: no reward service; closing");
        Close();
        return;
    }
    _rewardIndex = rewards->RewardIndex();
    _fillAmount = rewards->RewardFill();
    if (_fillAmount >= 1.f) {
        // The last item was completed (taken or let go): the next one starts empty.
        _fillAmount = 0.f;
        _rewardIndex += 1;
        // Stored right away, so the service is on the new item even if this screen ends before
        // ContinueClick: index 2 at 1.0 becomes index 3 at 0.
        rewards->UpdateRewardState(_rewardIndex, 0.f);
    }
    RewardSetActive(fillContainer.Get(), true);
    RewardSetActive(getRewardContainer.Get(), false);

    const MetaSettings* settings = staticData ? staticData->ForGameplaySettings() : nullptr;
    // Without settings the member defaults stay in force: 15 percent per win and 20 for the ad.
    if (settings) {
        _percentStep = settings->rewardFillStep;
        _addPercentRVAmount = settings->rewardAddForRV;
    }
    const homebuild::HomeData* home = staticData ? staticData->ForHomeData() : nullptr;
    _itemData = home ? home->GetRewardItem(_rewardIndex) : nullptr;
    if (!_itemData) {
        // Nothing left to fill: close properly so the win screen comes back and goes on.
        spdlog::warn("RewardScreen: no reward item at index {}; closing", _rewardIndex);
        engine::Ref<RewardScreen> self(this);
        // Start returns before this close runs. The handle goes into _switchCall, so OnDestroy can
        // cancel it.
        _switchCall = engine::Tweens::DelayedCall(0.f, [self] {
            if (self) self->Close();
        });
        return;
    }

    if (engine::UiModelView* preview = iconPreview.Get()) ShowPreview(*preview);
    // The sprites are set only when there is no preview view, as that view draws both icons
    // itself; the fill amount is needed in either case.
    if (engine::Image* bg = iconBG.Get(); bg && !iconPreview.Get()) bg->sprite = _itemData->iconBG;
    if (engine::Image* fill = iconFill.Get()) {
        if (!iconPreview.Get()) fill->sprite = _itemData->icon;
        fill->fillAmount = _fillAmount;
    }
    if (engine::Text* text = resultText.Get()) text->SetText(PercentText(_fillAmount * 100.f));
    if (engine::Text* text = addRVText.Get()) text->SetText(fmt::format("+{}%", _addPercentRVAmount));
    RewardSetActive(continueBtn.Get(), false);
    RewardSetActive(addRvBtn.Get(), false);
    FillOnce();
    // With no ad to show, the two ad buttons stop reacting but may still appear, because FillEnded
    // and ShowGetReward change only what is active.
    if (!RewardedOffer::CanShow(RewardedOffer::RewardPercentsAdd)) {
        if (engine::Button* b = addRvBtn.Get()) b->interactable = false;
        if (engine::Button* b = getRewardBtn.Get()) b->interactable = false;
    }
}

// The click handlers capture a raw this, so they have to be dropped before the screen goes;
// killing the tweens stops steps that are still pending.
void RewardScreen::OnDestroy() {
    _buttons.Clear();
    _fillTween.Kill();
    _textTween.Kill();
    _soundCall.Kill();
    _switchCall.Kill();
    AnimatedScreen::OnDestroy();
}

// Shows the item's first template, scaled by uiScale. The view is emptied first, so an item
// without templates, or one whose model fails to load, leaves it blank instead of showing the
// previous model.
void RewardScreen::ShowPreview(engine::UiModelView& view) {
    view.ClearModels();
    if (!_itemData || _itemData->templates.empty()) return;
    const engine::ObjectTemplate* model = _itemData->templates.front().Get();
    if (!model) {
        spdlog::error("RewardScreen: the model '{}' of '{}' does not load", _itemData->templates.front().path,
                      _itemData->name);
        return;
    }
    if (engine::GameObject* object = engine::Instantiate(*model, &view.Holder()->transform())) {
        object->transform().SetLocalScale(_itemData->uiScale);
        view.Adopt(*object);
    }
}

void RewardScreen::FillOnce() {
    const float start = _fillAmount * 100.f;
    float add = _percentStep;
    if (start + add > 100.f) add = 100.f - start;
    _fillAmount += add / 100.f;
    _currentMaxFill = _fillAmount >= 1.f;
    engine::Ref<RewardScreen> self(this);
    if (engine::Image* fill = iconFill.Get()) {
        _fillTween.Kill();
        _fillTween =
            engine::UiTweens::Fill(*fill, _fillAmount, duration).SetDelay(delay).SetUpdate(true).OnComplete([self] {
                if (self) self->FillEnded();
            });
    } else {
        // With no picture to animate, a timer of the same total length (2 seconds by default)
        // still leads to FillEnded, without which no button would ever show.
        _fillTween = engine::Tweens::DelayedCall(delay + duration, [self] {
            if (self) self->FillEnded();
        });
    }
    _soundCall = engine::Tweens::DelayedCall(delay, [] {
        if (auto* sounds = AllServices::Container().Single<ISoundsService>())
            sounds->PlaySound(SoundID::Ascending, SoundsService::DefaultVolume);
    });
    if (engine::Text* text = resultText.Get()) {
        engine::Ref<engine::Text> label(text);
        // The getter and the setter share this value and outlive the function, so it lives on the
        // heap, owned by the two lambdas.
        auto value = std::make_shared<float>(start);
        _textTween.Kill();
        _textTween = engine::Tweens::To([value] { return *value; },
                                        [value, label](float v) {
                                            *value = v;
                                            if (label) label->SetText(CountingText(v));
                                        },
                                        start + add, duration)
                         .SetDelay(delay)
                         .SetUpdate(true)
                         .SetTarget(text);
    }
}

// A meter that is not full offers Continue, plus the ad unless it has been used. A full one shows
// neither button and moves on to the item after FullSwitchDelay.
void RewardScreen::FillEnded() {
    if (!_currentMaxFill) {
        RewardSetActive(continueBtn.Get(), true);
        if (!_addedFillWithRV) RewardSetActive(addRvBtn.Get(), true);
        return;
    }
    engine::Ref<RewardScreen> self(this);
    _switchCall = engine::Tweens::DelayedCall(FullSwitchDelay, [self] {
        if (self) self->ShowGetReward();
    });
}

void RewardScreen::ShowGetReward() {
    if (!_itemData) return;
    if (engine::Text* name = itemNameText.Get())
        name->SetText(engine::LocalizeFormat("Reward.GetItem", {_itemData->name}));
    if (engine::UiModelView* holder = itemHolder.Get()) ShowPreview(*holder);
    RewardSetActive(fillContainer.Get(), false);
    RewardSetActive(getRewardContainer.Get(), true);
    if (auto* sounds = AllServices::Container().Single<ISoundsService>())
        sounds->PlaySound(SoundID::Achieve, SoundsService::DefaultVolume);
}

void RewardScreen::InitializeButtons() {
    if (engine::Button* b = addRvBtn.Get()) _buttons += b->onClick.Subscribe([this] { AddPercentClick(); });
    if (engine::Button* b = continueBtn.Get()) _buttons += b->onClick.Subscribe([this] { ContinueClick(); });
    // "No thanks" is the same as Continue: it stores the full meter without NewItemGot, so the
    // next screen starts on the following item.
    if (engine::Button* b = noThanksBtn.Get()) _buttons += b->onClick.Subscribe([this] { ContinueClick(); });
    if (engine::Button* b = getRewardBtn.Get()) _buttons += b->onClick.Subscribe([this] { GetRewardClick(); });
}

void RewardScreen::DeinitializeButtons() { _buttons.Clear(); }

void RewardScreen::AddPercentClick() {
    if (_addedFillWithRV || _closed) return;
    PlayClickEffect();
    engine::Ref<RewardScreen> self(this);
    RewardedOffer::Show(RewardedOffer::RewardPercentsAdd, [self] {
        RewardScreen* screen = self.Get();
        // Checked again because the state may have changed since the click: the flag is set only
        // here, so two clicks before the first reward could otherwise add the percentage twice.
        if (!screen || screen->_addedFillWithRV || screen->_closed) return;
        screen->_percentStep = screen->_addPercentRVAmount;
        // Both buttons go away while the meter runs again; FillEnded brings back Continue only, as
        // _addedFillWithRV is now set.
        RewardSetActive(screen->continueBtn.Get(), false);
        RewardSetActive(screen->addRvBtn.Get(), false);
        screen->_addedFillWithRV = true;
        screen->FillOnce();
    });
}

// Saves before closing. The fill stored is the end value from FillOnce, so a full meter is written
// as full and rolls over next time.
void RewardScreen::ContinueClick() {
    if (_closed) return;
    if (auto* rewards = AllServices::Container().Single<IRewardService>())
        rewards->UpdateRewardState(_rewardIndex, _fillAmount);
    PlayClickEffect();
    Close();
}

void RewardScreen::GetRewardClick() {
    if (_closed) return;
    engine::Haptics::Selection();
    if (auto* sounds = AllServices::Container().Single<ISoundsService>())
        sounds->PlaySound(SoundID::Click, SoundsService::DefaultVolume);
    engine::Ref<RewardScreen> self(this);
    RewardedOffer::Show(RewardedOffer::RewardItemGot, [self] {
        RewardScreen* screen = self.Get();
        if (!screen || screen->_closed) return;
        screen->OnRewardGot.Raise();
        // A listener of OnRewardGot may have destroyed the screen, so the members must not be
        // touched until this check has passed.
        if (!self) return;
        if (auto* rewards = AllServices::Container().Single<IRewardService>()) rewards->NewItemGot();
        screen->ContinueClick();
    });
}

// _closed is set before the flow is called, so a nested call returns at once and the click
// handlers do nothing from then on.
void RewardScreen::Close() {
    if (_closed) return;
    _closed = true;
    if (auto* flow = AllServices::Container().Single<IUISpawnerService>()) {
        flow->HideRewardScreen();
    } else {
        HideImmediately();
    }
}

}  // namespace game::ui
