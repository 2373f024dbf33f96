/*
 * Adds an offset to the engine's unscaled time, so results never decrease across engine clock
 * restarts.
 */
#include "toolkit/startup/ToolkitClock.h"

#include "platform/runtime/Time.h"

namespace game {

namespace {

double g_toolkitClockOffset = 0.0;
double g_toolkitClockLast = 0.0;

}  // namespace

double ToolkitClock::Now() {
    const double engineTime = engine::Time::unscaledTime();
    // If the engine clock drops from 50 to 0, the offset becomes 50 and Now() gives 50 again.
    if (engineTime + g_toolkitClockOffset < g_toolkitClockLast) g_toolkitClockOffset = g_toolkitClockLast - engineTime;
    g_toolkitClockLast = engineTime + g_toolkitClockOffset;
    return g_toolkitClockLast;
}

engine::WaitUntil ToolkitClock::Wait(double seconds) {
    const double until = Now() + seconds;
    return engine::WaitUntil{[until] { return Now() >= until - 1e-6; }};
}

}  // namespace game
