// Tweens: the factories game code calls, all on TweenManager::Main(). Generic tweens through a
// getter and a setter (To, ColorTo, Counter), delayed calls, sequences, and shortcuts on a
// Transform, which target that Transform (kill with KillTarget(&transform); a destroyed object
// stops its tweens silently). A UI or renderer wrapper is three lines, e.g. a fade:
//   Ref<CanvasGroup> g(group);
//   return Tweens::To([g] { return g ? g->alpha() : 0.f; }, [g](float a) { if (g) g->SetAlpha(a); },
//                     alpha, duration).SetTarget(group);
#pragma once

#include <functional>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/ValueTweens.h"

namespace engine {

class Object;
class Transform;

namespace Tweens {

// From the getter's value when the tween starts (after its delay) to `end` over `duration`
// seconds. Quaternions take the shortest way.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& end,
               float duration);
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
               float duration);
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end, float duration);
TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, const Quaternion& end,
               float duration);
// A plain float field from its value when the tween starts to `end`, written in place on every
// update (the cheapest tween). The field must outlive the tween: kill it first, or SetTarget the
// field's owner so the tween stops silently when the owner is destroyed.
TweenHandle To(float& field, float end, float duration);
// Colour of a material or anything else with a colour (every channel, alpha included).
TweenHandle ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end, float duration);
// Counts from `from` to `to`, passing the rounded value to `setter` on every update.
TweenHandle Counter(int from, int to, float duration, std::function<void(int)> setter);

// Calls `callback` once after `seconds`; on real time (unaffected by the time scale) unless
// `unscaled` is false. Kill the handle to cancel.
TweenHandle DelayedCall(float seconds, std::function<void()> callback, bool unscaled = true);

// An empty timeline to fill with Append / Join / Insert (see SequenceHandle).
SequenceHandle Sequence();

// --- Transform shortcuts (world space unless Local) ---
TweenHandle Move(Transform& transform, const Vector3& end, float duration);
TweenHandle MoveX(Transform& transform, float end, float duration);
TweenHandle MoveY(Transform& transform, float end, float duration);
TweenHandle MoveZ(Transform& transform, float end, float duration);
TweenHandle LocalMove(Transform& transform, const Vector3& end, float duration);
TweenHandle LocalMoveX(Transform& transform, float end, float duration);
TweenHandle LocalMoveY(Transform& transform, float end, float duration);
TweenHandle LocalMoveZ(Transform& transform, float end, float duration);

// To `end` along `jumps` arcs `power` high (world up), landing exactly on `end`.
TweenHandle Jump(Transform& transform, const Vector3& end, float power, int jumps, float duration);
TweenHandle LocalJump(Transform& transform, const Vector3& end, float power, int jumps, float duration);

// To Euler angles in degrees (see RotateMode).
TweenHandle Rotate(Transform& transform, const Vector3& eulerDegrees, float duration,
                   RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Fast);
TweenHandle RotateQuaternion(Transform& transform, const Quaternion& end, float duration);
TweenHandle LocalRotateQuaternion(Transform& transform, const Quaternion& end, float duration);
// Turns the forward axis towards `point` (where the object is when the tween starts).
TweenHandle LookAt(Transform& transform, const Vector3& point, float duration, const Vector3& up = Vec3::Up);

// Local scale.
TweenHandle Scale(Transform& transform, const Vector3& end, float duration);
TweenHandle Scale(Transform& transform, float end, float duration);

// Punches from the current value and back to it (see PunchTween): scale, local position, and
// local rotation (punch in Euler degrees).
TweenHandle PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                       float elasticity = 1.f);
TweenHandle PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.f);
TweenHandle PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.f);

// --- control of TweenManager::Main() (see TweenManager for what `complete` does) ---
bool Kill(const TweenHandleData& handle, bool complete = false);
int KillTarget(const Object* target, bool complete = false);
int KillById(std::string_view id, bool complete = false);
int KillById(int id, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(std::string_view id);
bool IsTweening(int id);
bool IsTweening(const Object* target);

}  // namespace Tweens
}  // namespace engine
