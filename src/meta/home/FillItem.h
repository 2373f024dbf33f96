// FillItem: a fill spot on the house's floor. While the heroine stands on it, it fills over a
// short time: a bought item spends money bit by bit and completes when its price is paid; a
// reward item fills a bar and then asks for a rewarded ad, and only a watched ad completes it.
// The money spot is a reward spot that pays out its sum on every completion and stays.
// A room's unlock spot is the same component, set up by InitializeByBuyState alone.
#pragma once

#include "core/data/GameEnums.h"
#include "core/data/MetaTypes.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
class TextRenderer3D;
}  // namespace engine

namespace game {
class IMoneyService;
class Sprite2DProgressBar;
}  // namespace game

namespace game::homebuild {

struct HomeItemData;

class FillItem : public engine::Component {
public:
    static constexpr const char* RewardPlacement = "home_item_got";
    static constexpr float DefaultMaxPrice = 100.f;

    engine::Event<HomeItemID> OnComplete;

    float fillDuration = 2.f;
    float delay = 0.5f;
    engine::Ref<engine::GameObject> presenceImg;  // shown while the heroine stands on it
    // Where a small model of the item floats; its own sprite (a coin, a key) shows for items
    // without a model.
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::TextRenderer3D> nameText;
    engine::Ref<Sprite2DProgressBar> progressBar;
    engine::Ref<engine::GameObject> buyHolder;
    engine::Ref<engine::TextRenderer3D> priceText;
    engine::Ref<engine::GameObject> rvHolder;

    void Initialize(const HomeItemData& item, float price);
    void InitializeByBuyState(BuyState buyState, float maxPrice, float price);
    void PlayerOn(bool on);

    float CurrentPrice() const { return _currentPrice; }
    float MaxPrice() const { return _maxPrice; }
    float CurrentValue() const { return _currentValue; }
    HomeItemID Id() const { return _id; }
    BuyState State() const { return _buyState; }
    bool IsPlayerOn() const { return _playerOn; }
    bool IsFilling() const { return _progressTween.IsActive(); }

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void StartProgress();
    void StartRewardProgress();
    void StartBuyProgress();
    void BuyStep(float value);
    void Complete();
    void RefreshBar(float fill);
    void RefreshPriceText();

    bool _playerOn = false;
    BuyState _buyState = BuyState::Buy;
    HomeItemID _id = HomeItemID::None;
    float _currentValue = 0.f;
    float _currentPrice = DefaultMaxPrice;
    float _maxPrice = DefaultMaxPrice;
    bool _completed = false;
    engine::TweenHandle _progressTween;
    IMoneyService* _money = nullptr;
};

}  // namespace game::homebuild
