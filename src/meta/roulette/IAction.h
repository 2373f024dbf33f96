// IAction: what receives the roulette's outcome. The roulette knows nothing of money or ads.
#pragma once

namespace game::roulette {

class IAction {
public:
    virtual ~IAction() = default;
    // The player took the multiplier under the arrow.
    virtual void OnGetResult(int boost) = 0;
    virtual void OnDecline() = 0;
};

}  // namespace game::roulette
