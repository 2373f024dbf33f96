// StoredRange: brings a number read from the saved progress into the range the game can use,
// with a warning naming the field, so a hand-edited or foreign save can never index past a list
// or overflow a counter.
#pragma once

#include <string_view>

namespace game {

// `value` clamped to [min, max] (min when max < min, as for an empty list); warns when it moved.
int ClampStored(std::string_view field, int value, int min, int max);

// value + 1, or value itself at the largest int: counters stop rather than wrap.
int SaturatingIncrement(int value);

}  // namespace game
