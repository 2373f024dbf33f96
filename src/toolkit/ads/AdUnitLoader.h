// AdUnitLoader: asks the mediation SDK for the next ad of each unit, once. A unit that is loading,
// has an ad ready or waits for a retry is not asked again, however many back-ends or events want
// it reloaded. A failed load is retried after a back-off that doubles from FirstRetrySeconds up
// to MaxRetrySeconds and starts over once an ad loads. Retries wait on the given scheduler
// (real time); without one a failed unit waits for the next Load.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Event.h"
#include "platform/sdk/ads/AdMediation.h"

namespace game {

class AdUnitLoader {
public:
    static constexpr double FirstRetrySeconds = 2.0;
    static constexpr double MaxRetrySeconds = 64.0;

    AdUnitLoader(engine::AdMediation& mediation, engine::CoroutineScheduler* scheduler);
    ~AdUnitLoader();
    AdUnitLoader(const AdUnitLoader&) = delete;
    AdUnitLoader& operator=(const AdUnitLoader&) = delete;

    void Load(engine::AdFormat format, const std::string& unit);

    bool IsLoading(engine::AdFormat format, const std::string& unit) const;
    // Failed loads in a row (0 after a fill).
    int Failures(engine::AdFormat format, const std::string& unit) const;
    // The wait before the next retry after `failures` failed loads in a row.
    static double RetryDelay(int failures);

private:
    struct UnitState {
        bool loading = false;
        bool retryWaiting = false;
        int failures = 0;
    };
    using Key = std::pair<int, std::string>;

    void OnLoaded(engine::AdFormat format, const std::string& unit);
    void OnLoadFailed(engine::AdFormat format, const std::string& unit);
    engine::Task RetryLater(engine::AdFormat format, std::string unit, double seconds);
    const UnitState* Find(engine::AdFormat format, const std::string& unit) const;

    engine::AdMediation& _mediation;
    engine::CoroutineScheduler* _scheduler;
    std::map<Key, UnitState> _units;
    engine::Subscriptions _callbacks;
};

}  // namespace game
