// Time: the game clock as game code reads it (Time::deltaTime(), Time::time(), ...), advanced once
// per frame by the frame loop with Time::AdvanceFrame, plus FixedStepAccumulator, which turns each
// frame's scaled time into a whole number of fixed physics steps. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

// Turns variable frame times into a count of fixed steps, carrying the leftover to the next frame.
//
// Advance(elapsed, step) adds `elapsed` seconds to the carried remainder and returns
// n = floor(total / step) steps to run now, leaving total - n * step (always in [0, step)) for
// the next call. A total that falls short of a whole step by less than a millionth of a step
// counts as that step, so that frames of 1/60 s give exactly 5 steps of 0.02 s every 6 frames
// instead of losing one to rounding.
// At most MaxSteps() steps are returned per call; the whole steps beyond the cap are dropped
// (only the fraction of a step is carried), so one long hitch costs a capped burst of steps and
// never snowballs into ever longer frames.
// Elapsed times that are negative or not finite add nothing; a step that is not a positive finite
// number returns 0 and leaves the remainder as it was.
class FixedStepAccumulator {
public:
    static constexpr int DefaultMaxSteps = 8;

    constexpr FixedStepAccumulator() = default;
    // Caps below 1 are raised to 1.
    explicit constexpr FixedStepAccumulator(int maxSteps) : _maxSteps(maxSteps < 1 ? 1 : maxSteps) {}

    int Advance(double elapsed, double step);
    double Remainder() const { return _remainder; }
    int MaxSteps() const { return _maxSteps; }
    void Reset() { _remainder = 0.0; }

private:
    double _remainder = 0.0;
    int _maxSteps = DefaultMaxSteps;
};

// The process-wide clock. Accumulated times are kept in double precision; deltas and scales are
// handed out as float, the type game code does its per-frame arithmetic in.
//
// Frame loop contract, once per frame:
//   Time::AdvanceFrame(unscaledSecondsSinceLastFrame);
//   for (int i = 0; i < Time::fixedStepsThisFrame(); ++i) {
//       Time::BeginFixedStep(); /* FixedUpdate */ Time::EndFixedStep();
//   }
//   /* the rest of the frame: Update, LateUpdate, ... */
//
// AdvanceFrame(d): unscaledDeltaTime = d, deltaTime = d * timeScale (the scale in force when
// AdvanceFrame runs: changing the scale mid-frame takes effect from the next frame),
// unscaledTime += d, time += d * timeScale, frameCount += 1, and the frame's scaled delta is fed
// to the clock's FixedStepAccumulator (step fixedDeltaTime, cap 8) to give fixedStepsThisFrame.
// A negative or non-finite d is logged and treated as 0 (the frame still counts).
// Between BeginFixedStep and EndFixedStep, deltaTime() returns fixedDeltaTime(); nothing else
// changes. fixedDeltaTime is scaled time: with timeScale 0 no fixed steps run.
// Before the first AdvanceFrame (and after Reset) every time, delta and count is 0, timeScale is
// 1 and fixedDeltaTime is 0.02 s.
//
// Pause (SetPaused, taking effect from the next AdvanceFrame like the time scale): while paused
// the game's clocks stand still, scaled and unscaled alike (deltas 0, time() and unscaledTime()
// frozen, no fixed steps), so runners, tweens, animators, delayed calls and coroutines all wait
// where they are. Frames still count, and realDeltaTime() / realTime() keep the wall clock for
// the few things that must move while the game waits (the pause overlay itself). Running
// unpaused costs one branch per frame.
class Time {
public:
    // Scaled seconds of the current frame, or fixedDeltaTime() inside a fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since the start of the run.
    static double time();
    static double unscaledTime();
    // Frames advanced since the start of the run: 0 before the first frame, 1 during it.
    static int64_t frameCount();

    // The frame's real seconds, paused or not (equal to unscaledDeltaTime() while running).
    static float realDeltaTime();
    static double realTime();

    // Real seconds spent paused since the start of the run: wall-clock timers that count play
    // time subtract it.
    static double pausedRealTime();
    static bool paused();
    static void SetPaused(bool paused);

    static float timeScale();
    // Negative or NaN scales are logged and set to 0 (paused); so is +infinity.
    static void SetTimeScale(float scale);

    static float fixedDeltaTime();
    // Values that are not positive and finite are logged and ignored.
    static void SetFixedDeltaTime(double seconds);

    // How many fixed steps the frame loop runs for the current frame (0..8).
    static int fixedStepsThisFrame();
    static bool inFixedTimeStep();
    static void BeginFixedStep();
    static void EndFixedStep();

    static void AdvanceFrame(double unscaledDelta);
    // Back to the start-of-run state described above; for tests and a fresh run.
    static void Reset();
};

}  // namespace engine
