// RateUsView: the toolkit's five-star prompt, made from the rate-us settings' ViewPrefab. Show
// scales the panel in; tapping a star fills the stars one after another up to it (or empties them
// down to it), the tapped star popping last; OK (enabled once a star was tapped) submits the
// rating, 1 to 5, and closes; the close button only closes. Closing scales the panel out, calls
// the closed callback and destroys the view. The view survives scene loads, and its tweens being
// killed (every scene change kills them) never leaves it stuck: a killed step counts as done.
#pragma once

#include <functional>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class RateUsScaleAnimation;
class StarView;

class RateUsView final : public engine::Component {
public:
    static constexpr float PanelSeconds = 0.3f;
    static constexpr float PanelDelay = 0.2f;

    using Submitted = std::function<void(int starCount)>;
    using Closed = std::function<void()>;

    engine::Ref<RateUsScaleAnimation> _okButtonAnimation;
    engine::Ref<RateUsScaleAnimation> _closeButtonAnimation;
    std::vector<engine::Ref<StarView>> _starViews;  // left to right
    engine::Ref<engine::Transform> _viewHolder;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    // While up it takes the keyboard from the game (engine::Keyboard::Block).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show(Submitted submitted, Closed closed);

    void OnStarClicked(int index);
    int currentStarIndex() const { return _currentStarIndex; }
    bool fillFinished() const { return _fillFinished; }
    bool IsClosing() const { return _closing; }
    // Shown, fully scaled in and not closing: what a player can tap now.
    bool IsOpen() const;
    // The views shown now, oldest first (no allocation while at most a few are open).
    static const std::vector<RateUsView*>& Showing();
    engine::Button* okButton() const;
    // The close button (the one under the close animation), or null.
    engine::Button* closeButton() const;

private:
    void Fill(int starIndex, int endIndex);
    void OnOkButtonClicked();
    void OnCloseClicked();
    void Close();
    void FinishClose();

    Submitted _rateUsSubmitted;
    Closed _rateClosed;
    engine::Ref<engine::Button> _okButton;
    int _currentStarIndex = 0;
    bool _fillFinished = false;
    bool _closing = false;
    bool _closed = false;
    bool _shown = false;
    engine::TweenHandle _panelTween;
    engine::Subscriptions _subscriptions;
};

}  // namespace game
