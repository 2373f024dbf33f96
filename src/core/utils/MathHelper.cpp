/*
 * Rounds shown values, picks gate symbols, draws index arrays, splits names into words and does
 * component-wise vector arithmetic with an optional guard against zeros. The functions keep no
 * state of their own. Both random helpers draw from engine::Random unless the caller hands
 * ArrayOfInt a source, and the shorter ArrayOfInt only forwards to the longer one.
 */
#include "core/utils/MathHelper.h"

#include <cctype>
#include <cmath>

#include "platform/runtime/Random.h"

namespace game {

double MathHelper::TwoPointDecimal(double value) {
    // nearbyint rounds in the current mode, which is round-half-to-even by default.
    return std::nearbyint(value * 100.0) / 100.0;
}

std::string MathHelper::GetSignSymbol(ActionType operation, float value) {
    switch (operation) {
        case ActionType::Multiply: return value >= 0.f ? "x" : "\u00f7";
        case ActionType::Add: return value >= 0.f ? "+" : "-";
        default: return "";
    }
}

std::vector<int> RandomHelper::ArrayOfInt(int count, int indexes) {
    return ArrayOfInt(count, indexes, engine::Random::Default());
}

std::vector<int> RandomHelper::ArrayOfInt(int count, int indexes, engine::RandomSource& random) {
    std::vector<int> values(static_cast<size_t>(std::max(count, 0)), 0);
    // Place 0 keeps its 0, so 0 is taken for every later place. With indexes 3 and count 3 the
    // rest become 1 and 2 in some order; with count 4 the last place finds no free value.
    for (size_t i = 1; i < values.size(); ++i) {
        int value = random.Range(0, indexes);
        // Places not yet filled hold 0, so a 0 always counts as taken.
        auto taken = [&](int v) {
            for (size_t j = 0; j < values.size(); ++j) {
                if (j != i && values[j] == v) return true;
            }
            return false;
        };
        // The bound ends the loop when no free value is left; the last draw is then kept as a
        // repeat.
        for (int redraw = 0; redraw < MaxRedraws && taken(value); ++redraw) value = random.Range(0, indexes);
        values[i] = value;
    }
    return values;
}

float RandomHelper::GetIntByStep(float minValue, float maxValue, float step) {
    // The grid starts at 0, not at minValue: with step 0.5 a draw of 1.37 gives floor(2.74) * 0.5
    // = 1.0.
    return std::floor(engine::Random::Range(minValue, maxValue) / step) * step;
}

std::string StringHelper::SplitInWords(const std::string& source) {
    std::string out;
    for (size_t i = 0; i < source.size(); ++i) {
        // The cast matters because isupper is undefined for negative char values. A run of
        // capitals is split letter by letter: "UIText" gives "U I Text ".
        if (i > 0 && std::isupper(static_cast<unsigned char>(source[i]))) out += ' ';
        out += source[i];
    }
    if (!source.empty()) out += ' ';
    return out;
}

engine::Vector3 Vector3Helper::MultiplyTwo(const engine::Vector3& scale, const engine::Vector3& multiplyTo,
                                           bool excludeZeros) {
    engine::Vector3 m = multiplyTo;
    if (excludeZeros) {
        for (int i = 0; i < 3; ++i) m[i] = m[i] == 0.f ? 1.f : m[i];
    }
    return scale * m;
}

engine::Vector3 Vector3Helper::DivideTwo(const engine::Vector3& scale, const engine::Vector3& divideTo,
                                         bool excludeZeros) {
    engine::Vector3 d = divideTo;
    if (excludeZeros) {
        for (int i = 0; i < 3; ++i) d[i] = d[i] == 0.f ? 1.f : d[i];
    }
    return scale / d;
}

bool Vector3Helper::ReachedMax(const engine::Vector3& current, const engine::Vector3& max) {
    // Only a vector with all three components at -1 means no maximum; a single -1 is compared like
    // any other limit.
    if (max == engine::Vector3(-1.f)) return false;
    return current.x >= max.x || current.y >= max.y || current.z >= max.z;
}

}  // namespace game
