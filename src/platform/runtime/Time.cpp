// The game clock's state and the fixed-step accumulator. The clock is one file-local struct: it
// is read by everything every frame and written only by the frame loop (AdvanceFrame, the fixed
// step brackets) and by Reset.
#include "platform/runtime/Time.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Counted in scaled seconds, so 50 steps run per second of game time at a time scale of 1.
constexpr double DefaultFixedDelta = 0.02;

struct Clock {
    double unscaledTime = 0.0;
    double time = 0.0;
    double unscaledDelta = 0.0;
    double realTime = 0.0;
    double realDelta = 0.0;
    double pausedRealTime = 0.0;
    double scaledDelta = 0.0;
    double fixedDelta = DefaultFixedDelta;
    float timeScale = 1.f;
    int64_t frameCount = 0;
    int fixedStepsThisFrame = 0;
    bool inFixedStep = false;
    bool paused = false;
    FixedStepAccumulator accumulator;
};

// With constinit the clock is ready before any dynamic initialisation runs, so constructors of
// other globals may read Time without depending on initialisation order.
constinit Clock theClock{};

}  // namespace

// Works in seconds carried between calls. With a step of 0.02 and frames of 1/60 s, the first call
// returns 0 and keeps about 0.0167; the second totals 0.0333, returns 1 and keeps 0.0133. The next
// four also return 1 each, until the remainder is back at about 0.
int FixedStepAccumulator::Advance(double elapsed, double step) {
    if (!std::isfinite(step) || step <= 0.0) {
        spdlog::error("FixedStepAccumulator: step {} is not a positive duration; no steps run", step);
        return 0;
    }
    if (!std::isfinite(elapsed) || elapsed < 0.0) elapsed = 0.0;

    const double total = _remainder + elapsed;
    // Rounding in the running sum can leave a hair under a whole step; count it as reached.
    const double tolerance = step * 1e-6;
    const double whole = std::floor((total + tolerance) / step);
    // When the tolerance rounds up a total just short of a step, the subtraction goes slightly
    // negative; clamping to 0 keeps the remainder from owing time.
    _remainder = std::max(0.0, total - whole * step);
    // The comparison is made in double, before the cast, because converting a huge quotient to int
    // would be undefined. For example, 0.25 s at a step of 0.02 is 12 whole steps: 8 are returned,
    // 4 are lost and 0.01 s is carried.
    if (whole > static_cast<double>(_maxSteps)) return _maxSteps;  // backlog dropped, fraction kept
    return static_cast<int>(whole);
}

float Time::deltaTime() {
    return static_cast<float>(theClock.inFixedStep ? theClock.fixedDelta : theClock.scaledDelta);
}

float Time::unscaledDeltaTime() { return static_cast<float>(theClock.unscaledDelta); }
double Time::time() { return theClock.time; }
double Time::unscaledTime() { return theClock.unscaledTime; }
int64_t Time::frameCount() { return theClock.frameCount; }
float Time::timeScale() { return theClock.timeScale; }
float Time::realDeltaTime() { return static_cast<float>(theClock.realDelta); }
double Time::realTime() { return theClock.realTime; }
bool Time::paused() { return theClock.paused; }
double Time::pausedRealTime() { return theClock.pausedRealTime; }
void Time::SetPaused(bool paused) { theClock.paused = paused; }

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.f) {
        spdlog::warn("Time::SetTimeScale({}) rejected; time scale set to 0", scale);
        scale = 0.f;
    }
    theClock.timeScale = scale;
}

float Time::fixedDeltaTime() { return static_cast<float>(theClock.fixedDelta); }

void Time::SetFixedDeltaTime(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        spdlog::warn("Time::SetFixedDeltaTime({}) rejected; keeping {}", seconds, theClock.fixedDelta);
        return;
    }
    // The accumulator carries seconds, not a fraction of a step, so its leftover is measured
    // against the new step at the next unpaused AdvanceFrame: 0.015 s carried gives one step once
    // the step becomes 0.01.
    theClock.fixedDelta = seconds;
}

int Time::fixedStepsThisFrame() { return theClock.fixedStepsThisFrame; }
bool Time::inFixedTimeStep() { return theClock.inFixedStep; }
void Time::BeginFixedStep() { theClock.inFixedStep = true; }
void Time::EndFixedStep() { theClock.inFixedStep = false; }

void Time::AdvanceFrame(double unscaledDelta) {
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0) {
        spdlog::warn("Time::AdvanceFrame({}) rejected; frame advanced by 0 s", unscaledDelta);
        unscaledDelta = 0.0;
    }
    // A step left open would make deltaTime() return the fixed step for the whole new frame.
    if (theClock.inFixedStep) {
        spdlog::warn("Time::AdvanceFrame inside a fixed step; closing the step");
        theClock.inFixedStep = false;
    }
    // The real clock and the frame count move before the pause check, so they advance on paused
    // frames too.
    theClock.realDelta = unscaledDelta;
    theClock.realTime += unscaledDelta;
    ++theClock.frameCount;
    if (theClock.paused) {
        // The game's clocks wait; the leftover of a fixed step waits with them.
        theClock.pausedRealTime += unscaledDelta;
        theClock.unscaledDelta = 0.0;
        theClock.scaledDelta = 0.0;
        theClock.fixedStepsThisFrame = 0;
        return;
    }
    theClock.unscaledDelta = unscaledDelta;
    theClock.scaledDelta = unscaledDelta * static_cast<double>(theClock.timeScale);
    theClock.unscaledTime += unscaledDelta;
    theClock.time += theClock.scaledDelta;
    theClock.fixedStepsThisFrame = theClock.accumulator.Advance(theClock.scaledDelta, theClock.fixedDelta);
}

// Replacing the whole struct also clears a pause, an open fixed step, the carried remainder and
// any custom scale or step.
void Time::Reset() { theClock = Clock{}; }

}  // namespace engine
