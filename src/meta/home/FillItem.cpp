/*
 * Runs a floor spot that fills while the player stands on it and reports through OnComplete.
 * PlayerOn starts or kills a single tween: a reward spot moves _currentValue to 1 and then asks
 * HomeRewardedAds, while other spots count the price down and pay IMoneyService on the way. Both
 * paths end in Complete. Progress stays in _currentValue or _currentPrice between visits, so a
 * restart goes on from there. Tween and ad callbacks hold a Ref to the spot and test it, because
 * the spot may be gone when they run.
 */
#include "meta/home/FillItem.h"

#include <cmath>
#include <memory>

#include <spdlog/spdlog.h>

#include "core/services/AllServices.h"
#include "core/utils/FloatToUiExtension.h"
#include "core/utils/Sprite2DProgressBar.h"
#include "meta/HomeConfig.h"
#include "meta/MoneyService.h"
#include "meta/home/HomeRewardedAds.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Transform.h"
#include "platform/render/TextRenderer3D.h"
#include "platform/tween/Tweens.h"

namespace game::homebuild {

void FillItem::Fields(engine::FieldVisitor& v) {
    v.Field("fillDuration", fillDuration);
    v.Field("delay", delay);
    v.Field("presenceImg", presenceImg);
    v.Field("icon", icon);
    v.Field("nameText", nameText);
    v.Field("progressBar", progressBar);
    v.Field("buyHolder", buyHolder);
    v.Field("priceText", priceText);
    v.Field("rvHolder", rvHolder);
}

void FillItem::Start() {
    // Set from the flag instead of simply hidden, so a PlayerOn that came before Start is not
    // lost.
    if (engine::GameObject* presence = presenceImg.Get()) presence->SetActive(_playerOn);
}

void FillItem::OnDestroy() { _progressTween.Kill(); }

void FillItem::Initialize(const HomeItemData& item, float price) {
    _id = item.id;
    if (engine::GameObject* holder = icon.Get()) {
        // The preview shows the first template, which is the item at level 0.
        const engine::ObjectTemplate* model = item.templates.empty() ? nullptr : item.templates.front().Get();
        if (model) {
            // The holder's own marks (a coin, a key) stand for items without a model.
            for (size_t i = 0; i < holder->transform().childCount(); ++i) {
                holder->transform().GetChild(i)->gameObject().SetActive(false);
            }
            if (engine::GameObject* preview = engine::Instantiate(*model, &holder->transform())) {
                preview->transform().SetLocalScale(
                    engine::Vector3(item.iconScale.x, item.iconScale.y, item.iconScale.x));
            }
        }
    }
    if (engine::TextRenderer3D* label = nameText.Get()) label->SetText(item.name);
    InitializeByBuyState(item.buyState, item.price, price);
}

void FillItem::InitializeByBuyState(BuyState buyState, float maxPrice, float price) {
    _buyState = buyState;
    _completed = false;
    if (buyState == BuyState::Reward) {
        // Keeps the fill reached so far instead of starting from empty.
        RefreshBar(_currentValue);
    } else if (buyState == BuyState::Free) {
        // A free item fills like a bought one that costs nothing.
        _currentPrice = 0.f;
        _maxPrice = 1.f;
        RefreshBar(0.f);
    } else if (buyState == BuyState::Buy) {
        _currentPrice = price;
        // A catalogue price of 0 would divide the bar by nothing; such a spot is simply full.
        _maxPrice = maxPrice > 0.f ? maxPrice : std::max(price, 1.f);
        RefreshPriceText();
        // The bar shows the share already paid: with 30 left of 100 it stands at 0.7.
        RefreshBar(1.f - _currentPrice / _maxPrice);
    }
    if (engine::GameObject* holder = buyHolder.Get()) holder->SetActive(buyState == BuyState::Buy);
    if (engine::GameObject* holder = rvHolder.Get()) holder->SetActive(buyState == BuyState::Reward);
}

// The mark changes only when the flag does, but a repeated call with true still restarts the tween
// and its delay.
void FillItem::PlayerOn(bool on) {
    if (on != _playerOn) {
        _playerOn = on;
        if (engine::GameObject* presence = presenceImg.Get()) presence->SetActive(on);
    }
    if (on) {
        StartProgress();
    } else {
        _progressTween.Kill();  // what was filled or paid so far stays
    }
}

void FillItem::StartProgress() {
    _progressTween.Kill();
    if (_buyState == BuyState::Reward) {
        StartRewardProgress();
    } else {
        // A free spot fills like a bought one that costs nothing.
        StartBuyProgress();
    }
}

void FillItem::StartRewardProgress() {
    engine::Ref<FillItem> self(this);
    _progressTween = engine::Tweens::To([self] { return self ? self->_currentValue : 1.f; },
                                        [self](float value) {
                                            if (!self) return;
                                            self->_currentValue = value;
                                            self->RefreshBar(value);
                                        },
                                        1.f, fillDuration * (1.f - _currentValue))
                         .SetDelay(delay)
                         .OnComplete([self] {
                             if (!self) return;
                             // If no ad is watched, Complete is not called and _currentValue stays
                             // at 1, so the next visit has no bar left to fill before asking
                             // again.
                             HomeRewardedAds::Show(RewardPlacement, [self] {
                                 if (self) self->Complete();
                             });
                         });
}

void FillItem::StartBuyProgress() {
    if (!_money) _money = AllServices::Container().Single<IMoneyService>();
    // Covers free spots and prices already paid in full; these complete at once, without the
    // delay.
    if (_currentPrice <= 0.f) {
        Complete();
        return;
    }
    engine::Ref<FillItem> self(this);
    // The tween moves its own smooth number, while _currentPrice drops only by what was paid. It
    // is shared so that both lambdas use the same float after this method returns.
    auto value = std::make_shared<float>(_currentPrice);
    _progressTween = engine::Tweens::To([value] { return *value; },
                                        [self, value](float v) {
                                            *value = v;
                                            if (self) self->BuyStep(v);
                                        },
                                        0.f, fillDuration * (_currentPrice / _maxPrice))
                         .SetDelay(delay)
                         .OnComplete([self] {
                             // Only a price paid in full completes the spot: a last step the
                             // balance could not cover leaves the rest to pay.
                             if (self && self->_currentPrice <= 0.f) self->Complete();
                         });
}

// Pays the gap between the price left and the tween's rounded value. With 100 left, 96.4 rounds to
// 96 and takes 4; a following 95.8 also rounds to 96 and takes nothing. With a balance of only 3,
// the first step pays 3 and leaves 97.
void FillItem::BuyStep(float value) {
    const float balance = _money ? _money->Money() : 0.f;
    if (balance <= 0.f) {
        _progressTween.Kill();
        return;
    }
    const float newPrice = std::nearbyint(value);
    float payment = _currentPrice - newPrice;
    if (payment <= 0.f) return;
    if (payment > balance) payment = balance;
    if (_money) _money->Use(payment);
    // The price drops by what was really paid, so a short balance never gives part of the
    // item away.
    _currentPrice -= payment;
    RefreshBar(1.f - _currentPrice / _maxPrice);
    RefreshPriceText();
}

void FillItem::Complete() {
    if (_completed) return;
    const HomeItemID id = _id;
    if (id == HomeItemID::Money) {
        // Emptied so the next visit fills from the start; _completed stays false, which lets this
        // spot pay out again.
        _currentValue = 0.f;
        RefreshBar(0.f);
        if (!_money) _money = AllServices::Container().Single<IMoneyService>();
        if (_money) _money->AddWithEffect(_maxPrice);
        OnComplete.Raise(id);
        return;
    }
    // Set before the event, so a handler that leads back here returns at the guard.
    _completed = true;
    _progressTween.Kill();
    engine::Ref<FillItem> self(this);
    OnComplete.Raise(id);
    // A handler of OnComplete may have destroyed this spot, so the Ref is tested before the object
    // is touched.
    if (self) gameObject().SetActive(false);
}

void FillItem::RefreshBar(float fill) {
    // A saved price above the catalogue's gives a negative fill: 120 left of 100 is -0.2, shown as
    // 0.
    if (Sprite2DProgressBar* bar = progressBar.Get()) bar->UpdateBar(std::clamp(fill, 0.f, 1.f));
}

void FillItem::RefreshPriceText() {
    if (engine::TextRenderer3D* label = priceText.Get()) label->SetText(ToUiFormat(_currentPrice));
}

}  // namespace game::homebuild
