#include "appearance/clothes/PartsAddMorph.h"

#include "appearance/ScaleMorph.h"
#include "core/utils/MathHelper.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

void PartsAddMorph::Fields(FieldVisitor& v) {
    v.Field("bodyParts", bodyParts);
    v.Field("spine", spine);
    v.Field("_tweenDuration", _tweenDuration);
}

void PartsAddMorph::Initialize(ScaleMorph* scaleMorph) {
    _scaleMorph = scaleMorph;
    // Ends the earlier subscription, so repeated calls do not handle an event twice; passing null
    // just unsubscribes.
    _onScale.Reset();
    if (!scaleMorph) return;
    Ref<PartsAddMorph> self(this);
    _onScale = scaleMorph->OnScale.Subscribe([self](Transform* bone, BodyPart part, float value) {
        if (self) self->CheckScale(bone, part, value);
    });
}

// Ignores the sex: with several structures for a part, the first in the list wins.
const BodyStructure* PartsAddMorph::First(BodyPart part) const {
    for (const BodyStructure& s : bodyParts) {
        if (s.part == part) return &s;
    }
    return nullptr;
}

void PartsAddMorph::InitializeSetup(const BodySetupData* bodySetup) {
    if (!bodySetup) return;
    for (BodyPart part : bodySetup->missingParts) {
        const BodyStructure* s = First(part);
        if (!s) {
            spdlog::warn("PartsAddMorph on {}: no structure for missing part {}; the remaining parts stay",
                         gameObject().name(), static_cast<int>(part));
            return;
        }
        if (!s->bones.empty() && s->bones.front().transform) {
            s->bones.front().transform->SetLocalScale(s->missingPartScale);
        }
        if (part == BodyPart::Torso) KeepHead(false);
    }
}

// Looked up whenever it is needed, not once by whoever sets the level up: the heroine's builder
// is the only one that calls InitializeSetup, and the rival's head (or any other entity's) must
// fit after a hair change or a part gate just the same.
const BodyStructure* PartsAddMorph::HeadStructure() const { return First(BodyPart::Head); }

Transform* PartsAddMorph::HeadBone() const {
    const BodyStructure* head = HeadStructure();
    return !head || head->bones.empty() ? nullptr : head->bones.front().transform.Get();
}

Vector3 PartsAddMorph::HeadTarget() const {
    const BodyStructure* head = HeadStructure();
    const Vector3 present = !head || head->bones.empty() ? Vector3(1.f) : head->bones.front().scale;
    const Vector3 spineScale = spine ? spine->localScale() : Vector3(1.f);
    return Vector3Helper::DivideTwo(present, spineScale, true);
}

void PartsAddMorph::KeepHead(bool byTween) {
    Transform* head = HeadBone();
    if (!head) return;
    const Vector3 target = HeadTarget();
    // The latest fit wins over a fit still tweening.
    _headTween.Kill();
    if (byTween) {
        _headTween = Tweens::Scale(*head, target, _tweenDuration);
    } else {
        head->SetLocalScale(target);
    }
}

void PartsAddMorph::DoMorph(BodyPart part, SexType sexType) {
    // The head has no fixed target of its own; it depends on the spine, so it takes the KeepHead
    // path whatever the sex.
    if (part == BodyPart::Head) {
        KeepHead(true);
        return;
    }
    const BodyStructure* found = nullptr;
    for (const BodyStructure& s : bodyParts) {
        if (s.part == part && s.type == sexType) {
            found = &s;
            break;
        }
    }
    if (!found) {
        spdlog::warn("PartsAddMorph on {}: no structure for part {} of sex {}", gameObject().name(),
                     static_cast<int>(part), static_cast<int>(sexType));
        return;
    }
    Ref<PartsAddMorph> self(this);
    for (const BoneStructure& b : found->bones) {
        Transform* bone = b.transform.Get();
        if (!bone) continue;
        // The spine may be among the bones being tweened, so the head is refitted on each update
        // from the scale reached so far. It is set directly, as a new tween per update would lag
        // behind.
        Tweens::Scale(*bone, b.scale, _tweenDuration).OnUpdate([self] {
            if (self) self->KeepHead(false);
        });
    }
}

// A part counts as present when its rate bone has scale 1, and also when it cannot be judged: no
// structure, an index out of range or no bone.
bool PartsAddMorph::HasPart(BodyPart part) const {
    const BodyStructure* s = First(part);
    if (!s) return true;
    if (s->rateBoneIndex < 0 || s->rateBoneIndex >= static_cast<int>(s->bones.size())) {
        spdlog::error("PartsAddMorph on {}: rateBoneIndex {} of part {} is outside its {} bones", gameObject().name(),
                      s->rateBoneIndex, static_cast<int>(part), s->bones.size());
        return true;
    }
    const Transform* bone = s->bones[static_cast<size_t>(s->rateBoneIndex)].transform.Get();
    if (!bone) return true;
    const Vector3 d = bone->localScale() - Vector3(1.f);
    // Compares the squared distance, so the tolerance is 0.00001 in length; a scale of 1.001 on
    // one axis already fails.
    return glm::dot(d, d) < 1e-10f;
}

// `value` is what the scale morph was called with: an add's amount (after its divisor), a
// multiply's factor, or, below 0, a division by its magnitude (a "divide by 2" gate is -2). A
// division stores the divided scale; reading it as an add (scale * v + 1) would store -1 for a
// "divide by 2" and make the part tween to a negative scale when it is added later.
void PartsAddMorph::CheckScale(Transform* bone, BodyPart, float value) {
    if (!bone) return;
    for (BodyStructure& s : bodyParts) {
        for (BoneStructure& b : s.bones) {
            if (b.transform.Get() != bone) continue;
            if (value < 0.f) {
                b.scale = Vector3Helper::DivideTwo(b.scale, Vector3(-value), true);
            } else if (value < 1.f) {
                b.scale = b.scale * value + Vector3(1.f);
            } else {
                b.scale = b.scale * value;
            }
        }
    }
}

}  // namespace game
