/*
 * Runs a loading screen's countdown and closes it once, whether the time runs out or an app-open
 * ad ends or fails. Begin arms the wait and joins the event bus; the event handlers set flags and
 * frame numbers or close at once, and Update acts on those frame numbers in a later frame.
 * CloseOnce is the shared exit and leaves the bus before it calls the subclass's Close. Begin has
 * to come first, since until then nothing counts down and no event is heard.
 */
#include "toolkit/loading/LoadingScreenBase.h"

#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/runtime/Time.h"
#include "toolkit/events/AdEventNames.h"

namespace game {

void LoadingScreenBase::Begin(float waitSeconds, std::function<bool()> coldAppOpenAvailable) {
    _coldAppOpenAvailable = std::move(coldAppOpenAvailable);
    _waitLeft = waitSeconds;
    _waiting = true;
    // A second Begin restarts the wait but must not raise the shared count again, or AnyOpen would
    // stay true after this screen has closed.
    if (!_counted) {
        _counted = true;
        ++_openCount;
    }
    if (_subscribed) return;
    _subscribed = true;
    auto& bus = EventsObserver::Instance();
    bus.SubscribeToEvent(AdEventNames::AppOpenLoaded, EventHandler::Of<&LoadingScreenBase::OnAppOpenLoaded>(this));
    bus.SubscribeToEvent(AdEventNames::AppOpenRequest, EventHandler::Of<&LoadingScreenBase::OnAppOpenRequest>(this));
    bus.SubscribeToEvent(AdEventNames::AppOpenShown, EventHandler::Of<&LoadingScreenBase::OnAppOpenShown>(this));
    bus.SubscribeToEvent(AdEventNames::AppOpenFailed, EventHandler::Of<&LoadingScreenBase::OnAppOpenFailed>(this));
    bus.SubscribeToEvent(AdEventNames::AppOpenHidden, EventHandler::Of<&LoadingScreenBase::OnAppOpenHidden>(this));
}

void LoadingScreenBase::Unsubscribe() {
    if (_counted) {
        _counted = false;
        --_openCount;
    }
    if (!_subscribed) return;
    _subscribed = false;
    auto& bus = EventsObserver::Instance();
    bus.UnsubscribeFromEvent(AdEventNames::AppOpenLoaded, EventHandler::Of<&LoadingScreenBase::OnAppOpenLoaded>(this));
    bus.UnsubscribeFromEvent(AdEventNames::AppOpenRequest,
                             EventHandler::Of<&LoadingScreenBase::OnAppOpenRequest>(this));
    bus.UnsubscribeFromEvent(AdEventNames::AppOpenShown, EventHandler::Of<&LoadingScreenBase::OnAppOpenShown>(this));
    bus.UnsubscribeFromEvent(AdEventNames::AppOpenFailed, EventHandler::Of<&LoadingScreenBase::OnAppOpenFailed>(this));
    bus.UnsubscribeFromEvent(AdEventNames::AppOpenHidden, EventHandler::Of<&LoadingScreenBase::OnAppOpenHidden>(this));
}

void LoadingScreenBase::OnDestroy() { Unsubscribe(); }

void LoadingScreenBase::Update() {
    if (engine::Transform* bar = _loadingBar.Get()) bar->Rotate({0.f, 0.f, SpinDegreesPerFrame});
    if (_closed) return;
    // The strict comparison gives the ad the rest of the request's frame: asked for in frame 100,
    // the screen closes in frame 101 at the earliest.
    if (_watchFrom >= 0 && !_adShowing && engine::Time::frameCount() > _watchFrom) {
        CloseOnce(false);  // asked for an ad that is not on screen
        return;
    }
    // Stopped for a loaded ad that nobody asked for (yet): the wait goes on.
    if (_pausedAt >= 0 && _watchFrom < 0 && !_adShowing && engine::Time::frameCount() > _pausedAt) {
        _pausedAt = -1;
        _waiting = true;
    }
    if (!_waiting) return;
    _waitLeft -= engine::Time::unscaledDeltaTime();
    if (_waitLeft <= 0.f) CloseOnce(false);
}

void LoadingScreenBase::WatchForAd() {
    // Keeps the first request's frame, so repeated requests do not put off the check in Update.
    if (_watchFrom < 0) _watchFrom = engine::Time::frameCount();
}

void LoadingScreenBase::OnAppOpenLoaded(const EventPayload&) {
    if (_closed || !_coldAppOpenAvailable || !_coldAppOpenAvailable()) return;
    // _waitLeft is left as it is, so a wait stopped with 6 s to go resumes with 6 s.
    _waiting = false;
    _pausedAt = engine::Time::frameCount();
}

void LoadingScreenBase::OnAppOpenRequest(const EventPayload&) {
    if (!_closed) WatchForAd();
}

void LoadingScreenBase::OnAppOpenShown(const EventPayload&) {
    _adShowing = true;
    _waiting = false;
}

void LoadingScreenBase::OnAppOpenFailed(const EventPayload&) { CloseOnce(false); }

void LoadingScreenBase::OnAppOpenHidden(const EventPayload&) {
    _adShowing = false;
    CloseOnce(true);
}

void LoadingScreenBase::CloseOnce(bool afterAd) {
    if (_closed) return;
    // Set before Close runs, so a call that comes back here meanwhile does nothing.
    _closed = true;
    _waiting = false;
    Unsubscribe();
    Close(afterAd);
}

}  // namespace game
