// IWinDancer: the animator that dances at the win. The skin provider hands it the dance the
// player chose in the shop without knowing the runner's animator.
#pragma once

namespace game {

class IWinDancer {
public:
    virtual ~IWinDancer() = default;
    virtual void SetWinDanceIndex(int index) = 0;
    // Dances the variant given by SetWinDanceIndex.
    virtual void PlayWinDance() = 0;
};

}  // namespace game
