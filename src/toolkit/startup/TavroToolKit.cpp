#include "toolkit/startup/TavroToolKit.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "platform/object/World.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/SdkBackends.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/ads/AdUnitLoader.h"
#include "toolkit/ads/OfflineAdBackends.h"
#include "toolkit/analytics/AnalyticsImplementationFactory.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/GameStatistic.h"
#include "toolkit/analytics/Trackers.h"
#include "toolkit/consent/ConsentFlow.h"
#include "toolkit/loading/LoadingScreen.h"
#include "toolkit/pacing/AdsLimiter.h"
#include "toolkit/rateus/PushNotificationManager.h"
#include "toolkit/rateus/RateUs.h"
#include "toolkit/rateus/RateUsManager.h"
#include "toolkit/remoteconfig/RemoteConfigBackends.h"
#include "toolkit/remoteconfig/RemoteConfigFactory.h"
#include "toolkit/remoteconfig/RemoteConfigManager.h"
#include "toolkit/remoteconfig/RemoteConfigValues.h"
#include "toolkit/settings/AnalyticsSettings.h"
#include "toolkit/settings/SDKSettings.h"
#include "toolkit/startup/ApplicationStatus.h"
#include "toolkit/startup/DebugConsoleHandler.h"
#include "toolkit/startup/ImplementationsFactory.h"

namespace game {

TavroToolKit& TavroToolKit::Instance() {
    // Lives for the process, like the SDKs it starts; never destroyed.
    static TavroToolKit* instance = [] {
        auto* toolkit = new TavroToolKit(engine::SdkBackends::Main());
        // Set only on the shared instance, so a toolkit built directly on other back-ends never
        // has them reconfigured by Initilize.
        toolkit->_followsApplication = true;
        return toolkit;
    }();
    return *instance;
}

TavroToolKit::TavroToolKit(engine::SdkBackends& backends)
    : _backends(backends), _adUnits(std::make_unique<AdUnitLoader>(backends.ads, &_routines)) {
    // Process-wide: trackers reach the back-ends of the toolkit built last.
    TrackerBackends::Use(&backends);
}

TavroToolKit::~TavroToolKit() {
    // The pump uses this object each frame, so it must leave the world's scheduler before the
    // members go.
    if (_pumping && _pumpScheduler) _pumpScheduler->Stop(_pumpHandle);
    // The start-up and the managers' routines hold pointers to members, so they end before those
    // members are destroyed.
    _routines.StopAll();
    // Cleared only if it still points here; a toolkit built later may have put its own back-ends
    // in place.
    if (&TrackerBackends::Current() == &_backends) TrackerBackends::Use(nullptr);
    if (RemoteConfigValues::Manager() == _remoteConfigManager.get()) RemoteConfigValues::SetManager(nullptr);
}

// Stops at the first check that is not ready. An empty list, as before the managers step has
// filled it, gives true.
bool TavroToolKit::IsAllSdkReady() const {
    for (const IReadyCheck* check : _readyChecks) {
        if (!check->IsReady()) return false;
    }
    return true;
}

// May be called again: the pump is attached anew if its world has gone, while the start-up itself
// begins only once.
void TavroToolKit::Initilize() {
    if (!_pumping) {
        // A new run in the same process (the in-process app tests) may use another data directory.
        if (_followsApplication && _backends.DataDir() != engine::Application::persistentDataPath()) {
            _backends.Configure(engine::Application::persistentDataPath(), nullptr);
        }
        _pumpScheduler = &engine::World::Current().coroutines();
        _pumpHandle = _pumpScheduler->Start(Pump(), this);
    }
    if (_wasInitialized || _starting) return;
    _starting = true;
    // Started on the toolkit's own scheduler, not the world's, so a start-up that is still waiting
    // survives a change of world and goes on under the next pump.
    _routines.Start(StartUp(), this);
}

engine::Task TavroToolKit::Pump() {
    // Cleared when the world's scheduler ends this routine (its frame is destroyed).
    struct Flag {
        bool& flag;
        explicit Flag(bool& f) : flag(f) { flag = true; }
        // Runs when the frame is destroyed too, not only on a normal exit, which this endless loop
        // does not have. Initilize relies on it to see that a new pump is needed.
        ~Flag() { flag = false; }
    } pumping(_pumping);
    for (;;) {
        _routines.Tick();
        _backends.Tick(engine::Time::unscaledTime());
        co_await engine::NextFrame{};
    }
}

void TavroToolKit::MarkInitialized() {
    _wasInitialized = true;
    Initialized.Raise();
}

// Takes a plain callable, so a co_await cannot go inside a step and the waits in StartUp stand
// outside. Only exceptions derived from std::exception are caught.
template <class F>
bool TavroToolKit::Step(const char* name, F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        spdlog::error("[TavroToolKit] start-up step '{}' failed: {}; what depends on it is skipped", name, e.what());
        return false;
    }
}

engine::Task TavroToolKit::StartUp() {
    Step("GameStatistic", [&] { _gameStatistic = std::make_unique<GameStatistic>(); });
    Step("SDK adapters",
         [&] { _sdksToInit = ImplementationsFactory::CreateSDKinits(_backends, &_routines, _adUnits.get()); });

    // The order counts: managers take raw pointers to objects made earlier, such as the ad manager
    // to the limiter. If one constructor throws, those after it stay null and the ready list stays
    // empty.
    Step("managers", [&] {
        _rateUsManager =
            std::make_unique<RateUsManager>(SDKSettings::Instance().rateUsSettings(), _gameStatistic.get());
        _nativeRateUs = std::make_unique<NativeRateUs>(std::make_unique<NoInternetRateUs>());
        RemoteConfigFactory factory(&_backends.remoteConfig);
        _remoteConfigManager =
            std::make_unique<RemoteConfigManager>(std::make_unique<NoInternetRemoteConfig>(), factory, &_routines);
        RemoteConfigValues::SetManager(_remoteConfigManager.get());
        _adsLimiter = std::make_unique<AdsLimiter>();
        _adManager = std::make_unique<AdManager>(
            std::make_shared<NoInternetInterstitial>(), std::make_shared<NoInternetRewarded>(), _adsLimiter.get(),
            std::make_shared<NoInternetBanner>(), std::make_shared<NoInternetAppOpen>(), _gameStatistic.get(),
            &_backends.ads, &_routines);
        _analyticsManager = std::make_unique<AnalyticsManager>(_gameStatistic.get(),
                                                               AnalyticsTrackersHolder::NoInternetTrackersHolder());
        _pushNotificationManager = std::make_unique<PushNotificationManager>();
        // Non-owning pointers, filled last so that the list never holds a manager that was not
        // made.
        _readyChecks = {_adManager.get(), _analyticsManager.get(), _pushNotificationManager.get(), _nativeRateUs.get()};
    });
    // The cold-start loading screen: made once the ad manager that decides its wait is there
    // (nothing is drawn between the start of this routine and here).
    Step("cold loading screen", [&] {
        // Copied into the callback by value. It is null if the managers step failed, and the
        // callback then answers false.
        AdManager* ads = _adManager.get();
        // Offline no ad can come: the screen takes its short wait.
        LoadingScreen::ShowCold(
            [ads] { return ads && ApplicationStatus::IsInternetReachable() && ads->IsColdAppOpenAdAvailable(); });
    });
    DebugConsoleHandler::Init();

    // Offline, the game is told now and does not wait for consent or the SDKs. Initialized is
    // raised again at the end, so a listener can be called twice in one start-up.
    if (!ApplicationStatus::IsInternetReachable()) MarkInitialized();

    // No SDK hears anything before the player has answered the consent question.
    Step("consent", [&] {
        _consentFlow = std::make_unique<ConsentFlow>(_backends);
        if (!_consentFlow->IsSettled()) _consentFlow->Ask();
    });
    // While the flow is unsettled this gives up one frame at a time, so the SDK loop below is not
    // reached.
    while (_consentFlow && !_consentFlow->IsSettled()) {
        // A view that went with its world (a new run in the same process) asks again in the new one.
        if (!_consentFlow->IsAsking()) _consentFlow->Ask();
        co_await engine::NextFrame{};
    }

    // One at a time: each adapter finishes before the next begins. If the adapters step failed,
    // the list is empty and the loop does nothing.
    for (const auto& sdk : _sdksToInit) {
        co_await sdk->InitializeAsync();
        if (sdk->Failed()) {
            spdlog::error("[TavroToolKit] start-up step '{}' failed: {}; the other SDKs start without it", sdk->Name(),
                          sdk->Failure());
        } else {
            sdk->DebugInitilize();
        }
    }

    std::shared_ptr<IAllAdRoles> interstitial, rewarded, banner, appOpen;
    // All or nothing: if the app-open back-end throws, the three made before it are not installed
    // either.
    const bool adsChosen = Step("ad back-ends", [&] {
        interstitial = ImplementationsFactory::CreateInterstitialImplementation(nullptr, _backends, _adUnits.get());
        // The interstitial is handed on as candidate here and for the banner, so one object serves
        // three roles. App-open gets nullptr and therefore an object of its own.
        rewarded = ImplementationsFactory::CreateRewardedImplementation(interstitial, _backends, _adUnits.get());
        banner = ImplementationsFactory::CreateBannerImplementation(interstitial, _backends, _adUnits.get());
        appOpen = ImplementationsFactory::CreateAppOpenAdImplementation(nullptr, _backends, _adUnits.get());
    });
    if (_remoteConfigManager) {
        Step("remote configuration", [&] {
            // Started as a separate routine, so the start-up goes on without waiting for the
            // remote values.
            _routines.Start(_remoteConfigManager->SetImplementationAndInitAsync(
                                ImplementationsFactory::CreateRemoteConfigImplementation(_backends, &_routines)),
                            _remoteConfigManager.get());
        });
    }
    if (_analyticsManager) {
        Step("analytics trackers", [&] {
            _analyticsManager->SetTrackers(
                AnalyticsImplementationFactory::CreateTrackersList(AnalyticsSettings::Instance()));
        });
    }
    if (_nativeRateUs) {
        Step("rate-us",
             [&] { _nativeRateUs->SetImplementation(ImplementationsFactory::CreateRateUsImplementation()); });
    }
    // Otherwise the ad manager keeps the NoInternet objects it was built with.
    if (adsChosen && _adManager) {
        Step("ads", [&] {
            _adManager->SetImplementation(interstitial, rewarded, banner, appOpen, appOpen->TypeName());
            // Comes after the swap, because until then the manager holds the NoInternet banner.
            _adManager->ShowBanner();
        });
    }
    _wasInitialized = true;
    if (_pushNotificationManager) _pushNotificationManager->Init();
    // Set before the event is raised, so a listener already sees the start-up as finished.
    _startUpFinished = true;
    MarkInitialized();
    // Last, because the steps above read these settings.
    SDKSettings::Release();
    AnalyticsSettings::Release();
}

}  // namespace game
