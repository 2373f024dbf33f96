// Value tweens: the tween kinds that set a value through a setter. ValueTween<T> interpolates
// float, Vector2, Vector3, Color or Quaternion between a start read at start-up and an end;
// JumpTween, PunchTween and RotateTween add the arc, the punch and the Euler rotation modes.
// Created by the factories in Tweens.h (or TweenManager::Create) and reached through handles.
#pragma once

#include <functional>

#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

namespace engine {

// How a rotation tween gets from the start to the end angles.
enum class RotateMode {
    Fast,           // the shortest way to the end orientation (never more than 180 degrees)
    FastBeyond360,  // angle by angle, so +360 on yaw makes a full turn and Incremental loops add up
    WorldAxisAdd,   // the end angles are an amount added about the world axes
    LocalAxisAdd,   // the end angles are an amount added about the tween's own local axes
};

// Arithmetic of the tweened value types.
template <class T>
struct TweenValueOps {
    static T Lerp(const T& a, const T& b, float e) { return a * (1.f - e) + b * e; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
};
template <>
struct TweenValueOps<Color> {
    static Color Lerp(const Color& a, const Color& b, float e) {
        const float f = 1.f - e;
        return {a.r * f + b.r * e, a.g * f + b.g * e, a.b * f + b.b * e, a.a * f + b.a * e};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
};
// Quaternions compose instead of adding: a relative end is start * end, a change is the local
// rotation from start to end.
template <>
struct TweenValueOps<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float e) { return glm::slerp(a, b, e); }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return glm::normalize(a * b); }
    static Quaternion Sub(const Quaternion& a, const Quaternion& b) { return glm::inverse(b) * a; }
};

template <class T>
struct TweenKindOf;
template <>
struct TweenKindOf<float> {
    static constexpr Tween::Kind value = Tween::Kind::Float;
};
template <>
struct TweenKindOf<Vector2> {
    static constexpr Tween::Kind value = Tween::Kind::Vector2;
};
template <>
struct TweenKindOf<Vector3> {
    static constexpr Tween::Kind value = Tween::Kind::Vector3;
};
template <>
struct TweenKindOf<Color> {
    static constexpr Tween::Kind value = Tween::Kind::Color;
};
template <>
struct TweenKindOf<Quaternion> {
    static constexpr Tween::Kind value = Tween::Kind::Quaternion;
};

template <class T>
class ValueTween final : public Tween {
public:
    static constexpr Kind KindId = TweenKindOf<T>::value;
    using Ops = TweenValueOps<T>;

    ValueTween() : Tween(KindId) {}

    void Setup(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration) {
        _getter = std::move(getter);
        _setter = std::move(setter);
        _endInput = end;
        SetDuration(duration);
    }
    // Tweens a plain field in place: reads it when the tween starts and writes it directly on
    // every update (no setter call). The field must outlive the tween: kill the tween, or give
    // it the field's owner as its target, before the owner goes.
    void SetupField(T* field, const T& end, float duration) {
        _field = field;
        _endInput = end;
        SetDuration(duration);
    }
    // The end is computed when the tween starts (look-at: where the point is by then).
    void SetEndResolver(std::function<T()> resolver) { _resolveEnd = std::move(resolver); }

    void MakeFrom() override {
        if (_started || (_field == nullptr && (!_getter || !_setter))) return;
        const T current = Read();
        _fromStart = _relative ? Ops::Add(current, _endInput) : _endInput;
        _fromEnd = current;
        _isFrom = true;
        Write(_fromStart);
    }

    const T& startValue() const { return _start; }
    const T& endValue() const { return _end; }

protected:
    friend class Tween;         // calls the float tween's ApplyLoopTime directly on the hot path
    friend class TweenManager;  // runs float tweens inside their loop without the general clock

    void Begin() override {
        if (_isFrom) {
            _start = _fromStart;
            _end = _fromEnd;
        } else {
            _start = _field != nullptr ? *_field : (_getter ? _getter() : T{});
            const T end = _resolveEnd ? _resolveEnd() : _endInput;
            _end = _relative ? Ops::Add(_start, end) : end;
        }
        _change = Ops::Sub(_end, _start);
    }
    void ApplyLoopTime(double local, int loop, TweenEventSink* sink) override {
        (void)sink;
        ApplyEased(LoopProgress(local, loop));  // direct call: the hot path
    }
    void ApplyProgress(float e) override { ApplyEased(e); }
    [[gnu::always_inline]] void ApplyEased(float e) {
        if (_field == nullptr && !_setter) return;
        if (e == 0.f) {
            Write(_start);
        } else if (e == 1.f) {
            Write(_end);
        } else {
            Write(Ops::Lerp(_start, _end, e));
        }
    }
    T Read() const { return _field != nullptr ? *_field : _getter(); }
    [[gnu::always_inline]] void Write(const T& value) {
        if (_field != nullptr) {
            *_field = value;
        } else {
            _setter(value);
        }
    }
    void AdvanceIncrement() override {
        _start = _end;
        _end = Ops::Add(_end, _change);
    }
    void Clear() override {
        Tween::Clear();
        _getter = nullptr;
        _setter = nullptr;
        _resolveEnd = nullptr;
        _field = nullptr;
        _isFrom = false;
    }

private:
    // What every update reads first, on as few cache lines as can be.
    T* _field = nullptr;  // set: the value is this field, read and written directly
    std::function<void(T)> _setter;
    T _start{}, _end{}, _change{};
    std::function<T()> _getter;
    std::function<T()> _resolveEnd;
    T _endInput{};
    T _fromStart{}, _fromEnd{};
    bool _isFrom = false;
};

// Moves a position to an end along `jumps` arcs of height `power` above the straight line
// (world up). The whole motion follows the tween's ease; at the middle of each arc the height
// above the line is exactly `power`.
class JumpTween final : public Tween {
public:
    static constexpr Kind KindId = Kind::Jump;
    JumpTween() : Tween(KindId) {}

    void Setup(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end, float power,
               int jumps, float duration);

protected:
    void Begin() override;
    void ApplyProgress(float e) override;
    void AdvanceIncrement() override;
    void Clear() override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _endInput{0.f}, _start{0.f}, _end{0.f};
    float _power = 0.f;
    int _jumps = 1;
};

// Shakes a value around its start and brings it back: half-waves of `punch` that shrink to
// nothing, `vibrato` half-waves per second (at least one: vibrato 0 goes out and back once),
// each backward half-wave scaled by `elasticity` (0: never passes the start, 1: as far back
// as forward). Ends exactly on the start value.
class PunchTween final : public Tween {
public:
    static constexpr Kind KindId = Kind::Punch;
    PunchTween() : Tween(KindId) {}

    void Setup(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& punch,
               float duration, int vibrato, float elasticity);
    // Offset from the start at progress e (exposed for tests of the shape).
    static Vector3 Offset(const Vector3& punch, float e, int halfWaves, float elasticity);

protected:
    void Begin() override;
    void ApplyProgress(float e) override;
    void Clear() override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _punch{0.f}, _start{0.f};
    int _vibrato = 10;
    float _elasticity = 1.f;
};

// Rotates to Euler angles (degrees) in one of the RotateModes.
class RotateTween final : public Tween {
public:
    static constexpr Kind KindId = Kind::Rotate;
    RotateTween() : Tween(KindId) {}

    void Setup(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, const Vector3& eulerDegrees,
               float duration, RotateMode mode);

protected:
    void Begin() override;
    void ApplyProgress(float e) override;
    void AdvanceIncrement() override;
    void Clear() override;

private:
    std::function<Quaternion()> _getter;
    std::function<void(Quaternion)> _setter;
    Vector3 _input{0.f};
    RotateMode _mode = RotateMode::Fast;
    Quaternion _startQ{1.f, 0.f, 0.f, 0.f}, _endQ{1.f, 0.f, 0.f, 0.f};
    Vector3 _startE{0.f}, _endE{0.f};
};

}  // namespace engine
