// AnimatedView: the base of every animated UI panel. Show() activates the view and fires the
// animator's show trigger; Hide() fires the hide trigger. The ShowState / HideState hooks on the
// animator's object report the four moments (show begin and end, hide begin and end), which the
// view raises as events, each followed by its one-shot callback. From the start of a show or
// hide until its end the view blocks UI touches (UiEventSystem).
//
//     view.SetShowEndCallback([](AnimatedView&) { ... });   // once, then cleared
//     view.Hide([](AnimatedView& v) { ... });               // after the hide has ended
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Canvas.h"

namespace game::ui {

class ShowState;
class HideState;
class AnimatedView;

// The opaque data a view is given; empty when there is none.
using ViewPayload = std::any;
using ViewCallback = std::function<void(AnimatedView&)>;

class AnimatedView : public engine::Component {
public:
    engine::Event<AnimatedView&> OnShowBegin;
    engine::Event<AnimatedView&> OnShowEnd;
    engine::Event<AnimatedView&> OnHideBegin;
    engine::Event<AnimatedView&> OnHideEnd;

    // Set in the template, or taken from the view's own object in Initialize.
    engine::Ref<engine::Canvas> mainCanvas;

    ~AnimatedView() override;
    void Fields(engine::FieldVisitor& v) override { v.Field("mainCanvas", mainCanvas); }

    // Trigger names of the show and hide animations.
    virtual std::string ShowKey() const = 0;
    virtual std::string HideKey() const = 0;

    // Activates the object, subscribes the state hooks, enables the animator, blocks touches
    // and fires the show trigger.
    virtual void Show();
    // Blocks touches and fires the hide trigger.
    virtual void Hide();
    // Adds `callback` after the current hide-end callback, then Hide().
    void Hide(ViewCallback callback);
    // Ends the view now: raises OnHideBegin (the hide-begin callback is kept), then the hide end.
    void HideImmediately();

    // Stores the payload, then OnDataSet(payload).
    virtual void SetData(ViewPayload payload);
    // Deactivates the object, takes the animator (disabled until Show) and the canvas.
    virtual void Initialize();
    // Unsubscribes the state hooks.
    virtual void Deinitialize();

    // Each replaces the one-shot callback of its moment.
    void SetShowBeginCallback(ViewCallback callback) { _showBeginCallback = std::move(callback); }
    void SetShowEndCallback(ViewCallback callback) { _showEndCallback = std::move(callback); }
    void SetHideBeginCallback(ViewCallback callback) { _hideBeginCallback = std::move(callback); }
    void SetHideEndCallback(ViewCallback callback) { _hideEndCallback = std::move(callback); }

    // Fires any trigger on the view's animator.
    void SetTrigger(std::string_view name);

    const ViewPayload& data() const { return _data; }
    engine::Animator* mainAnimator() const { return _mainAnimator.Get(); }
    bool isShowEnded() const { return _isShowEnded; }

    void OnDestroy() override;

protected:
    virtual void OnDataSet(const ViewPayload& payload) = 0;

    // The four moments, driven by the hooks.
    void BeginShow();
    void EndShow();
    void BeginHide();
    void EndHide();

private:
    void SubscribeHooks();
    void UnsubscribeHooks();
    // Each phase (show, hide) blocks touches at most once, so repeated calls cannot leave a
    // block behind.
    void Block(bool& flag);
    void Unblock(bool& flag);
    // Calls and clears a one-shot callback (cleared first, so it may set a new one).
    void RunOnce(ViewCallback& callback);

    engine::Ref<engine::Animator> _mainAnimator;
    std::vector<engine::Ref<ShowState>> _showStates;
    std::vector<engine::Ref<HideState>> _hideStates;
    engine::Subscriptions _hookSubscriptions;
    ViewCallback _showBeginCallback;
    ViewCallback _showEndCallback;
    ViewCallback _hideBeginCallback;
    ViewCallback _hideEndCallback;
    bool _isShowEnded = false;
    bool _showBlock = false;
    bool _hideBlock = false;
    ViewPayload _data;
};

}  // namespace game::ui
