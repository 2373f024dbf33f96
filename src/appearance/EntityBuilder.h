// EntityBuilder: owns a runner entity's look. It turns the entity's trigger contacts with gates,
// gate-carrying obstacles, the makeup mirror and the outfit upgrader into calls on its morphs,
// and answers the rating's questions about the look.
#pragma once

#include "appearance/BuilderInterfaces.h"
#include "appearance/ColorMorph.h"
#include "appearance/DirtAndScentMorph.h"
#include "appearance/ICustomizer.h"
#include "appearance/ScaleMorph.h"
#include "appearance/rating/RatingInputs.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace game {

class IFXService;
struct CustomizersData;
struct BodySetupData;

class EntityBuilder : public engine::Component, public IRatedLook {
public:
    // Handed to each gate's Select as the collector.
    engine::Ref<engine::Transform> model;
    // Optional; FXPoint uses the entity's own position when it is empty.
    engine::Ref<engine::Transform> fxPoint;
    // The object on which Initialize searches for the morphs and the cloth provider. If it is
    // empty, only references set beforehand are available.
    engine::Ref<engine::GameObject> componentsHolder;
    engine::Ref<IPartsAddMorph> partsAddMorph;
    engine::Ref<AspectMorph> aspectMorph;

    // Call before the first contact; it may be given a null movement, as the users of Movement()
    // test for it.
    void Initialize(IEntityMovement* movement);

    engine::Vector3 FXPoint() const;
    // These getters return null until Initialize has found the component, and afterwards if the
    // holder has none, so callers must check.
    ScaleMorph* GetScaleMorph() const { return _scaleMorph.Get(); }
    IClothProvider* GetClothProvider() const { return _clothProvider.Get(); }
    ColorMorph* GetColorMorph() const { return _colorMorph.Get(); }
    // Whether the latest customization changed the look.
    bool TransformHappened() const { return _transformHappened; }

    // The rating's queries.
    bool CheckCloth(ClothCategory category, OutfitType type) const override;
    bool CheckColor(SkinColorType colorType) const override;
    bool CheckBodyPart(BodyPart part) const override;
    // Shapes the body as the level's setup says (its scaled parts), before the run.
    void ApplyStartScales(const BodySetupData* setup);
    bool WasOutfitUpgraded() const override;

    void OnTriggerEnter(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    // OnTriggerEnter only forwards here, which makes this the place to add or filter contacts.
    virtual void OnContact(engine::Collider& other);
    virtual void OnMakeupMirrorCollide(IMakeupMirror& mirror);
    // An override should call the base version first if it needs _transformHappened, because the
    // base resets and then fills it.
    virtual void Customize(ICustomizer& customizer);
    virtual void OnOutfitUpgraderCollide() {}

    void OnCustomizerCollide(ICustomizer& customizer);
    IEntityMovement* Movement() const { return _movement.Get(); }

    engine::Ref<IClothProvider> _clothProvider;
    engine::Ref<ColorMorph> _colorMorph;
    engine::Ref<ScaleMorph> _scaleMorph;
    engine::Ref<IEntityMovement> _movement;
    // Describes only the latest gate; the next customization overwrites it.
    bool _transformHappened = false;
    IFXService* _fxService = nullptr;
    const CustomizersData* _customizersData = nullptr;

private:
    void SpawnCollectFX(const ICustomizer& customizer);
    void BodyTransform(const ICustomizer& customizer, const IBodyCustomizer& body);
    void ClothesTransform(const ICustomizer& customizer, const IClothCustomizer& cloth);
    void AspectTransform(const IAspectCustomizer& aspect);

    // Holds the subscriptions to gates that customize later; their handlers capture this builder.
    engine::Subscriptions _collectReady;
};

}  // namespace game
