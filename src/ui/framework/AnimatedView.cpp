// AnimatedView: show and hide through the animator's state hooks, the four moments with their
// events and one-shot callbacks, and the touch blocking around them (see AnimatedView.h).
#include "ui/framework/AnimatedView.h"

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "ui/framework/UiEventSystem.h"
#include "ui/framework/ViewStateHooks.h"

namespace game::ui {

// Runs a view's show and hide by setting animator triggers and waiting for the state hooks to
// report back. Show subscribes the hooks and blocks touches; the hooks then call BeginShow and
// EndShow, and after a Hide BeginHide and EndHide, which raise the events and run the one-shot
// callbacks. EndHide drops the hooks and deactivates the object, so the next Show has to subscribe
// them again. When no animator or hook could report an end, Show and Hide run both moments
// themselves before returning. _showBlock and _hideBlock record which phase holds a touch block.
AnimatedView::~AnimatedView() { UiEventSystem::Release(this); }

void AnimatedView::Show() {
    // Views shown without the manager may skip Initialize; they still animate.
    if (!_mainAnimator) _mainAnimator = GetComponent<engine::Animator>();
    gameObject().SetActive(true);
    SubscribeHooks();
    engine::Animator* animator = _mainAnimator.Get();
    if (animator) animator->SetEnabled(true);
    Block(_showBlock);
    if (!animator || _showStates.empty()) {
        // Nothing would ever end the show, and touches would stay blocked.
        spdlog::error("AnimatedView '{}': {}; its show ends at once", gameObject().name(),
                      animator ? "the animator has no ShowState hook" : "no Animator on the view");
        BeginShow();
        EndShow();
        return;
    }
    // A hide trigger still set from earlier could otherwise fire beside the show trigger.
    animator->ResetTrigger(HideKey());
    animator->SetTrigger(ShowKey());
}

void AnimatedView::Hide() {
    // A second Hide while hiding changes nothing: the running hide ends once, with every callback.
    if (_hideBlock) return;
    // A hide begun in the middle of a show puts this view in the blocker list twice, once per
    // flag; EndHide clears both flags and so removes both entries.
    Block(_hideBlock);
    engine::Animator* animator = _mainAnimator.Get();
    // _hideStates is filled by Show and emptied by EndHide, so hiding a view that was not shown
    // first also takes this branch.
    if (!animator || !animator->isActiveAndEnabled() || _hideStates.empty()) {
        spdlog::error("AnimatedView '{}': {}; its hide ends at once", gameObject().name(),
                      animator ? "the animator is not running or has no HideState hook" : "no Animator on the view");
        BeginHide();
        EndHide();
        return;
    }
    animator->ResetTrigger(ShowKey());
    animator->SetTrigger(HideKey());
}

void AnimatedView::Hide(ViewCallback callback) {
    // The callback is stored before Hide() runs, because Hide may end at once and call it. Hide(A)
    // and then Hide(B) during one animation build a chain that calls A, then B, at the single hide
    // end.
    if (callback) {
        if (_hideEndCallback) {
            _hideEndCallback = [first = std::move(_hideEndCallback), second = std::move(callback)](AnimatedView& view) {
                first(view);
                second(view);
            };
        } else {
            _hideEndCallback = std::move(callback);
        }
    }
    Hide();
}

void AnimatedView::HideImmediately() {
    OnHideBegin.Raise(*this);
    EndHide();
}

void AnimatedView::SetData(ViewPayload payload) {
    // OnDataSet receives a reference to the stored payload, so pointers taken into it stay valid
    // only until the next SetData.
    _data = std::move(payload);
    OnDataSet(_data);
}

void AnimatedView::Initialize() {
    gameObject().SetActive(false);
    _mainAnimator = GetComponent<engine::Animator>();
    if (engine::Animator* animator = _mainAnimator.Get()) animator->SetEnabled(false);
    // Canvases here are screen-space overlays; the UI camera only matters to the 3D camera stack.
    if (!mainCanvas) mainCanvas = GetComponent<engine::Canvas>();
}

void AnimatedView::Deinitialize() { UnsubscribeHooks(); }

void AnimatedView::SetTrigger(std::string_view name) {
    if (engine::Animator* animator = _mainAnimator.Get()) animator->SetTrigger(name);
}

void AnimatedView::OnDestroy() {
    UnsubscribeHooks();
    // Release drops this view's blocker entries in one go; the flags are cleared to match, so a
    // late Unblock does nothing.
    _showBlock = _hideBlock = false;
    UiEventSystem::Release(this);
}

void AnimatedView::BeginShow() {
    _isShowEnded = false;
    OnShowBegin.Raise(*this);
    RunOnce(_showBeginCallback);
}

void AnimatedView::EndShow() {
    // With several ShowState hooks, only the first exit after a BeginShow raises the event.
    if (_isShowEnded) return;
    _isShowEnded = true;
    Unblock(_showBlock);
    OnShowEnd.Raise(*this);
    RunOnce(_showEndCallback);
}

void AnimatedView::BeginHide() {
    OnHideBegin.Raise(*this);
    RunOnce(_hideBeginCallback);
}

void AnimatedView::EndHide() {
    // Also a show that never ended (hidden at once mid-show) stops blocking here.
    Unblock(_showBlock);
    Unblock(_hideBlock);
    UnsubscribeHooks();
    gameObject().SetActive(false);
    // Listeners run before the one-shot callback. For a managed screen this means UiScreenManager
    // has already dropped it and requested its destruction when the callback runs.
    OnHideEnd.Raise(*this);
    RunOnce(_hideEndCallback);
}

void AnimatedView::SubscribeHooks() {
    // Makes repeated Show calls harmless: otherwise each hook would report to this view once per
    // Show.
    UnsubscribeHooks();
    engine::Animator* animator = _mainAnimator.Get();
    if (!animator) return;
    std::vector<ShowState*> shows;
    animator->gameObject().GetComponents(shows);
    for (ShowState* hook : shows) {
        hook->SetAnimator(animator);
        _hookSubscriptions += hook->OnStateEntered.Subscribe([this] { BeginShow(); });
        _hookSubscriptions += hook->OnStateExited.Subscribe([this] { EndShow(); });
        _showStates.emplace_back(hook);
    }
    std::vector<HideState*> hides;
    animator->gameObject().GetComponents(hides);
    for (HideState* hook : hides) {
        hook->SetAnimator(animator);
        _hookSubscriptions += hook->OnHideBegin.Subscribe([this] { BeginHide(); });
        _hookSubscriptions += hook->OnHideEnd.Subscribe([this] { EndHide(); });
        _hideStates.emplace_back(hook);
    }
}

void AnimatedView::UnsubscribeHooks() {
    _hookSubscriptions.Clear();
    _showStates.clear();
    _hideStates.clear();
}

void AnimatedView::Block(bool& flag) {
    if (flag) return;
    flag = true;
    UiEventSystem::SetActive(false, this);
}

void AnimatedView::Unblock(bool& flag) {
    if (!flag) return;
    flag = false;
    UiEventSystem::SetActive(true, this);
}

void AnimatedView::RunOnce(ViewCallback& callback) {
    if (!callback) return;
    ViewCallback call = std::move(callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    callback = nullptr;
    call(*this);
}

}  // namespace game::ui
