// Jump, punch and Euler-rotation tweens (ValueTween<T> is all in its header).
#include "platform/tween/ValueTweens.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

// --- JumpTween ---

void JumpTween::Setup(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
                      float power, int jumps, float duration) {
    _getter = std::move(getter);
    _setter = std::move(setter);
    _endInput = end;
    // NaN or infinity becomes 0, a straight move, so neither can reach the position.
    _power = std::isfinite(power) ? power : 0.f;
    _jumps = std::max(1, jumps);
    SetDuration(duration);
}

void JumpTween::Begin() {
    _start = _getter ? _getter() : Vector3{0.f};
    _end = _relative ? _start + _endInput : _endInput;
}

void JumpTween::ApplyProgress(float e) {
    if (!_setter) return;
    // Writes _end itself, so rounding in the blend can't leave the position slightly off.
    if (e == 1.f) {
        _setter(_end);
        return;
    }
    Vector3 p = _start * (1.f - e) + _end * e;
    // An ease that overshoots past 0 or 1 carries on along the straight line, with no arc height.
    if (e > 0.f && e < 1.f) {
        // f is the progress inside the current arc, and 4f(1 - f) is 0 at its ends and 1 in its
        // middle. With 2 jumps, e = 0.25 gives f = 0.5 and full power; e = 0.5 gives f = 0, the
        // landing between them.
        const double s = static_cast<double>(e) * _jumps;
        const double f = s - std::floor(s);
        p.y += _power * static_cast<float>(4.0 * f * (1.0 - f));
    }
    _setter(p);
}

// The next loop covers the same change from where this one ended: 0 to 3 becomes 3 to 6.
void JumpTween::AdvanceIncrement() {
    const Vector3 change = _end - _start;
    _start = _end;
    _end += change;
}

void JumpTween::Clear() {
    Tween::Clear();
    _getter = nullptr;
    _setter = nullptr;
    _power = 0.f;
    _jumps = 1;
}

// --- PunchTween ---

void PunchTween::Setup(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& punch,
                       float duration, int vibrato, float elasticity) {
    _getter = std::move(getter);
    _setter = std::move(setter);
    _punch = punch;
    _vibrato = std::max(0, vibrato);
    _elasticity = std::isfinite(elasticity) ? std::clamp(elasticity, 0.f, 1.f) : 1.f;
    SetDuration(duration);
}

Vector3 PunchTween::Offset(const Vector3& punch, float e, int halfWaves, float elasticity) {
    // The negated test makes NaN give no offset too.
    if (!(e > 0.f) || e >= 1.f) return Vector3{0.f};
    const int n = std::max(1, halfWaves);
    const double s = static_cast<double>(e) * n;
    const double wave = std::floor(s);
    const double u = s - wave;
    const int i = static_cast<int>(wave);
    // With n = 4 and e = 0.375, s is 1.5, so i = 1, decay = 0.75 and the sine is at its peak: the
    // offset is -0.75 * elasticity * punch.
    const double decay = static_cast<double>(n - i) / n;
    const double sign = (i % 2 == 0) ? 1.0 : -static_cast<double>(elasticity);
    return punch * static_cast<float>(decay * sign * std::sin(glm::pi<double>() * u));
}

void PunchTween::Begin() { _start = _getter ? _getter() : Vector3{0.f}; }

void PunchTween::ApplyProgress(float e) {
    if (!_setter) return;
    // 10 per second over 0.5 s makes 5 half-waves; a result of 0 is raised to 1 in Offset.
    const int halfWaves = static_cast<int>(std::lround(_vibrato * _duration));
    _setter(e >= 1.f ? _start : _start + Offset(_punch, e, halfWaves, _elasticity));
}

void PunchTween::Clear() {
    Tween::Clear();
    _getter = nullptr;
    _setter = nullptr;
    _vibrato = 10;
    _elasticity = 1.f;
}

// --- RotateTween ---

void RotateTween::Setup(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                        const Vector3& eulerDegrees, float duration, RotateMode mode) {
    _getter = std::move(getter);
    _setter = std::move(setter);
    _input = eulerDegrees;
    _mode = mode;
    SetDuration(duration);
}

void RotateTween::Begin() {
    _startQ = _getter ? glm::normalize(_getter()) : QuatIdentity;
    _startE = QuatToEuler(_startQ);
    switch (_mode) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360: _endE = _relative ? _startE + _input : _input; break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd: _endE = _startE + _input; break;
    }
    // Multiplying on the left turns about the fixed axes, on the right about the already rotated
    // ones.
    _endQ = _mode == RotateMode::WorldAxisAdd   ? glm::normalize(EulerToQuat(_input) * _startQ)
            : _mode == RotateMode::LocalAxisAdd ? glm::normalize(_startQ * EulerToQuat(_input))
                                                : EulerToQuat(_endE);
}

void RotateTween::ApplyProgress(float e) {
    if (!_setter) return;
    if (e == 0.f) {
        _setter(_startQ);
        return;
    }
    switch (_mode) {
        case RotateMode::Fast: _setter(e == 1.f ? _endQ : glm::normalize(glm::slerp(_startQ, _endQ, e))); break;
        // Blends angles, not orientations: yaw 0 to 360 passes 180 at e = 0.5, while slerp would
        // see two equal ends and not turn.
        case RotateMode::FastBeyond360: _setter(EulerToQuat(_startE + (_endE - _startE) * e)); break;
        case RotateMode::WorldAxisAdd: _setter(glm::normalize(EulerToQuat(_input * e) * _startQ)); break;
        case RotateMode::LocalAxisAdd: _setter(glm::normalize(_startQ * EulerToQuat(_input * e))); break;
    }
}

void RotateTween::AdvanceIncrement() {
    const Vector3 changeE = _endE - _startE;
    // Must be taken before _startQ and _endQ move on.
    const Quaternion changeQ = glm::inverse(_startQ) * _endQ;
    _startE = _endE;
    _endE += changeE;
    _startQ = _endQ;
    _endQ = glm::normalize(_endQ * changeQ);
    // With several axes, composed turns and added angles differ, so this mode rebuilds _endQ from
    // the angles it blends. The next advance makes it _startQ, which is written at e = 0.
    if (_mode == RotateMode::FastBeyond360) _endQ = EulerToQuat(_endE);
}

void RotateTween::Clear() {
    Tween::Clear();
    _getter = nullptr;
    _setter = nullptr;
    _mode = RotateMode::Fast;
}

}  // namespace engine
