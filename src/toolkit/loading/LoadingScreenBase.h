// LoadingScreenBase: what both of the toolkit's loading screens share. The screen lives in the
// persistent scene (it survives level loads) and keeps its own timing in Update, on real time:
// the game loop's kill of every tween never reaches it. It turns its spinner every frame, waits
// its close time and then closes. "AppOpenLoaded" stops the wait while a cold-start app-open ad
// may still be shown; "AppOpenHidden" closes it at once.
//
// A screen never waits on an ad that is not there: once an app-open ad has been asked for
// ("AppOpenRequest"), a frame that passes with no app-open ad on screen closes it (an offline
// back-end that shows nothing), and so does "AppOpenFailed" (a failed display). A wait stopped by
// "AppOpenLoaded" goes on when no one asks for the ad within a frame (a second load, or one that
// came before the real back-ends).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "toolkit/events/EventsObserver.h"

namespace engine {
class Transform;
}

namespace game {

class LoadingScreenBase : public engine::Component {
public:
    // The spinner's turn per frame, in degrees about the screen axis.
    static constexpr float SpinDegreesPerFrame = -0.5f;
    // Canvas order: above the game's screens, below the full-screen ad it waits for.
    static constexpr int SortingOrder = 29000;

    engine::Ref<engine::Transform> _loadingBar;

    // `waitSeconds` from the first frame on; `coldAppOpenAvailable` tells whether the cold-start
    // app-open ad may still come (empty: never).
    void Begin(float waitSeconds, std::function<bool()> coldAppOpenAvailable);

    bool IsClosed() const { return _closed; }
    // Whether any loading screen is up (begun and not yet closed).
    static bool AnyOpen() { return _openCount > 0; }
    bool IsWaiting() const { return _waiting; }
    float WaitLeft() const { return _waitLeft; }

    void Update() override;
    void OnDestroy() override;

    void OnAppOpenLoaded(const EventPayload& data);
    void OnAppOpenRequest(const EventPayload& data);
    void OnAppOpenShown(const EventPayload& data);
    void OnAppOpenFailed(const EventPayload& data);
    void OnAppOpenHidden(const EventPayload& data);

protected:
    // Ends the screen; `afterAd` when an app-open ad has been watched.
    virtual void Close(bool afterAd) = 0;
    void CloseOnce(bool afterAd);
    void WatchForAd();

private:
    void Unsubscribe();

    std::function<bool()> _coldAppOpenAvailable;
    float _waitLeft = 0.f;
    bool _waiting = false;
    bool _subscribed = false;
    bool _closed = false;
    bool _adShowing = false;
    int64_t _watchFrom = -1;  // frame from which an app-open ad is expected on screen
    int64_t _pausedAt = -1;   // frame in which "AppOpenLoaded" stopped the wait
    bool _counted = false;
    static inline int _openCount = 0;
};

}  // namespace game
