// NamesGenerator: a uniform draw over the rival's names.
#include "runner/rival/NamesGenerator.h"

#include "platform/runtime/Random.h"

namespace game {

std::string NamesGenerator::RandomName() { return RandomName(engine::Random::Default()); }

std::string NamesGenerator::RandomName(engine::RandomSource& random) {
    const int index = random.Range(0, static_cast<int>(names.size()));
    return std::string(names[static_cast<size_t>(index)]);
}

}  // namespace game
