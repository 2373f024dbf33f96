// AspectMorph (the dirt-and-scent morph): makes the entity dirty (a dirt-coloured copy of the skin, dirt material on the
// clothes), stinky (a particle effect) or clean again, and attaches outfit upgrade effects.
#pragma once

#include <string>
#include <vector>

#include "core/data/AppearanceTypes.h"
#include "core/data/GameEnums.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"

namespace engine {
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class ColorMorph;
class IClothProvider;
class IFXService;

// A cloth renderer made dirty, with the materials it had before.
struct CustomRenderer {
    engine::Ref<engine::Renderer> renderer;
    std::vector<engine::MaterialPtr> initialMaterials;
};

class AspectMorph : public engine::Component {
public:
    // What cleaning removes.
    static constexpr AspectType BadAspects[] = {AspectType::Dirt, AspectType::Stink};

    std::vector<AspectType> currentAspect{AspectType::Clean};
    engine::Ref<engine::Transform> fxHolder;
    FxEnum stinkFX = FxEnum::Stink;
    // Path of the dirt material ("Materials/Dirt"); SetDirtMaterial overrides it.
    std::string dirtMaterial;

    void Initialize(ColorMorph* colorMorph, IClothProvider* clothProvider);
    void SetDirtMaterial(engine::MaterialPtr material) { _dirtMaterial = std::move(material); }

    void Clean(bool& changed);
    // `changed` is true even when already dirty.
    void AddDirt(bool& changed);
    void AddStink(bool& changed);
    void AddScent(bool& changed) { changed = false; }
    void AddUpgradeFX(FxEnum fxEnum, engine::Transform* model);

    bool Has(AspectType aspect) const;
    const std::vector<engine::Ref<engine::Renderer>>& SkinDirtRenderers() const { return _skinDirtRenderers; }
    const std::vector<CustomRenderer>& ClothesDirtRenderers() const { return _clothesDirtRenderers; }

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::MaterialPtr DirtMaterial();
    void MakeSkinCopies();
    void RemoveDirt();
    void RemoveStink();
    // Listed cloth renderers that no longer exist are dropped, walking from the end.
    void PruneDeadClothes();
    void Remove(AspectType aspect);

    engine::Ref<ColorMorph> _colorMorph;
    engine::Ref<IClothProvider> _clothProvider;
    engine::Ref<engine::ParticleSystem> _stinkFXParticle;
    std::vector<engine::Ref<engine::Renderer>> _skinDirtRenderers;
    std::vector<CustomRenderer> _clothesDirtRenderers;
    engine::MaterialPtr _dirtMaterial;
    IFXService* _fxService = nullptr;
};

}  // namespace game
