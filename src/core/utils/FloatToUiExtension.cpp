// ToUiFormat: suffix selection, the three roundings on decimal digits, and locale-free text
// (std::to_chars never reads the process locale).
#include "core/utils/FloatToUiExtension.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace game {

namespace {

constexpr std::array<std::string_view, 5> Suffixes = {"", "K", "M", "B", "T"};
constexpr int MaxDivisions = static_cast<int>(Suffixes.size()) - 1;

// `value` (not negative, finite) with exactly `decimals` decimals. The value is first taken to
// seven significant digits, a float's precision (so 1.005f, stored as 1.00499999, reads 1.005),
// and those digits are rounded halves away from zero; working on decimal digits keeps that exact.
std::string Fixed(float value, int decimals) {
    std::array<char, 32> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 6);
    if (error != std::errc()) return "0";  // cannot happen: "d.dddddde+XX" fits
    // buffer: "d.dddddde" then the exponent's sign and at least two digits
    uint64_t mantissa = static_cast<uint64_t>(buffer[0] - '0');
    for (int i = 2; i < 8; ++i) mantissa = mantissa * 10 + static_cast<uint64_t>(buffer[i] - '0');
    int exponent = 0;
    std::from_chars(buffer.data() + 10, end, exponent);
    if (buffer[9] == '-') exponent = -exponent;

    // value * 10^decimals == mantissa * 10^shift
    const int shift = exponent - 6 + decimals;
    std::string digits;
    if (shift >= 0) {
        digits = std::to_string(mantissa) + std::string(static_cast<size_t>(shift), '0');
    } else if (shift < -7) {
        digits = "0";  // mantissa < 10^7, so the value is below a tenth of the last decimal
    } else {
        uint64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        digits = std::to_string((mantissa + divisor / 2) / divisor);
    }
    if (decimals == 0) return digits;
    const size_t minLength = static_cast<size_t>(decimals) + 1;
    if (digits.size() < minLength) digits.insert(0, minLength - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(decimals), 1, '.');
    return digits;
}

// "0.##": at most two decimals, trailing zeros and a bare point dropped.
std::string UpToTwoDecimals(float value) {
    std::string text = Fixed(value, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string ToUiFormat(float value) {
    if (std::isnan(value)) return "0";
    const bool negative = std::signbit(value);
    float magnitude = std::isinf(value) ? std::numeric_limits<float>::max() : std::fabs(value);

    std::string text;
    if (magnitude >= 1000.f) {
        int divisions = 0;
        while (magnitude >= 1000.f && divisions < MaxDivisions) {
            magnitude /= 1000.f;
            ++divisions;
        }
        text = UpToTwoDecimals(magnitude);
        text += Suffixes[static_cast<size_t>(divisions)];
    } else if (magnitude > 0.f && magnitude < 1.f) {
        text = Fixed(magnitude, 1);
    } else {
        text = Fixed(magnitude, 0);
    }

    if (negative && text.find_first_of("123456789") != std::string::npos) text.insert(text.begin(), '-');
    return text;
}

}  // namespace game
