// RunPause: the pause of a run. Pausing stops the game's clocks (engine::Time::SetPaused: the
// runners, the rival, the level's tweens and delayed calls, animators, coroutines and the
// toolkit's play-time timers all wait) and shows the pause overlay; resuming hides it and lets
// the clocks run from exactly where they stood. The game loop pauses on the player's request
// (pause button, Esc / Back) and when the window loses focus or is minimised; regaining focus
// does not resume: the player does, from the overlay.
#pragma once

#include "ui/UISpawnerService.h"

namespace game {

class RunPause {
public:
    enum class Reason { Player, FocusLost };

    explicit RunPause(IUISpawnerService* ui) : _ui(ui) {}
    ~RunPause() { Resume(); }
    RunPause(const RunPause&) = delete;
    RunPause& operator=(const RunPause&) = delete;

    // Nothing happens when already paused.
    void Pause(Reason reason);
    // Nothing happens when not paused.
    void Resume();
    bool paused() const { return _paused; }

private:
    IUISpawnerService* _ui;
    bool _paused = false;
};

}  // namespace game
