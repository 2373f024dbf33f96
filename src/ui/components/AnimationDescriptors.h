// Animation descriptors: authored records that describe a tween (length, delay, curve, loops,
// clock) from a begin to an end value, and play it through a setter. Colour, factor (0..1),
// number and vector forms share CommonAnimation. Also the ease and loop-type fields that store
// those enumerations by name in authored data.
#pragma once

#include <functional>
#include <string>

#include "platform/assets/Reflection.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Object;
}

namespace game {

// Ease and loop type by name ("OutBack", "Yoyo"); an unknown name is logged and leaves the value.
void EaseField(engine::FieldVisitor& v, const char* name, engine::Ease& ease);
void LoopTypeField(engine::FieldVisitor& v, const char* name, engine::LoopType& loopType);

struct CommonAnimation {
    float duration = 0.5f;
    engine::Ease curve = engine::Ease::Linear;
    float delay = 0.f;
    bool loop = false;
    engine::LoopType loopType = engine::LoopType::Restart;
    bool shouldUseUnscaledDeltaTime = false;

    void Fields(engine::FieldVisitor& v);
    float Time() const { return duration + delay; }
    // Copies duration, curve, delay and the clock (not the looping).
    void SetupData(const CommonAnimation& other);
    // Applies these options to a fresh tween; `handler` (if not empty) becomes its id.
    void Configure(engine::TweenHandle& tween, const std::string& handler, std::function<void()> callback) const;
};

struct ColorAnimation {
    CommonAnimation animation;
    engine::Color beginValue;
    engine::Color endValue;

    void Fields(engine::FieldVisitor& v);
    engine::TweenHandle Play(std::function<void(engine::Color)> setter, const std::string& handler = {},
                             std::function<void()> callback = {}, bool isReversed = false) const;
    void SetupData(const ColorAnimation& other);
};

// Begin and end are factors in [0, 1] (clamped when read and when played).
struct FactorAnimation {
    CommonAnimation animation;
    float beginValue = 0.f;
    float endValue = 1.f;

    void Fields(engine::FieldVisitor& v);
    engine::TweenHandle Play(std::function<void(float)> setter, const std::string& handler = {},
                             std::function<void()> callback = {}, bool isReversed = false) const;
    void SetDelay(float value) { animation.delay = value; }
    void SetupData(const FactorAnimation& other);
};

struct NumberAnimation {
    CommonAnimation animation;
    float beginValue = 0.f;
    float endValue = 0.f;

    void Fields(engine::FieldVisitor& v);
    engine::TweenHandle Play(std::function<void(float)> setter, const std::string& handler = {},
                             std::function<void()> callback = {}) const;
    void SetupData(const NumberAnimation& other);
};

struct VectorAnimation : CommonAnimation {
    engine::Vector3 beginValue{0.f};
    engine::Vector3 endValue{0.f};

    void Fields(engine::FieldVisitor& v);
    // With a `link`, the tween ends silently when that object is destroyed.
    engine::TweenHandle Play(std::function<void(engine::Vector3)> setter, const std::string& handler = {},
                             std::function<void()> callback = {}, bool isReversed = false,
                             const engine::Object* link = nullptr) const;
    // distance(begin, end) / speed; the largest float when speed is 0.
    float CalculateDuration(float speed) const;
    void SetupBeginValue(const engine::Vector3& value) { beginValue = value; }
    void SetupEndValue(const engine::Vector3& value) { endValue = value; }
    void SetupData(const VectorAnimation& other);
};

}  // namespace game
