// ToolkitClock: the toolkit's clock for cooldowns, play time and level time: the engine's unscaled
// time, which is real time in a window and the frames' time in headless runs and replays (so ad
// pacing plays the same on every replay). It never runs backwards: when a new run in the same
// process starts the engine's clock again, it goes on from where it was.
#pragma once

#include "platform/runtime/Coroutine.h"

namespace game {

class ToolkitClock {
public:
    // Seconds, monotonic for the process.
    static double Now();
    // Awaited in a routine: resumes once `seconds` have passed on this clock (unlike a real-time
    // wait, not held up when a new run starts the engine's clock again).
    static engine::WaitUntil Wait(double seconds);
};

}  // namespace game
