// TavroGamesLoger: the toolkit's own chatter. It discards everything; lines that must reach the
// device log go to the engine log directly.
#pragma once

#include <string_view>

namespace game {

class TavroGamesLoger {
public:
    static void DebugLog(std::string_view) {}
    static void DebugError(std::string_view) {}
};

}  // namespace game
