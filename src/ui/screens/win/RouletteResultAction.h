// RouletteResultAction: the money panel's receiver of the roulette's outcome, as events.
#pragma once

#include "meta/roulette/IAction.h"
#include "platform/runtime/Event.h"

namespace game::ui {

class RouletteResultAction final : public roulette::IAction {
public:
    engine::Event<int> OnGotResult;
    engine::Event<> OnGotDecline;

    void OnGetResult(int boost) override { OnGotResult.Raise(boost); }
    void OnDecline() override { OnGotDecline.Raise(); }
};

}  // namespace game::ui
