/*
 * Switches engine time and the pause overlay together behind one flag, so a repeated call does
 * nothing and a null UI still lets the clocks stop and run.
 */
#include "flow/states/RunPause.h"

#include <spdlog/spdlog.h>

#include "platform/runtime/Time.h"

namespace game {

void RunPause::Pause(Reason reason) {
    if (_paused) return;
    _paused = true;
    engine::Time::SetPaused(true);
    spdlog::info("GameLoopState: paused ({})", reason == Reason::FocusLost ? "focus lost" : "by the player");
    if (_ui) _ui->ShowPauseScreen();
}

void RunPause::Resume() {
    if (!_paused) return;
    _paused = false;
    engine::Time::SetPaused(false);
    spdlog::info("GameLoopState: resumed");
    if (_ui) _ui->HidePauseScreen();
}

}  // namespace game
