// Easing curves, computed in double and returned as float so the end points come out exact.
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr double Pi = 3.14159265358979323846;

// Four parabolas of equal steepness, each shifted to its own low point and meeting the next at
// height 1. For t = 0.5 the second applies: t becomes about -0.045, and 0.015625 + 0.75 gives
// 0.765625.
double OutBounce(double t) {
    constexpr double n1 = 7.5625;
    constexpr double d1 = 2.75;
    if (t < 1.0 / d1) return n1 * t * t;
    if (t < 2.0 / d1) {
        t -= 1.5 / d1;
        return n1 * t * t + 0.75;
    }
    if (t < 2.5 / d1) {
        t -= 2.25 / d1;
        return n1 * t * t + 0.9375;
    }
    t -= 2.625 / d1;
    return n1 * t * t + 0.984375;
}

// x^p for small p by multiplication (std::pow is the bulk of an update otherwise).
double IPow(double x, int p) {
    // p must be at least 1: the product starts at x, so p = 0 would give x and not 1.
    double r = x;
    for (int i = 1; i < p; ++i) r *= x;
    return r;
}

// In, Out and InOut forms of t^p.
double InPow(double t, int p) { return IPow(t, p); }
// The In form turned around both axes, so it starts fast and ends slowly: t = 0.5 with p = 2 gives
// 0.75, where InPow gives 0.25.
double OutPow(double t, int p) { return 1.0 - IPow(1.0 - t, p); }
double InOutPow(double t, int p) {
    // The factor 2^(p-1) makes the halves meet at 0.5. For p = 3 and t = 0.5, the first formula
    // gives 4 * 0.125 = 0.5 and the second 1 - 1/2 = 0.5.
    return t < 0.5 ? IPow(2.0, p - 1) * IPow(t, p) : 1.0 - IPow(-2.0 * t + 2.0, p) / 2.0;
}

// Swings between 0 and 1, with `count` half-waves over t from 0 to 1. An even count ends at 0 and
// an odd one at 1: with 4, the value is 1 at t = 0.25 and 0 again at 0.5.
double FlashWave(double t, double param) {
    // NaN stands for "no parameter given" and selects the default, here and in the Back curves.
    // Rounding keeps the wave ending on a full high or low.
    double count = std::isnan(param) ? DefaultFlashCount : std::round(param);
    if (count < 1.0) count = 1.0;
    return (1.0 - std::cos(Pi * count * t)) / 2.0;
}

double Evaluate(Ease ease, double t, double param) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0 - std::cos(t * Pi / 2.0);
        case Ease::OutSine: return std::sin(t * Pi / 2.0);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0) / 2.0;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // The power alone would give 2^-10, about 0.001, at t = 0; the test makes the start
        // exactly 0. OutExpo does the same for its end.
        case Ease::InExpo: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo: return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        // Clamping at 0 keeps the square root from turning into NaN when t lies slightly outside 0
        // to 1.
        case Ease::InCirc: return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.0, 1.0 - (t - 1.0) * (t - 1.0)));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(std::max(0.0, 1.0 - 4.0 * t * t))) / 2.0
                           : (std::sqrt(std::max(0.0, 1.0 - std::pow(-2.0 * t + 2.0, 2))) + 1.0) / 2.0;
        case Ease::InBack: {
            const double c1 = std::isnan(param) ? DefaultBackOvershoot : param;
            // Dips below 0 before rising: with c1 = 2, t = 0.5 gives 0.375 - 0.5 = -0.125. At t =
            // 1 the c1 terms cancel, so the end is 1 for any finite overshoot.
            return (c1 + 1.0) * t * t * t - c1 * t * t;
        }
        case Ease::OutBack: {
            const double c1 = std::isnan(param) ? DefaultBackOvershoot : param;
            const double u = t - 1.0;
            return 1.0 + (c1 + 1.0) * u * u * u + c1 * u * u;
        }
        case Ease::InOutBack: {
            // Whatever c2 is, both branches give 0.5 at t = 0.5, so the overshoot can change
            // without a jump in the middle.
            const double c2 = (std::isnan(param) ? DefaultBackOvershoot : param) * 1.525;
            return t < 0.5 ? (std::pow(2.0 * t, 2) * ((c2 + 1.0) * 2.0 * t - c2)) / 2.0
                           : (std::pow(2.0 * t - 2.0, 2) * ((c2 + 1.0) * (t * 2.0 - 2.0) + c2) + 2.0) / 2.0;
        }
        case Ease::InElastic:
            // The sine term is not zero at the start (about -0.0005 at t = 0), so both ends are
            // returned directly, as in the other Elastic curves.
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * (2.0 * Pi / 3.0));
        case Ease::OutElastic:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * (2.0 * Pi / 3.0)) + 1.0;
        case Ease::InOutElastic: {
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            const double c5 = 2.0 * Pi / 4.5;
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c5)) / 2.0
                           : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c5)) / 2.0 + 1.0;
        }
        case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
        case Ease::Flash: return FlashWave(t, param);
        // The easing bends time, not height: the flashes keep their full range but start slowly
        // and quicken.
        case Ease::InFlash: return FlashWave(InPow(t, 2), param);
        case Ease::OutFlash: return FlashWave(OutPow(t, 2), param);
        case Ease::InOutFlash: return FlashWave(InOutPow(t, 2), param);
    }
    // Reached only by a value that matches no case, which then behaves as Linear.
    return t;
}

// The order must follow the enum's values: EaseName uses the value as an index, and EaseFromName
// casts the index back.
constexpr std::array<std::string_view, EaseCount> Names = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce", "Flash",     "InFlash",   "OutFlash",   "InOutFlash",
};

}  // namespace

// t is not clamped, so values outside 0 to 1 extend the curve: InQuad at 2 gives 4.
float EaseValueOf(Ease ease, float t, float param) {
    return static_cast<float>(Evaluate(ease, static_cast<double>(t), static_cast<double>(param)));
}

std::string_view EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    // A value out of range is named "Linear", matching how Evaluate treats it.
    return i >= 0 && i < EaseCount ? Names[static_cast<size_t>(i)] : std::string_view{"Linear"};
}

// Compares exactly, including case, so "inquad" finds nothing. An unknown name gives an empty
// result, leaving the fallback to the caller.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (int i = 0; i < EaseCount; ++i) {
        if (Names[static_cast<size_t>(i)] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
