// NamesGenerator: the first names the rival can be shown with. The rating display asks for one
// per level with RandomName(); the draw comes from the game's random stream unless one is given.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class RandomSource;
}

namespace game {

class NamesGenerator {
public:
    static constexpr std::array<std::string_view, 30> names{
        "Olivia",   "Emma",   "Charlotte", "Amelia",   "Sophia",    "Isabella", "Ava",   "Mia",   "Evelyn", "Luna",
        "Harper",   "Camila", "Sofia",     "Scarlett", "Elizabeth", "Eleanor",  "Emily", "Chloe", "Mila",   "Violet",
        "Penelope", "Gianna", "Aria",      "Abigail",  "Ella",      "Avery",    "Hazel", "Nora",  "Layla",  "Lily"};

    // One of `names`, each equally likely.
    static std::string RandomName();
    static std::string RandomName(engine::RandomSource& random);
};

}  // namespace game
