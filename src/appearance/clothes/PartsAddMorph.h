// PartsAddMorph: body parts a level starts without (shrunk away at level start) and the gates
// that grow them back, and the head that keeps its size in the world while the spine under it
// is scaled. The builder gives it the scale morph; the cloth provider refits the head after hair.
#pragma once

#include <vector>

#include "appearance/BuilderInterfaces.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"

namespace game {

struct BoneStructure {
    engine::Ref<engine::Transform> transform;
    // The bone's local scale while the part is present.
    engine::Vector3 scale{1.f};
    void Fields(engine::FieldVisitor& v) {
        v.Field("transform", transform);
        v.Field("scale", scale);
    }
};

struct BodyStructure {
    BodyPart part = BodyPart::Unset;
    SexType type = SexType::Woman;
    std::vector<BoneStructure> bones;
    // The first bone's local scale while the part is missing.
    engine::Vector3 missingPartScale{0.f};
    // The bone whose scale tells whether the part is present.
    int rateBoneIndex = 0;
    void Fields(engine::FieldVisitor& v) {
        v.Field("part", part);
        v.Field("type", type);
        v.Field("bones", bones);
        v.Field("missingPartScale", missingPartScale);
        v.Field("rateBoneIndex", rateBoneIndex);
    }
};

class PartsAddMorph : public engine::Component, public IPartsAddMorph {
public:
    std::vector<BodyStructure> bodyParts;
    // The bone whose scale the head makes up for.
    engine::Ref<engine::Transform> spine;

    void Initialize(ScaleMorph* scaleMorph) override;
    // Shrinks the parts the level starts without; null: nothing is missing.
    void InitializeSetup(const BodySetupData* bodySetup) override;
    // Grows a part back: the head by refitting it, any other part by tweening the bones of the
    // structure of that part and sex to their present scale.
    void DoMorph(BodyPart part, SexType sexType) override;
    bool HasPart(BodyPart part) const override;
    // Sets (or tweens) the head so its size in the world does not follow the spine's scale.
    void KeepHead(bool byTween) override;
    // Keeps the stored present scales in step with a scale gate on a shared bone: a division
    // (value below 0) divides them, a factor of at least 1 multiplies them, and a value in 0..1
    // (an add after its divisor) turns a stored s into s * value + 1.
    void CheckScale(engine::Transform* bone, BodyPart part, float value);

    // The head's local scale that makes up for the spine's current scale.
    engine::Vector3 HeadTarget() const;
    float TweenDuration() const { return _tweenDuration; }

    void Fields(engine::FieldVisitor& v) override;

private:
    const BodyStructure* First(BodyPart part) const;
    // The first structure of part Head, or null.
    const BodyStructure* HeadStructure() const;
    engine::Transform* HeadBone() const;

    engine::Ref<ScaleMorph> _scaleMorph;
    float _tweenDuration = 0.5f;
    engine::Subscription _onScale;
    engine::TweenHandle _headTween;
};

}  // namespace game
