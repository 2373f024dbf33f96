// RewardScreen ("RewardScreen"): the reward meter after a win. The next home item of the reward
// list fills by a step per win (shown as the item's picture filling up, with its percent); once
// per screen a rewarded ad adds an extra percentage. A full item switches to its big 3D preview,
// "GET <name>", with a rewarded ad to take it (placed in the house, and the next level is the
// house) or "no thanks" to let it go. Continue stores the meter and closes the screen.
// With no item left in the list the screen closes itself at once, so the win screen goes on.
#pragma once

#include <string>

#include "core/data/MetaTypes.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"
#include "ui/framework/AnimatedScreen.h"

namespace engine {
class Button;
class Image;
class Text;
class UiModelView;
}  // namespace engine

namespace game::homebuild {
struct HomeItemData;
}

namespace game::ui {

class RewardScreen : public AnimatedScreen {
public:
    static constexpr float FullSwitchDelay = 0.5f;

    engine::Event<> OnRewardGot;

    // Fill part.
    engine::Ref<engine::GameObject> fillContainer;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Image> iconBG;
    engine::Ref<engine::Image> iconFill;
    engine::Ref<engine::UiModelView> iconPreview;  // draws the item into both icons; may be unset
    engine::Ref<engine::Button> addRvBtn;
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Text> addRVText;
    float duration = 1.f;
    float delay = 1.f;
    // Get-reward part.
    engine::Ref<engine::GameObject> getRewardContainer;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::UiModelView> itemHolder;
    engine::Ref<engine::Button> getRewardBtn;
    engine::Ref<engine::Button> noThanksBtn;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScreenKey() const override { return ScreenKeys::RewardScreen; }
    void Start() override;
    void OnDestroy() override;

    float fillAmount() const { return _fillAmount; }
    int rewardIndex() const { return _rewardIndex; }
    bool currentMaxFill() const { return _currentMaxFill; }
    const homebuild::HomeItemData* item() const { return _itemData; }

    // "30%" at set-up, "45 %" while counting (halves to even).
    static std::string PercentText(float percent);
    static std::string CountingText(float percent);

protected:
    void OnDataSet(const ViewPayload&) override {}
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void FillOnce();
    void FillEnded();
    void ShowGetReward();
    void AddPercentClick();
    void ContinueClick();
    void GetRewardClick();
    void Close();
    void ShowPreview(engine::UiModelView& view);

    float _fillAmount = 0.f;
    bool _currentMaxFill = false;
    float _percentStep = 15.f;
    int _rewardIndex = 0;
    float _addPercentRVAmount = 20.f;
    bool _addedFillWithRV = false;
    bool _closed = false;
    const homebuild::HomeItemData* _itemData = nullptr;
    engine::Subscriptions _buttons;
    engine::TweenHandle _fillTween;
    engine::TweenHandle _textTween;
    engine::TweenHandle _soundCall;
    engine::TweenHandle _switchCall;
};

}  // namespace game::ui
