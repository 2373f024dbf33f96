// ApplicationStatus: the one way the toolkit and the game ask whether the network is there.
#pragma once

namespace game {

class ApplicationStatus {
public:
    static bool IsInternetReachable();
};

}  // namespace game
