/*
 * Clamps stored integers into a caller's range, logging each correction, and steps counters
 * without signed overflow.
 */
#include "core/progress/StoredRange.h"

#include <spdlog/spdlog.h>

#include <limits>

namespace game {

int ClampStored(std::string_view field, int value, int min, int max) {
    // With min 0 and max -1, max becomes 0, so every value yields 0.
    if (max < min) max = min;
    const int clamped = value < min ? min : value > max ? max : value;
    if (clamped != value) {
        spdlog::warn("Progress: {}: stored {} is out of range [{}, {}]; using {}", field, value, min, max, clamped);
    }
    return clamped;
}

int SaturatingIncrement(int value) { return value < std::numeric_limits<int>::max() ? value + 1 : value; }

}  // namespace game
