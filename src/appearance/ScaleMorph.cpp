/*
 * Turns a gate's value into new bone scales or positions and applies them by tween, or at once for
 * a level's body setup. Both paths look the part up with Find, compute the result with Target and
 * drop it when the part's limit is reached. Leg changes also pass through AdjustLegs, which raises
 * or lowers the model and refits its collider. Find takes the first structure of a part, so list
 * order matters when a part appears twice.
 */
#include "appearance/ScaleMorph.h"

#include <memory>

#include "core/utils/ColliderHelper.h"
#include "core/utils/MathHelper.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

namespace {
// Compared with a squared length, so vectors less than 0.00001 apart count as the same; tweened
// values need not match exactly.
constexpr float kEqualSq = 1e-10f;
bool Same(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return glm::dot(d, d) < kEqualSq;
}
}  // namespace

void ScaleStructure::Fields(FieldVisitor& v) {
    v.Field("part", part);
    v.Field("bones", bones);
    v.Field("scaleFactor", scaleFactor);
    v.Field("scaleType", scaleType);
    v.Field("startPosition", startPosition);
    v.Field("maxScale", maxScale);
}

void ScaleMorph::Fields(FieldVisitor& v) {
    v.Field("model", model);
    v.Field("mainCollider", mainCollider);
    v.Field("groundMarker", groundMarker);
    v.Field("bodyParts", bodyParts);
    v.Field("_adjustFactor", _adjustFactor);
    v.Field("_tweenDuration", _tweenDuration);
}

void ScaleMorph::Start() {
    for (ScaleStructure& s : bodyParts) {
        if (s.scaleType != ScaleType::Positionate || s.bones.empty() || !s.bones.front()) continue;
        // Replaces any startPosition loaded through Fields. Parts added later through AddToMorph
        // record their own.
        s.startPosition = s.bones.front()->localPosition();
    }
}

void ScaleMorph::Add(BodyPart part, float value, float convertTo) {
    if (convertTo == 0.f) {
        spdlog::error("ScaleMorph: the divisor of adding gates is 0");
        return;
    }
    // For example value 20 with convertTo 100 gives 0.2, which Target then weights per axis by the
    // part's scaleFactor.
    DoMorph(part, value / convertTo, Rule::Add);
}

void ScaleMorph::Multiply(BodyPart part, float value) { DoMorph(part, value, Rule::Multiply); }

Vector3 ScaleMorph::Target(const Vector3& current, float value, const Vector3& factor, Rule rule) {
    Vector3 t;
    if (rule == Rule::Add) {
        // With current 1, factor 0.5 and value 0.2 the axis goes to 1.1; a factor of 0 leaves it
        // at 1.
        t = current + factor * value;
    } else if (value >= 0.f) {
        t = Vector3Helper::MultiplyTwo(current, factor * value, true);
    } else {
        // The sign only selects division; the helper gets the magnitude, so a value of -2 with
        // factor 1 passes 2.
        t = Vector3Helper::DivideTwo(current, factor * -value, true);
    }
    for (int i = 0; i < 3; ++i) {
        // Stops a shrinking axis at 0: 0.1 with factor 1 and an added -0.5 would give -0.4. Axes
        // with factor 0 are skipped, so a negative coordinate that should not move keeps its
        // value.
        if (factor[i] > 0.f && t[i] < 0.f) t[i] = 0.f;
    }
    return t;
}

void ScaleMorph::DoMorph(BodyPart part, float value, Rule rule) {
    const ScaleStructure* found = Find(part);
    if (!found) {
        spdlog::error("ScaleMorph: no structure for body part {}", static_cast<int>(part));
        return;
    }
    // Copied: a parts-add listener may append structures while the tweens run.
    const ScaleStructure s = *found;
    const bool position = s.scaleType == ScaleType::Positionate;
    Ref<ScaleMorph> self(this);
    // The legs are two bones changed alike, but the model stands on both at once: only the first
    // leg that changes lifts it, or every leg would add its own share and the feet would float
    // (or sink into the road when the legs get shorter).
    bool lifting = false;
    for (const Ref<Transform>& boneRef : s.bones) {
        Transform* bone = boneRef.Get();
        if (!bone) continue;
        const Vector3 current = position ? bone->localPosition() : bone->localScale();
        const Vector3 target = Target(current, value, s.scaleFactor, rule);
        // A target at the limit is dropped, not trimmed to fit, and the bones after it are skipped
        // too. Tweens already started for earlier bones keep running.
        if (Vector3Helper::ReachedMax(target, s.maxScale)) break;
        TweenHandle tween =
            position ? Tweens::LocalMove(*bone, target, _tweenDuration) : Tweens::Scale(*bone, target, _tweenDuration);
        if (part == BodyPart::Legs && !lifting) {
            lifting = true;
            // Keeps the last value between updates so each one passes on only the change since the
            // previous. The steps add up to the full difference; measuring from the start each
            // time would lift the model repeatedly.
            auto previous = std::make_shared<Vector3>(current);
            tween.OnUpdate([self, boneRef, previous, position] {
                if (!self || !boneRef) return;
                const Vector3 now = position ? boneRef->localPosition() : boneRef->localScale();
                self->AdjustLegs(*previous, now);
                *previous = now;
            });
        }
        tween.OnComplete([self, boneRef, part, value] {
            // Raised once per tweened bone, with the value DoMorph received: for Add that is the
            // quotient, not the gate's own number.
            if (self) self->OnScale.Raise(boneRef.Get(), part, value);
        });
    }
}

void ScaleMorph::MultiplyAtOnce(BodyPart part, float value) {
    const ScaleStructure* s = Find(part);
    if (!s || s->scaleType != ScaleType::Scale) {
        spdlog::error("ScaleMorph: body part {} cannot be scaled at the start (no scaled structure)",
                      static_cast<int>(part));
        return;
    }
    bool lifted = false;  // as in DoMorph: the model stands on both legs, the first one lifts it
    for (const Ref<Transform>& bone : s->bones) {
        if (!bone) continue;
        const Vector3 current = bone->localScale();
        const Vector3 target = Target(current, value, s->scaleFactor, Rule::Multiply);
        if (Vector3Helper::ReachedMax(target, s->maxScale)) break;
        bone->SetLocalScale(target);
        if (part == BodyPart::Legs && !lifted) {
            lifted = true;
            // No tween runs here, so the whole difference is applied in one call, and OnScale is
            // not raised.
            AdjustLegs(current, target);
        }
    }
}

void ScaleMorph::AdjustLegs(const Vector3& previous, const Vector3& now) {
    if (model) {
        Vector3 p = model->position();
        // Legs going from 1 to 1.2 with the default factor 0.75 raise the model by 0.15; a shrink
        // gives a negative difference and lowers it.
        p.y += (now.y - previous.y) * _adjustFactor;
        model->SetPosition(p);
    }
    if (mainCollider && groundMarker) {
        // Done after the model has moved, so the marker's position is read afterwards.
        const Bounds b = ColliderHelper::ScaledColliderAfterMinYPos(*mainCollider, groundMarker->position());
        mainCollider->center = b.center;
        // Extents are half sizes, while the collider takes the full size.
        mainCollider->size = b.extents * 2.f;
    }
}

void ScaleMorph::AddToMorph(Transform* bone, const Vector3& scaleFactor, ScaleType scaleType, const Vector3& max,
                            BodyPart part) {
    ScaleStructure s;
    s.part = part;
    s.bones.emplace_back(bone);
    s.scaleFactor = scaleFactor;
    s.scaleType = scaleType;
    s.maxScale = max;
    if (bone) s.startPosition = bone->localPosition();
    // May reallocate bodyParts, which invalidates pointers obtained from Find.
    bodyParts.push_back(std::move(s));
}

bool ScaleMorph::IsRegularScale(BodyPart part) const {
    const ScaleStructure* s = Find(part);
    if (!s) {
        spdlog::error("ScaleMorph: no structure for body part {}", static_cast<int>(part));
        // A missing part counts as regular, so callers see nothing to undo.
        return true;
    }
    if (s->scaleType == ScaleType::Positionate) {
        // Moved parts are judged by their first bone alone, the one startPosition was taken from.
        return s->bones.empty() || !s->bones.front() || Same(s->bones.front()->localPosition(), s->startPosition);
    }
    for (const Ref<Transform>& bone : s->bones) {
        // Regular means scale 1 on all three axes, whatever scale the bone had at the start.
        if (bone && !Same(bone->localScale(), Vector3(1.f))) return false;
    }
    return true;
}

const ScaleStructure* ScaleMorph::Find(BodyPart part) const {
    for (const ScaleStructure& s : bodyParts) {
        if (s.part == part) return &s;
    }
    return nullptr;
}

}  // namespace game
