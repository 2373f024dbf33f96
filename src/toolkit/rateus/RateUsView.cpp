/*
 * Runs the star prompt as a chain of tweens in which the end callback of one step starts the next.
 * A tap enters Fill, which goes on from one star's callback to the next until it reaches the
 * tapped star; _fillFinished stays false meanwhile, so two walks never overlap. Both buttons lead
 * through Close to FinishClose, with _closing and _closed letting each stage run once. Tween
 * callbacks reach their object through a Ref, so they do nothing once it is gone.
 */
#include "toolkit/rateus/RateUsView.h"

#include <vector>

#include "platform/input/Keyboard.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "toolkit/rateus/RateUsScaleAnimation.h"
#include "toolkit/rateus/StarView.h"

namespace game {

namespace {

// Built on first use. The reserve lets 8 views be added before push_back has to allocate. The
// entries are bare pointers, so OnDestroy must take each view out again.
std::vector<RateUsView*>& ShowingRateUsViews() {
    static std::vector<RateUsView*> views = [] {
        std::vector<RateUsView*> v;
        v.reserve(8);
        return v;
    }();
    return views;
}

}  // namespace

// Hands out the live list, not a copy: showing or destroying a view while looping over it would
// upset the loop.
const std::vector<RateUsView*>& RateUsView::Showing() { return ShowingRateUsViews(); }

// A view without a panel has nothing to scale in and counts as open as soon as it is shown. With a
// panel at 0.6 the answer is still false.
bool RateUsView::IsOpen() const {
    const engine::Transform* holder = _viewHolder.Get();
    return _shown && !_closing && (!holder || holder->localScale().x >= 1.f);
}

void RateUsView::Fields(engine::FieldVisitor& v) {
    v.Field("_okButtonAnimation", _okButtonAnimation);
    v.Field("_closeButtonAnimation", _closeButtonAnimation);
    v.Field("_starViews", _starViews);
    v.Field("_viewHolder", _viewHolder);
}

void RateUsView::Awake() {
    // Listens for the end of the press animation, not for the click, so the button finishes its
    // pop before the prompt reacts.
    if (RateUsScaleAnimation* ok = _okButtonAnimation.Get()) {
        _okButton = ok->gameObject().GetComponent<engine::Button>();
        _subscriptions += ok->AnimationComplete.Subscribe([this] { OnOkButtonClicked(); });
    }
    if (RateUsScaleAnimation* close = _closeButtonAnimation.Get()) {
        _subscriptions += close->AnimationComplete.Subscribe([this] { OnCloseClicked(); });
    }
    engine::DontDestroyOnLoad(&gameObject());
    gameObject().SetActive(false);
}

void RateUsView::OnEnable() { engine::Keyboard::Block(this); }

void RateUsView::OnDisable() { engine::Keyboard::Unblock(this); }

void RateUsView::OnDestroy() {
    engine::Keyboard::Unblock(this);
    auto& showing = ShowingRateUsViews();
    std::erase(showing, this);
    _subscriptions.Clear();
    // The panel tween is not killed here (a kill of the scale-out closes the view, again): it
    // targets the panel, so it ends silently with it.
}

engine::Button* RateUsView::okButton() const { return _okButton.Get(); }

engine::Button* RateUsView::closeButton() const {
    RateUsScaleAnimation* close = _closeButtonAnimation.Get();
    return close ? close->gameObject().GetComponent<engine::Button>() : nullptr;
}

void RateUsView::Show(Submitted submitted, Closed closed) {
    gameObject().SetActive(true);
    if (!_shown) ShowingRateUsViews().push_back(this);
    _shown = true;
    // _currentStarIndex starts at 0, so an enabled OK would submit 1 star that nobody had tapped.
    if (engine::Button* ok = _okButton.Get()) ok->interactable = false;
    if (engine::Transform* holder = _viewHolder.Get()) {
        // Set before the tween because its delay comes first; otherwise the panel would stand
        // there at its old size for 0.2 s. It is fully open 0.5 s after Show (0.2 + 0.3).
        holder->SetLocalScale(engine::Vector3(0.f));
        engine::Ref<engine::Transform> target(holder);
        // A killed scale-in still leaves the panel at full size, never invisible but in the way.
        _panelTween = engine::Tweens::Scale(*holder, 1.f, PanelSeconds)
                          .SetDelay(PanelDelay)
                          .SetEase(engine::Ease::InOutQuad)
                          .SetUpdate(true)
                          .OnKill([target] {
                              if (engine::Transform* t = target.Get()) t->SetLocalScale(engine::Vector3(1.f));
                          });
    }
    _fillFinished = true;
    for (size_t i = 0; i < _starViews.size(); ++i) {
        StarView* star = _starViews[i].Get();
        if (!star) continue;
        // The place in _starViews decides the rating. A null entry keeps its slot, so the stars
        // after it keep their numbers.
        star->SetIndex(static_cast<int>(i));
        _subscriptions += star->RateClicked.Subscribe([this](int index) { OnStarClicked(index); });
    }
    _rateUsSubmitted = std::move(submitted);
    _rateClosed = std::move(closed);
}

void RateUsView::OnStarClicked(int index) {
    if (_closing) return;
    if (engine::Button* ok = _okButton.Get()) ok->interactable = true;
    if (!_fillFinished) return;  // a tap during a running fill changes nothing else
    // Cleared before the call, since Fill can finish at once (at a missing star) and set it back
    // to true; in the other order it would stay false and block later taps.
    _fillFinished = false;
    Fill(_currentStarIndex, index);
}

// Handles one star per call. From 0 to 3 with nothing filled, it plays PlayFilled on 0, 1 and 2,
// then PlayLastFilled on 3, and stores 3, which OK submits as 4. A later tap on 1 empties 3 and 2,
// then pops 1.
void RateUsView::Fill(int starIndex, int endIndex) {
    const int count = static_cast<int>(_starViews.size());
    StarView* star = starIndex >= 0 && starIndex < count ? _starViews[static_cast<size_t>(starIndex)].Get() : nullptr;
    engine::Ref<RateUsView> self(this);
    // A missing star ends the walk where it is: that index becomes the current one, and taps are
    // accepted again without waiting.
    if (starIndex == endIndex || !star) {
        _currentStarIndex = starIndex;
        auto done = [self] {
            if (RateUsView* view = self.Get()) view->_fillFinished = true;
        };
        if (star) {
            star->PlayLastFilled(done);
        } else {
            done();
        }
        return;
    }
    if (starIndex < endIndex) {
        // Filled stars are passed without a tween: going from 3 to 4, only star 4 animates.
        if (star->IsFilled()) {
            Fill(starIndex + 1, endIndex);
            return;
        }
        star->PlayFilled([self, starIndex, endIndex] {
            if (RateUsView* view = self.Get()) view->Fill(starIndex + 1, endIndex);
        });
        return;
    }
    star->PlayEmpty([self, starIndex, endIndex] {
        if (RateUsView* view = self.Get()) view->Fill(starIndex - 1, endIndex);
    });
}

void RateUsView::OnOkButtonClicked() {
    if (_closing) return;
    // The OK button is enabled only after a star was tapped, so this is 1 to 5.
    if (_rateUsSubmitted) _rateUsSubmitted(_currentStarIndex + 1);
    Close();
}

void RateUsView::OnCloseClicked() { Close(); }

void RateUsView::Close() {
    if (_closing) return;
    _closing = true;
    if (engine::Button* ok = _okButton.Get()) ok->interactable = false;
    if (engine::Button* close = closeButton()) close->interactable = false;
    engine::Transform* holder = _viewHolder.Get();
    if (!holder) {
        FinishClose();
        return;
    }
    // Has to come before the new tween: killing a running scale-in sets the panel to full size,
    // which would show as a jump once the scale-out had begun.
    _panelTween.Kill();
    engine::Ref<RateUsView> self(this);
    // Ends the view whether the scale-out completes or is killed.
    _panelTween = engine::Tweens::Scale(*holder, 0.f, PanelSeconds)
                      .SetDelay(PanelDelay)
                      .SetEase(engine::Ease::InOutQuad)
                      .SetUpdate(true)
                      .OnKill([self] {
                          if (RateUsView* view = self.Get()) view->FinishClose();
                      });
}

void RateUsView::FinishClose() {
    if (_closed) return;
    _closed = true;
    // Moved out before Destroy and called last, so the callback does not depend on the view's
    // members still being there.
    Closed closed = std::move(_rateClosed);
    engine::Destroy(&gameObject());
    if (closed) closed();
}

}  // namespace game
