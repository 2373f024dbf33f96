// Small number and text helpers shared by the screens and gates: percentages, the two-decimal
// rounding of shown values, gate sign symbols, random index sets and enum names as words.
#pragma once

#include <string>
#include <vector>

#include "core/data/AppearanceTypes.h"
#include "platform/math/Math.h"
#include "platform/runtime/Random.h"

namespace game {

struct MathHelper {
    static float GetPercentageByValue(float value, float min, float max) { return (value - min) / (max - min); }
    static float GetValueByPercentage(float percentage, float min, float max) { return (max - min) * percentage + min; }
    // Rounded to two decimals, halves to the even neighbour (0.125 gives 0.12).
    static double TwoPointDecimal(double value);
    // Multiply: "x" or "÷"; Add: "+" or "-"; any other action: "".
    static std::string GetSignSymbol(ActionType operation, float value);
};

struct RandomHelper {
    // Redraws of a value already in the array before a repeat is accepted.
    static constexpr int MaxRedraws = 10;
    // `count` integers: the first 0, each further one drawn from [0, indexes), redrawn (at most
    // ten more times) while it equals a value already in the array, unfilled places counting as 0.
    static std::vector<int> ArrayOfInt(int count, int indexes);
    // The same, drawn from `random` (a seeded source of the caller's).
    static std::vector<int> ArrayOfInt(int count, int indexes, engine::RandomSource& random);
    // A random float in [minValue, maxValue], divided by `step`, rounded down, times `step`.
    static float GetIntByStep(float minValue, float maxValue, float step);
};

struct StringHelper {
    // "BestFriends" -> "Best Friends " (every piece followed by one blank).
    static std::string SplitInWords(const std::string& source);
};

struct Vector3Helper {
    // Component-wise; with `excludeZeros`, a 0 in the second vector counts as 1.
    static engine::Vector3 MultiplyTwo(const engine::Vector3& scale, const engine::Vector3& multiplyTo,
                                       bool excludeZeros);
    static engine::Vector3 DivideTwo(const engine::Vector3& scale, const engine::Vector3& divideTo, bool excludeZeros);
    // False for the "no maximum" (-1, -1, -1); otherwise true when any component reached its maximum.
    static bool ReachedMax(const engine::Vector3& current, const engine::Vector3& max);
    static engine::Vector3 Negative(const engine::Vector3& v) { return -glm::abs(v); }
    static engine::Vector3 Absolute(const engine::Vector3& v) { return glm::abs(v); }
    static engine::Vector3 Inverse(const engine::Vector3& v) { return -v; }
};

}  // namespace game
