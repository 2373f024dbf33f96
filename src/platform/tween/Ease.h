// Ease: the named easing curves of the tween library, evaluated as f(t) for t in [0, 1], plus
// lookup by name for authored data (EaseFromName("OutBack")). A tween that sets no ease uses
// TweenSettings::defaultEase; any tween may use a custom curve (EaseFunction) instead.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

// Every curve gives f(0) = 0 and f(1) = 1, except the Flash family with an even flash count,
// which ends where it started (an even number of flashes returns to the start value).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Flash: goes 0 -> 1 -> 0 -> 1 ... in `param` half-waves (default 3); In/Out/InOut make the
    // flashes speed up towards the end, the start, or both ends.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr int EaseCount = static_cast<int>(Ease::InOutFlash) + 1;

// A custom curve: progress in [0, 1] to eased progress.
using EaseFunction = std::function<float(float)>;

// Back overshoot, used when a Back ease is given no parameter.
inline constexpr float DefaultBackOvershoot = 1.70158f;
// Half-waves of a Flash ease given no parameter.
inline constexpr float DefaultFlashCount = 3.f;

// f(t) of `ease`. `param` is the overshoot of the Back family and the number of half-waves of the
// Flash family (rounded, at least 1); NaN (the default) picks the standard value. Other eases
// ignore it. t is not clamped: eases are defined on [0, 1].
// The commonest eases are worked out inline (the same double arithmetic as the rest), the others
// by EaseValueOf.
float EaseValueOf(Ease ease, float t, float param);
inline float EaseValue(Ease ease, float t, float param = std::numeric_limits<float>::quiet_NaN()) {
    const double d = t;
    switch (ease) {
        case Ease::Linear: return static_cast<float>(d);
        case Ease::InQuad: return static_cast<float>(d * d);
        case Ease::OutQuad: return static_cast<float>(1.0 - (1.0 - d) * (1.0 - d));
        default: return EaseValueOf(ease, t, param);
    }
}

// The enum value's own name ("OutBack"); EaseFromName is its inverse (exact, case-sensitive).
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
