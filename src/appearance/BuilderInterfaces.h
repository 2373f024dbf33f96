// Interfaces through which the builder and the body morphs reach systems that live elsewhere:
// the runner's track movement, the cloth provider, the parts-add and makeup morphs and the
// makeup mirror. Each of those components implements its interface here.
#pragma once

#include <memory>
#include <vector>

#include "appearance/OutfitsStorage.h"
#include "core/data/AppearanceTypes.h"
#include "core/data/BodySetupData.h"
#include "platform/runtime/Event.h"

namespace engine {
class Material;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class ScaleMorph;
class ColorMorph;
class IPartsAddMorph;

// The entity's movement along the track.
class IEntityMovement {
public:
    virtual ~IEntityMovement() = default;
    virtual void StopMove(bool stopAnim) = 0;
    virtual void StartMove() = 0;
};

// The entity's clothes.
class IClothProvider {
public:
    virtual ~IClothProvider() = default;
    virtual void Initialize(IPartsAddMorph* partsAddMorph, ColorMorph* colorMorph) = 0;
    // `changed`: the category did not already hold that outfit type.
    virtual void ChangeCloth(ClothCategory category, OutfitType type, int indexInCategory, bool& changed) = 0;
    // `changed`: some cloth was removed.
    virtual void RemoveCurrentCloth(ClothCategory category, bool& changed) = 0;
    virtual void UpgradeOutfit() = 0;
    virtual void UpdateCloth(const ClothItemData& item, OutfitType type, int index) = 0;
    virtual bool HasCloth(ClothCategory category, OutfitType type) const = 0;
    virtual bool WasUpgraded() const = 0;
    // Every renderer of every cloth worn now.
    virtual std::vector<engine::Renderer*> WornClothRenderers() const = 0;
    // Shows or hides the bare feet and legs to suit the clothes worn.
    virtual void CheckBodyToggle() = 0;
};

// Body parts the entity can lack and gain.
class IPartsAddMorph {
public:
    virtual ~IPartsAddMorph() = default;
    virtual void Initialize(ScaleMorph* scaleMorph) = 0;
    virtual void InitializeSetup(const BodySetupData* bodySetup) = 0;
    virtual void DoMorph(BodyPart part, SexType sexType) = 0;
    virtual bool HasPart(BodyPart part) const = 0;
    // Refits the head to the spine's scale (after a hair change); entities without a head to
    // keep ignore it.
    virtual void KeepHead(bool /*byTween*/) {}
};

// The makeup mirror on the road.
class IMakeupMirror {
public:
    virtual ~IMakeupMirror() = default;
    // Painting progress, 0..1 (1: done), every frame while the face is painted.
    engine::Event<float> OnRatioUpdate;
    // The makeup is finished (the mirror then slides away).
    engine::Event<> OnComplete;
    virtual void StartMakeup(MakeupType type) = 0;
    virtual engine::Transform* GetCameraPoint() const = 0;
    // The brush, the tool and the change counter take the variant's colour and texture.
    virtual void ChangeMakeupMode(const MakeupPreset& preset) = 0;
    // The type of the face area being painted, and the painted face's material.
    virtual MakeupType CurrentType() const = 0;
    virtual std::shared_ptr<engine::Material> ChangedMaterial() const = 0;
};

// The heroine's makeup mini-game.
class IMakeupMorph {
public:
    virtual ~IMakeupMorph() = default;
    engine::Event<float> OnRatioUpdate;
    engine::Event<> OnComplete;
    virtual void Initialize(IMakeupMirror& mirror) = 0;
    virtual void ChangeMakeup(const MakeupPreset& preset) = 0;
};

}  // namespace game
