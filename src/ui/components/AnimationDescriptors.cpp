/*
 * Turns stored animation settings into running tweens for colours, factors, numbers and vectors.
 * The Fields methods read and write the settings, with eases and loop types kept as names. Each
 * Play picks its two end values and goes through PlayValue, which creates the tween and lets
 * CommonAnimation::Configure apply the shared timing. The SetupData methods copy settings from
 * another descriptor, leaving the looping choice of the receiver as it was.
 */
#include "ui/components/AnimationDescriptors.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>
#include <glm/geometric.hpp>

#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

namespace {

// Used in both directions, for writing a name and for parsing one. A loop type missing here would
// be written as "Restart" and refused on reading.
constexpr std::pair<LoopType, const char*> kLoopTypes[] = {
    {LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"}, {LoopType::Incremental, "Incremental"}};

const char* LoopTypeName(LoopType type) {
    for (const auto& [value, name] : kLoopTypes) {
        if (value == type) return name;
    }
    return "Restart";
}

// Limits a value to 0..1: 1.3 becomes 1 and -0.2 becomes 0.
float Factor(float value) { return std::clamp(value, 0.f, 1.f); }

template <class T>
TweenHandle PlayValue(const CommonAnimation& animation, T from, T to, std::function<void(T)> setter,
                      const std::string& handler, std::function<void()> callback) {
    // The getter returns the fixed start value, so the tween begins at `from` and not at whatever
    // the target shows at that moment.
    TweenHandle tween = Tweens::To([from] { return from; }, std::move(setter), to, animation.duration);
    animation.Configure(tween, handler, std::move(callback));
    return tween;
}

}  // namespace

void EaseField(FieldVisitor& v, const char* name, Ease& ease) {
    // Starts as the current name, which is what gets written. On reading, a field that leaves the
    // text untouched parses back to the same ease.
    std::string text(EaseName(ease));
    v.Field(name, text);
    if (!v.IsReading()) return;
    if (const auto parsed = EaseFromName(text)) {
        ease = *parsed;
    } else {
        // An unknown name is not fatal: the ease keeps its earlier value, and the warning gives
        // both names.
        spdlog::warn("{}: no ease called '{}'; keeping {}", name, text, EaseName(ease));
    }
}

// Works like EaseField, but searches kLoopTypes. The match is exact, so "yoyo" is refused and the
// earlier loop type stays.
void LoopTypeField(FieldVisitor& v, const char* name, LoopType& loopType) {
    std::string text = LoopTypeName(loopType);
    v.Field(name, text);
    if (!v.IsReading()) return;
    for (const auto& [value, valueName] : kLoopTypes) {
        if (text == valueName) {
            loopType = value;
            return;
        }
    }
    spdlog::warn("{}: no loop type called '{}'; keeping {}", name, text, LoopTypeName(loopType));
}

void CommonAnimation::Fields(FieldVisitor& v) {
    v.Field("duration", duration);
    EaseField(v, "curve", curve);
    v.Field("delay", delay);
    v.Field("loop", loop);
    LoopTypeField(v, "loopType", loopType);
    v.Field("shouldUseUnscaledDeltaTime", shouldUseUnscaledDeltaTime);
}

// Leaves out loop and loopType: copying from a looping animation does not make this one loop.
void CommonAnimation::SetupData(const CommonAnimation& other) {
    duration = other.duration;
    curve = other.curve;
    delay = other.delay;
    shouldUseUnscaledDeltaTime = other.shouldUseUnscaledDeltaTime;
}

void CommonAnimation::Configure(TweenHandle& tween, const std::string& handler, std::function<void()> callback) const {
    tween.SetDelay(delay).SetEase(curve).SetUpdate(shouldUseUnscaledDeltaTime);
    // An empty handler leaves the tween without an id from here, so pass one if the tween must be
    // found by id later.
    if (!handler.empty()) tween.SetId(handler);
    // loopType has an effect only when loop is set; otherwise it is stored and ignored.
    if (loop) tween.SetLoops(-1, loopType);
    if (callback) tween.OnComplete(std::move(callback));
}

void ColorAnimation::Fields(FieldVisitor& v) {
    v.Field("animation", animation);
    v.Field("beginValue", beginValue);
    v.Field("endValue", endValue);
}

TweenHandle ColorAnimation::Play(std::function<void(Color)> setter, const std::string& handler,
                                 std::function<void()> callback, bool isReversed) const {
    // Reversing swaps the end values and nothing else; delay, curve and duration stay the same.
    const Color from = isReversed ? endValue : beginValue;
    const Color to = isReversed ? beginValue : endValue;
    return PlayValue<Color>(animation, from, to, std::move(setter), handler, std::move(callback));
}

void ColorAnimation::SetupData(const ColorAnimation& other) {
    animation.SetupData(other.animation);
    beginValue = other.beginValue;
    endValue = other.endValue;
}

void FactorAnimation::Fields(FieldVisitor& v) {
    v.Field("animation", animation);
    v.Field("beginValue", beginValue);
    v.Field("endValue", endValue);
    // Clamped only after reading, so writing puts out the values as they stand.
    if (v.IsReading()) {
        beginValue = Factor(beginValue);
        endValue = Factor(endValue);
    }
}

TweenHandle FactorAnimation::Play(std::function<void(float)> setter, const std::string& handler,
                                  std::function<void()> callback, bool isReversed) const {
    // Clamped again because SetupData copies values unchecked. With begin 0.2 and end 1.5, a
    // reversed play runs from 1 to 0.2.
    const float from = Factor(isReversed ? endValue : beginValue);
    const float to = Factor(isReversed ? beginValue : endValue);
    return PlayValue<float>(animation, from, to, std::move(setter), handler, std::move(callback));
}

void FactorAnimation::SetupData(const FactorAnimation& other) {
    animation.SetupData(other.animation);
    beginValue = other.beginValue;
    endValue = other.endValue;
}

void NumberAnimation::Fields(FieldVisitor& v) {
    v.Field("animation", animation);
    v.Field("beginValue", beginValue);
    v.Field("endValue", endValue);
}

// Has no reversed form and no clamping: values outside 0..1 are passed on as they are.
TweenHandle NumberAnimation::Play(std::function<void(float)> setter, const std::string& handler,
                                  std::function<void()> callback) const {
    return PlayValue<float>(animation, beginValue, endValue, std::move(setter), handler, std::move(callback));
}

void NumberAnimation::SetupData(const NumberAnimation& other) {
    animation.SetupData(other.animation);
    beginValue = other.beginValue;
    endValue = other.endValue;
}

void VectorAnimation::Fields(FieldVisitor& v) {
    // The shared settings are a base class here, not a member, so they sit beside beginValue and
    // endValue and not under an "animation" field.
    CommonAnimation::Fields(v);
    v.Field("beginValue", beginValue);
    v.Field("endValue", endValue);
}

TweenHandle VectorAnimation::Play(std::function<void(Vector3)> setter, const std::string& handler,
                                  std::function<void()> callback, bool isReversed, const Object* link) const {
    const Vector3 from = isReversed ? endValue : beginValue;
    const Vector3 to = isReversed ? beginValue : endValue;
    TweenHandle tween = PlayValue<Vector3>(*this, from, to, std::move(setter), handler, std::move(callback));
    // Ties the tween to an object when one is given; a null link leaves the target unset.
    if (link) tween.SetTarget(link);
    return tween;
}

// Gives the seconds needed at a constant speed and does not store them in duration. From (0,0,0)
// to (3,4,0) the distance is 5, so speed 2 gives 2.5. Speed 0 gives the largest float, which
// avoids dividing by zero.
float VectorAnimation::CalculateDuration(float speed) const {
    if (speed == 0.f) return std::numeric_limits<float>::max();
    return glm::distance(beginValue, endValue) / speed;
}

void VectorAnimation::SetupData(const VectorAnimation& other) {
    CommonAnimation::SetupData(other);
    beginValue = other.beginValue;
    endValue = other.endValue;
}

}  // namespace game
