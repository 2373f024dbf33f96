/*
 * Switches an entity between its normal look and a dirty or smelly one, and keeps what is needed
 * to go back. For dirt the skin renderers are hidden behind copies that wear the dirt material,
 * while worn clothes keep their renderers and have their materials swapped. The copies and the
 * saved cloth materials outlive a cleaning, so a second dirtying reuses them. currentAspect
 * records which states are on, and the removal steps do nothing unless their state is listed
 * there. Initialize supplies the colour morph and cloth provider on which the dirt steps work.
 */
#include "appearance/DirtAndScentMorph.h"

#include <algorithm>

#include "appearance/BuilderInterfaces.h"
#include "appearance/ColorMorph.h"
#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/runtime/Log.h"

namespace game {

using namespace engine;

void AspectMorph::Awake() { _fxService = AllServices::Container().Single<IFXService>(); }

void AspectMorph::Fields(FieldVisitor& v) {
    v.Field("currentAspect", currentAspect);
    v.Field("fxHolder", fxHolder);
    v.Field("stinkFX", stinkFX);
    v.Field("dirtMaterial", dirtMaterial);
}

void AspectMorph::Initialize(ColorMorph* colorMorph, IClothProvider* clothProvider) {
    _colorMorph = colorMorph;
    _clothProvider = clothProvider;
}

bool AspectMorph::Has(AspectType aspect) const {
    return std::find(currentAspect.begin(), currentAspect.end(), aspect) != currentAspect.end();
}

void AspectMorph::Remove(AspectType aspect) {
    currentAspect.erase(std::remove(currentAspect.begin(), currentAspect.end(), aspect), currentAspect.end());
}

// Loaded on first use and then kept. A material given through SetDirtMaterial fills the same
// field, so the path is not read after that.
MaterialPtr AspectMorph::DirtMaterial() {
    if (!_dirtMaterial && !dirtMaterial.empty()) _dirtMaterial = Material::Shared(dirtMaterial);
    return _dirtMaterial;
}

// Builds one dirt-wearing twin for each live body renderer, under the same parent and with the
// same local placement, so that it covers the same spot.
void AspectMorph::MakeSkinCopies() {
    if (!_colorMorph) return;
    const MaterialPtr dirt = DirtMaterial();
    for (const Ref<Renderer>& ref : _colorMorph->BodyRenderers()) {
        Renderer* source = ref.Get();
        if (!source) continue;
        // One dirt entry is needed per material slot; a source that reports no slots still gets
        // one.
        const size_t slots = std::max<size_t>(1, source->materialCount());
        GameObject& from = source->gameObject();
        GameObject* copy = World::Current().CreateGameObject(from.name() + " (Dirt)", from.transform().parent());
        copy->SetLayer(from.layer());
        copy->transform().SetLocalPosition(from.transform().localPosition());
        copy->transform().SetLocalRotation(from.transform().localRotation());
        copy->transform().SetLocalScale(from.transform().localScale());
        Renderer* made = nullptr;
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(source)) {
            auto* r = copy->AddComponent<SkinnedMeshRenderer>();
            r->SetSharedMesh(skinned->sharedMesh());
            // Sharing the source's bones makes the copy follow the same animation without a
            // skeleton of its own.
            r->bones = skinned->bones;
            r->rootBone = skinned->rootBone;
            made = r;
        } else if (auto* mesh = dynamic_cast<MeshRenderer*>(source)) {
            auto* r = copy->AddComponent<MeshRenderer>();
            r->SetMesh(mesh->mesh());
            made = r;
        } else {
            spdlog::warn("AspectMorph: cannot make a dirty copy of renderer '{}'", from.name());
            // The object was created before the renderer's type was known, so an unsupported type
            // has to discard it again.
            World::Current().Destroy(copy);
            continue;
        }
        made->castShadows = source->castShadows;
        made->SetSharedMaterials(std::vector<MaterialPtr>(slots, dirt));
        _skinDirtRenderers.emplace_back(made);
    }
}

void AspectMorph::AddDirt(bool& changed) {
    if (!_skinDirtRenderers.empty()) {
        for (const Ref<Renderer>& r : _skinDirtRenderers) {
            if (r) r->gameObject().SetActive(true);
        }
    } else {
        MakeSkinCopies();
    }
    // Comes after the copies are made or shown again, and hides the clean skin they replace.
    if (_colorMorph) _colorMorph->ToggleRenderers(false);

    // Clothes changed since the last dirt may have destroyed renderers listed then.
    PruneDeadClothes();
    if (_clothProvider) {
        for (Renderer* r : _clothProvider->WornClothRenderers()) {
            if (!r) continue;
            // A renderer already listed may be wearing dirt now. Listing it again would save the
            // dirt as its initial material, and cleaning could not bring back the real one.
            const bool listed = std::any_of(_clothesDirtRenderers.begin(), _clothesDirtRenderers.end(),
                                            [r](const CustomRenderer& c) { return c.renderer == r; });
            if (!listed) _clothesDirtRenderers.push_back({Ref<Renderer>(r), r->sharedMaterials()});
        }
    }
    const MaterialPtr dirt = DirtMaterial();
    for (const CustomRenderer& c : _clothesDirtRenderers) {
        // No null check is needed: dead entries were pruned above and the new ones come from
        // non-null pointers.
        Renderer* r = c.renderer.Get();
        r->SetSharedMaterials(std::vector<MaterialPtr>(std::max<size_t>(1, r->materialCount()), dirt));
    }

    // Dirt can be added repeatedly, for instance to cover clothes put on since, but the aspect is
    // listed once.
    if (!Has(AspectType::Dirt)) currentAspect.push_back(AspectType::Dirt);
    changed = true;
}

void AspectMorph::AddStink(bool& changed) {
    if (Has(AspectType::Stink)) {
        changed = false;
        return;
    }
    // The particle effect is spawned once under fxHolder; later calls replay the same one after
    // RemoveStink has stopped it.
    if (!_stinkFXParticle) {
        if (_fxService) {
            _stinkFXParticle = _fxService->SpawnForeignFX(stinkFX, Vector3(0.f), fxHolder.Get());
        } else {
            spdlog::warn("AspectMorph: no effects service for the stink effect");
        }
    }
    if (_stinkFXParticle) _stinkFXParticle->Play();
    currentAspect.push_back(AspectType::Stink);
    changed = true;
}

// Reports a change only if dirt or stink was present. Both removals can then be called blindly, as
// each returns early when its own aspect is absent.
void AspectMorph::Clean(bool& changed) {
    const bool bad = std::any_of(std::begin(BadAspects), std::end(BadAspects), [this](AspectType a) { return Has(a); });
    if (!bad) {
        changed = false;
        return;
    }
    RemoveDirt();
    RemoveStink();
    changed = true;
}

void AspectMorph::RemoveDirt() {
    if (!Has(AspectType::Dirt)) return;
    for (const Ref<Renderer>& r : _skinDirtRenderers) {
        if (r) r->gameObject().SetActive(false);
    }
    if (_colorMorph) _colorMorph->ToggleRenderers(true);
    // The line above turned on every body renderer, including feet or legs that the clothes should
    // hide, so the provider has to correct them afterwards.
    if (_clothProvider) _clothProvider->CheckBodyToggle();
    PruneDeadClothes();
    // Entries stay listed with their initial materials, ready for the next AddDirt.
    for (const CustomRenderer& c : _clothesDirtRenderers) c.renderer->SetSharedMaterials(c.initialMaterials);
    Remove(AspectType::Dirt);
}

void AspectMorph::RemoveStink() {
    if (!Has(AspectType::Stink)) return;
    if (_stinkFXParticle) _stinkFXParticle->Stop();
    Remove(AspectType::Stink);
}

void AspectMorph::PruneDeadClothes() {
    // Going backwards, an erase shifts only entries already visited, so none is skipped.
    for (size_t i = _clothesDirtRenderers.size(); i-- > 0;) {
        if (!_clothesDirtRenderers[i].renderer) _clothesDirtRenderers.erase(_clothesDirtRenderers.begin() + i);
    }
}

void AspectMorph::AddUpgradeFX(FxEnum fxEnum, Transform* model) {
    if (!_fxService) {
        spdlog::warn("AspectMorph: no effects service for the upgrade effect");
        return;
    }
    _fxService->SpawnForeignFX(fxEnum, Vector3(0.f), model);
}

}  // namespace game
