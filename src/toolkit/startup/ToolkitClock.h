// ToolkitClock: the toolkit's clock for cooldowns, play time and level time: the engine's unscaled
// time, which is real time in a window and the frames' time in headless runs and replays (so ad
// pacing plays the same on every replay). It never runs backwards: when a new run in the same
// process starts the engine's clock again, it goes on from where it was.
#pragma once

namespace game {

class ToolkitClock {
public:
    // Seconds, monotonic for the process.
    static double Now();
};

}  // namespace game
