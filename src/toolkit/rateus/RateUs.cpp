/*
 * Passes a request for a store review from the event bus to whichever back-end is set.
 * NativeRateUs owns the back-end and listens from construction to destruction; GooglePlayRateUs
 * answers by opening a web page and reports an empty or refused link to the log, so callers get no
 * sign of a failure.
 */
#include "toolkit/rateus/RateUs.h"

#include <spdlog/spdlog.h>

#include "platform/runtime/Application.h"
#include "toolkit/events/EventsNameCreator.h"
#include "toolkit/startup/TavroGamesLoger.h"

namespace game {

namespace {
std::string RequestNativeShowEventName() { return EventsNameCreator::GetName(RateUsEnum::RequestNativeShow); }
}  // namespace

void GooglePlayRateUs::ShowRateUS() {
    if (_storePageUrl.empty()) {
        TavroGamesLoger::DebugError("[GooglePlayRateUs] Failed to show rate us dialog with error: NoStorePage");
        return;
    }
    spdlog::info("GooglePlayRateUs: opening the store page for a review");
    if (!engine::Application::OpenURL(_storePageUrl)) {
        TavroGamesLoger::DebugError("[GooglePlayRateUs] Failed to send review with error: OpenUrlRefused");
    }
}

NativeRateUs::NativeRateUs(std::unique_ptr<IRateUs> implementation) : _rateUsImplementation(std::move(implementation)) {
    EventsObserver::Instance().SubscribeToEvent(RequestNativeShowEventName(),
                                                EventHandler::Of<&NativeRateUs::OnRequestNativeShow>(this));
}

NativeRateUs::~NativeRateUs() {
    EventsObserver::Instance().UnsubscribeFromEvent(RequestNativeShowEventName(),
                                                    EventHandler::Of<&NativeRateUs::OnRequestNativeShow>(this));
}

// Destroys the previous back-end and marks the front ready; the back-end given to the constructor
// does not make it ready.
void NativeRateUs::SetImplementation(std::unique_ptr<IRateUs> rateUs) {
    _rateUsImplementation = std::move(rateUs);
    _isReady = true;
}

void NativeRateUs::ShowNativeRateUs() {
    // A null back-end drops the request.
    if (_rateUsImplementation) _rateUsImplementation->ShowRateUS();
}

}  // namespace game
