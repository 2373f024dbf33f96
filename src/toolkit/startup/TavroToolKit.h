// TavroToolKit: the publisher toolkit's root. Initilize() starts it without the game waiting:
// managers come up on offline back-ends at once, the player is asked for consent when no answer
// is stored (no adapter runs before the answer), the vendor SDK adapters start one after the
// other, then the real back-ends are swapped in and Initialized is raised. An offline start
// raises Initialized at once as well, before any adapter runs. A step that fails is logged with
// its name and only what depends on it is skipped; Initialized is raised in every case.
//
// The toolkit's routines run on its own scheduler, which a pump routine on the world's scheduler
// ticks every frame together with the SDK back-ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Event.h"
#include "toolkit/startup/IReadyCheck.h"
#include "toolkit/startup/ISDKInit.h"

namespace engine {
struct SdkBackends;
class PreferenceStore;
}  // namespace engine

namespace game {

class AdManager;
class AdsLimiter;
class AnalyticsManager;
class ConsentFlow;
class GameStatistic;
class NativeRateUs;
class PushNotificationManager;
class RateUsManager;
class RemoteConfigManager;
class IAllAdRoles;
class AdUnitLoader;

class TavroToolKit {
public:
    // The process's toolkit, over the process's SDK back-ends.
    static TavroToolKit& Instance();

    explicit TavroToolKit(engine::SdkBackends& backends);
    ~TavroToolKit();
    TavroToolKit(const TavroToolKit&) = delete;
    TavroToolKit& operator=(const TavroToolKit&) = delete;

    // Starts the toolkit (once) and returns at its first wait. Also (re)starts the pump on the
    // current world, so a new world in the same process keeps the back-ends running.
    void Initilize();

    RemoteConfigManager* remoteConfigManager() const { return _remoteConfigManager.get(); }
    AdManager* adManager() const { return _adManager.get(); }
    AnalyticsManager* analyticsManager() const { return _analyticsManager.get(); }
    NativeRateUs* nativeRateUs() const { return _nativeRateUs.get(); }
    RateUsManager* rateUsManager() const { return _rateUsManager.get(); }
    GameStatistic* gameStatistic() const { return _gameStatistic.get(); }
    AdsLimiter* adsLimiter() const { return _adsLimiter.get(); }
    PushNotificationManager* pushNotificationManager() const { return _pushNotificationManager.get(); }
    // The player's consent and the view that asks for it; made before the SDK adapters run.
    ConsentFlow* consentFlow() const { return _consentFlow.get(); }
    const std::vector<std::unique_ptr<ISDKInit>>& sdksToInit() const { return _sdksToInit; }
    AdUnitLoader* adUnits() const { return _adUnits.get(); }

    bool wasInitialized() const { return _wasInitialized; }
    engine::Event<> Initialized;
    bool IsAllSdkReady() const;
    // The whole start-up has run (every step, including the SDK adapters).
    bool IsStartUpFinished() const { return _startUpFinished; }

    engine::CoroutineScheduler& Routines() { return _routines; }

private:
    engine::Task StartUp();
    engine::Task Pump();
    void MarkInitialized();
    // Runs one start-up step; an error is logged with the step's name and gives false.
    template <class F>
    bool Step(const char* name, F&& step);

    engine::SdkBackends& _backends;
    bool _followsApplication = false;      // the process's toolkit: back-ends follow the app's data directory
    engine::CoroutineScheduler _routines;  // first member: outlives the managers' routines
    engine::CoroutineScheduler* _pumpScheduler = nullptr;
    engine::CoroutineHandle _pumpHandle;
    bool _pumping = false;
    bool _starting = false;

    std::unique_ptr<AdUnitLoader> _adUnits;  // after _routines: its retries run there
    std::vector<std::unique_ptr<ISDKInit>> _sdksToInit;
    std::unique_ptr<GameStatistic> _gameStatistic;
    std::unique_ptr<RateUsManager> _rateUsManager;
    std::unique_ptr<NativeRateUs> _nativeRateUs;
    std::unique_ptr<RemoteConfigManager> _remoteConfigManager;
    std::unique_ptr<AdsLimiter> _adsLimiter;
    std::unique_ptr<AdManager> _adManager;
    std::unique_ptr<AnalyticsManager> _analyticsManager;
    std::unique_ptr<PushNotificationManager> _pushNotificationManager;
    std::unique_ptr<ConsentFlow> _consentFlow;
    std::vector<IReadyCheck*> _readyChecks;
    bool _wasInitialized = false;
    bool _startUpFinished = false;
};

}  // namespace game
