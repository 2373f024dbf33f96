// EventBus: the game-wide notifications between the game loop and the scene objects (runners,
// rival, partner, screens). Subscribers add handlers when first started and drop them (by
// dropping their subscriptions) when destroyed.
#pragma once

#include "platform/runtime/Event.h"

namespace game {

struct EventBus {
    static inline engine::Event<> OnGameStart;
    static inline engine::Event<bool> OnPlayerMoveChange;
    static inline engine::Event<> OnRevive;
    static inline engine::Event<> OnFinish;
    static inline engine::Event<> OnWin;
    static inline engine::Event<> OnLose;
    static inline engine::Event<> OnWinPlace;
    static inline engine::Event<> OnFinishDialog;
    static inline engine::Event<> TriggerWin;
    // The developer panel's "lose now": the game loop ends the level as if the heroine died.
    static inline engine::Event<> TriggerLose;
};

}  // namespace game
