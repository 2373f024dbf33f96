// Factories and Transform shortcuts on the main tween manager.
#include "platform/tween/Tweens.h"

#include <cmath>

#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tween/TweenManager.h"

namespace engine::Tweens {
namespace {

// Builds tweens on the main manager, for plain values through getter and setter functions and for
// transforms through ready-made shortcuts. The shortcuts capture a Ref instead of a pointer, so a
// read or write first checks that the transform still exists. They also set the transform as the
// tween's target, which lets the manager drop the tween when the object is destroyed and lets
// KillTarget find it. World and local variants share helpers that take a Space. The functions at
// the end forward kills and queries to the same manager.
TweenManager& M() { return TweenManager::Main(); }

// Getter/setter pairs over a transform that read and write nothing once it is gone.
enum class Space { World, Local };

std::function<Vector3()> PositionGetter(Ref<Transform> ref, Space space) {
    return [ref, space]() {
        Transform* t = ref.Get();
        // The fallback value never reaches an object, because the matching setter finds the same
        // Ref empty and writes nothing.
        if (t == nullptr) return Vector3{0.f};
        return space == Space::World ? t->position() : t->localPosition();
    };
}

std::function<void(Vector3)> PositionSetter(Ref<Transform> ref, Space space) {
    return [ref, space](Vector3 p) {
        if (Transform* t = ref.Get()) space == Space::World ? t->SetPosition(p) : t->SetLocalPosition(p);
    };
}

std::function<Quaternion()> RotationGetter(Ref<Transform> ref, Space space) {
    return [ref, space]() {
        Transform* t = ref.Get();
        if (t == nullptr) return QuatIdentity;
        return space == Space::World ? t->rotation() : t->localRotation();
    };
}

std::function<void(Quaternion)> RotationSetter(Ref<Transform> ref, Space space) {
    return [ref, space](Quaternion q) {
        if (Transform* t = ref.Get()) space == Space::World ? t->SetRotation(q) : t->SetLocalRotation(q);
    };
}

std::function<Vector3()> ScaleGetter(Ref<Transform> ref) {
    return [ref]() {
        Transform* t = ref.Get();
        // One rather than zero is the neutral value for a scale.
        return t != nullptr ? t->localScale() : Vector3{1.f};
    };
}

std::function<void(Vector3)> ScaleSetter(Ref<Transform> ref) {
    return [ref](Vector3 s) {
        if (Transform* t = ref.Get()) t->SetLocalScale(s);
    };
}

TweenHandle MoveAxis(Transform& transform, int axis, float end, float duration, Space space) {
    Ref<Transform> ref(&transform);
    auto getter = [ref, axis, space]() {
        Transform* t = ref.Get();
        if (t == nullptr) return 0.f;
        return (space == Space::World ? t->position() : t->localPosition())[axis];
    };
    auto setter = [ref, axis, space](float v) {
        Transform* t = ref.Get();
        if (t == nullptr) return;
        Vector3 p = space == Space::World ? t->position() : t->localPosition();
        // Reads the current position on each write and replaces a single component, so that tweens
        // on different axes can run together: with the transform at (1, 2, 3), axis 0 and v = 5,
        // it writes (5, 2, 3).
        p[axis] = v;
        space == Space::World ? t->SetPosition(p) : t->SetLocalPosition(p);
    };
    return M().To<float>(getter, setter, end, duration).SetTarget(&transform);
}

TweenHandle MakeJump(Transform& transform, const Vector3& end, float power, int jumps, float duration, Space space) {
    Ref<Transform> ref(&transform);
    auto* t = M().Create<JumpTween>();
    // Create has already put the tween on the active list, so Setup has to follow at once, before
    // an update can reach a blank tween.
    t->Setup(PositionGetter(ref, space), PositionSetter(ref, space), end, power, jumps, duration);
    return M().HandleOf(t).SetTarget(&transform);
}

TweenHandle MakeRotate(Transform& transform, const Vector3& euler, float duration, RotateMode mode, Space space) {
    Ref<Transform> ref(&transform);
    auto* t = M().Create<RotateTween>();
    // The angles are passed on as given, not turned into a quaternion here, because a quaternion
    // cannot hold a number of turns: 720 degrees about an axis would look the same as none.
    t->Setup(RotationGetter(ref, space), RotationSetter(ref, space), euler, duration, mode);
    return M().HandleOf(t).SetTarget(&transform);
}

// The caller supplies the getter and setter, which lets one helper punch scale, position or Euler
// angles. Both must act on the given transform, since that is the one set as the target.
TweenHandle MakePunch(Transform& transform, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                      const Vector3& punch, float duration, int vibrato, float elasticity) {
    auto* t = M().Create<PunchTween>();
    t->Setup(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity);
    return M().HandleOf(t).SetTarget(&transform);
}

}  // namespace

// The To overloads for plain values set no target, so KillTarget does not find these tweens and no
// destroyed object ends them unless the caller chains SetTarget.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return M().To<float>(std::move(getter), std::move(setter), end, duration);
}
// The tween writes straight to the field's address, so the field must stay in place while the
// tween runs. If an object owns it, chain SetTarget with that object or kill the tween before the
// field goes away.
TweenHandle To(float& field, float end, float duration) { return M().To<float>(&field, end, duration); }
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& end,
               float duration) {
    return M().To<Vector2>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
               float duration) {
    return M().To<Vector3>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end, float duration) {
    return M().To<Color>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, const Quaternion& end,
               float duration) {
    return M().To<Quaternion>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end,
                    float duration) {
    return M().To<Color>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle Counter(int from, int to, float duration, std::function<void(int)> setter) {
    // The start is fixed when the counter is created, unlike the other tweens here, whose getters
    // read a live value at the start.
    const float start = static_cast<float>(from);
    return M().To<float>([start]() { return start; },
                         [setter = std::move(setter)](float v) {
                             // lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives
                             // -3. The setter can receive the same number several times running,
                             // as 2.6 and 2.9 both give 3. An empty setter is allowed and the
                             // count simply runs unseen.
                             if (setter) setter(static_cast<int>(std::lround(v)));
                         },
                         static_cast<float>(to), duration);
}

TweenHandle DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
    return M().DelayedCall(seconds, std::move(callback), unscaled);
}

// The new sequence is on the active list at once and the next update will run it, so add its steps
// straight away.
SequenceHandle Sequence() { return M().CreateSequence(); }

// Writes all three components on each step. If a MoveX on the same transform runs at the same
// time, the tween created later decides x, because values are set in creation order.
TweenHandle Move(Transform& transform, const Vector3& end, float duration) {
    Ref<Transform> ref(&transform);
    return M()
        .To<Vector3>(PositionGetter(ref, Space::World), PositionSetter(ref, Space::World), end, duration)
        .SetTarget(&transform);
}
TweenHandle MoveX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 0, end, duration, Space::World);
}
TweenHandle MoveY(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 1, end, duration, Space::World);
}
TweenHandle MoveZ(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 2, end, duration, Space::World);
}

// The end is relative to the parent, so the object rides along when the parent moves; Move instead
// heads for a fixed point in the world.
TweenHandle LocalMove(Transform& transform, const Vector3& end, float duration) {
    Ref<Transform> ref(&transform);
    return M()
        .To<Vector3>(PositionGetter(ref, Space::Local), PositionSetter(ref, Space::Local), end, duration)
        .SetTarget(&transform);
}
TweenHandle LocalMoveX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 0, end, duration, Space::Local);
}
TweenHandle LocalMoveY(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 1, end, duration, Space::Local);
}
TweenHandle LocalMoveZ(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 2, end, duration, Space::Local);
}

TweenHandle Jump(Transform& transform, const Vector3& end, float power, int jumps, float duration) {
    return MakeJump(transform, end, power, jumps, duration, Space::World);
}
TweenHandle LocalJump(Transform& transform, const Vector3& end, float power, int jumps, float duration) {
    return MakeJump(transform, end, power, jumps, duration, Space::Local);
}

TweenHandle Rotate(Transform& transform, const Vector3& eulerDegrees, float duration, RotateMode mode) {
    return MakeRotate(transform, eulerDegrees, duration, mode, Space::World);
}
TweenHandle LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration, RotateMode mode) {
    return MakeRotate(transform, eulerDegrees, duration, mode, Space::Local);
}

// Needs no RotateMode because the end is an orientation and not a set of angles. A full turn ends
// where it began and cannot be asked for this way; Rotate takes angles and a mode instead.
TweenHandle RotateQuaternion(Transform& transform, const Quaternion& end, float duration) {
    Ref<Transform> ref(&transform);
    return M()
        .To<Quaternion>(RotationGetter(ref, Space::World), RotationSetter(ref, Space::World), end, duration)
        .SetTarget(&transform);
}
TweenHandle LocalRotateQuaternion(Transform& transform, const Quaternion& end, float duration) {
    Ref<Transform> ref(&transform);
    return M()
        .To<Quaternion>(RotationGetter(ref, Space::Local), RotationSetter(ref, Space::Local), end, duration)
        .SetTarget(&transform);
}

TweenHandle LookAt(Transform& transform, const Vector3& point, float duration, const Vector3& up) {
    Ref<Transform> ref(&transform);
    auto* t = M().Create<ValueTween<Quaternion>>();
    // The identity end only fills the parameter; the resolver set below supplies the real one at
    // the start. The point is captured by value, so the tween does not follow something that moves
    // after the call.
    t->Setup(RotationGetter(ref, Space::World), RotationSetter(ref, Space::World), QuatIdentity, duration);
    // Same rule as Transform::LookAt, with the position the object has when the tween starts.
    t->SetEndResolver([ref, point, up]() {
        Transform* tr = ref.Get();
        if (tr == nullptr) return QuatIdentity;
        Vector3 dir = point - tr->position();
        // Closer than about 1e-6 units there is no usable direction, and normalizing would divide
        // by almost zero. Returning the current rotation makes the tween hold still.
        if (glm::dot(dir, dir) < 1e-12f) return tr->rotation();
        dir = glm::normalize(dir);
        Vector3 u = up;
        // An up vector parallel to the view direction leaves the roll undefined. The limit of
        // 0.9999 catches angles below about 0.8 degrees, and abs covers both senses: looking
        // straight up or straight down with up = (0, 1, 0) gives a dot of 1 or -1, and Forward
        // takes over.
        if (std::abs(glm::dot(dir, glm::normalize(u))) > 0.9999f) u = Vec3::Forward;
        return glm::quatLookAtLH(dir, u);
    });
    return M().HandleOf(t).SetTarget(&transform);
}

TweenHandle Scale(Transform& transform, const Vector3& end, float duration) {
    Ref<Transform> ref(&transform);
    return M().To<Vector3>(ScaleGetter(ref), ScaleSetter(ref), end, duration).SetTarget(&transform);
}
// Fills all three axes with the same number, so 2 becomes (2, 2, 2).
TweenHandle Scale(Transform& transform, float end, float duration) { return Scale(transform, Vector3{end}, duration); }

TweenHandle PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Ref<Transform> ref(&transform);
    return MakePunch(transform, ScaleGetter(ref), ScaleSetter(ref), punch, duration, vibrato, elasticity);
}

// Works on the local position, so a parent that moves during the punch carries the object with it.
TweenHandle PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Ref<Transform> ref(&transform);
    return MakePunch(transform, PositionGetter(ref, Space::Local), PositionSetter(ref, Space::Local), punch, duration,
                     vibrato, elasticity);
}

TweenHandle PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Ref<Transform> ref(&transform);
    // Punches the local Euler angles read at start-up; the rotation is rebuilt from them.
    auto getter = [ref]() {
        Transform* t = ref.Get();
        return t != nullptr ? t->localEulerAngles() : Vector3{0.f};
    };
    auto setter = [ref](Vector3 euler) {
        // Replaces all three angles, and with them the whole local rotation, so another rotation
        // tween on this transform would compete with the punch.
        if (Transform* t = ref.Get()) t->SetLocalEulerAngles(euler);
    };
    return MakePunch(transform, getter, setter, punch, duration, vibrato, elasticity);
}

// Returns false for a handle issued by another manager; the handle's own Kill goes to the manager
// that issued it.
bool Kill(const TweenHandleData& handle, bool complete) { return M().Kill(handle, complete); }
int KillTarget(const Object* target, bool complete) { return M().KillTarget(target, complete); }
int KillById(std::string_view id, bool complete) { return M().KillById(id, complete); }
int KillById(int id, bool complete) { return M().KillById(id, complete); }
// Reaches the top-level tweens of the whole main manager, whoever created them, so prefer a target
// or id to stop just one feature's tweens.
int KillAll(bool complete) { return M().KillAll(complete); }
bool IsTweening(std::string_view id) { return M().IsTweening(id); }
bool IsTweening(int id) { return M().IsTweening(id); }
bool IsTweening(const Object* target) { return M().IsTweening(target); }

}  // namespace engine::Tweens
