/*
 * Routes what a runner entity touches to the component that changes its look. OnContact sorts
 * contacts by tag; a gate goes through OnCustomizerCollide to Customize, either at once or when
 * the gate raises OnCollectReady. Customize then picks the body, clothes or aspect path by the
 * interface the gate implements, and the outcome is left in _transformHappened for
 * TransformHappened to report. Initialize must come before the first contact, because it finds the
 * morphs and services that these paths use.
 */
#include "appearance/EntityBuilder.h"

#include "appearance/ColorMorph.h"
#include "appearance/CustomizersData.h"
#include "appearance/DirtAndScentMorph.h"
#include "appearance/ScaleMorph.h"
#include "core/data/BodySetupData.h"
#include "core/data/IStaticDataService.h"
#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kUnsetAction = "Action type is unset on customizer";

template <class T>
void LookUp(Ref<T>& ref, const Ref<GameObject>& holder) {
    // A reference that is already set, such as partsAddMorph or aspectMorph filled in through
    // Fields, wins over a search of the holder.
    if (ref || !holder) return;
    ref = holder->GetComponent<T>();
}
}  // namespace

void EntityBuilder::Fields(FieldVisitor& v) {
    v.Field("model", model);
    v.Field("fxPoint", fxPoint);
    v.Field("componentsHolder", componentsHolder);
    v.Field("partsAddMorph", partsAddMorph);
    v.Field("aspectMorph", aspectMorph);
}

void EntityBuilder::Initialize(IEntityMovement* movement) {
    _movement = movement;
    LookUp(_colorMorph, componentsHolder);
    LookUp(_scaleMorph, componentsHolder);
    LookUp(partsAddMorph, componentsHolder);
    LookUp(_clothProvider, componentsHolder);
    LookUp(aspectMorph, componentsHolder);
    // The morphs are handed to one another only after all five lookups, since each call passes on
    // references found above.
    if (aspectMorph) aspectMorph->Initialize(_colorMorph.Get(), _clothProvider.Get());
    if (_clothProvider) _clothProvider->Initialize(partsAddMorph.Get(), _colorMorph.Get());
    if (partsAddMorph) partsAddMorph->Initialize(_scaleMorph.Get());
    _fxService = AllServices::Container().Single<IFXService>();
    const auto* staticData = AllServices::Container().Single<IStaticDataService>();
    _customizersData = staticData ? staticData->ForCustomizersData() : nullptr;
}

// Without a dedicated effect point, effects appear at the entity's own position.
Vector3 EntityBuilder::FXPoint() const { return fxPoint ? fxPoint->position() : transform().position(); }

bool EntityBuilder::CheckCloth(ClothCategory category, OutfitType type) const {
    return _clothProvider && _clothProvider->HasCloth(category, type);
}

bool EntityBuilder::CheckColor(SkinColorType colorType) const {
    return _colorMorph && _colorMorph->CurrentColor() == colorType;
}

// The torso is a part that can be lacking, so the parts morph answers for it; other parts are
// judged by their scale. An entity without the morph in question counts as having the part in
// order, so the answer is true.
bool EntityBuilder::CheckBodyPart(BodyPart part) const {
    if (part == BodyPart::Torso) return !partsAddMorph || partsAddMorph->HasPart(BodyPart::Torso);
    return !_scaleMorph || _scaleMorph->IsRegularScale(part);
}

void EntityBuilder::ApplyStartScales(const BodySetupData* setup) {
    // A setup that scales nothing returns before the morph check, so entities without a scale
    // morph raise no error for it.
    if (!setup || setup->scaledParts.empty()) return;
    if (!_scaleMorph) {
        spdlog::error("EntityBuilder on {}: the body setup scales parts, but there is no scale morph",
                      gameObject().name());
        return;
    }
    for (const BodyPartScale& s : setup->scaledParts) _scaleMorph->MultiplyAtOnce(s.part, s.value);
}

bool EntityBuilder::WasOutfitUpgraded() const { return _clothProvider && _clothProvider->WasUpgraded(); }

void EntityBuilder::OnTriggerEnter(Collider& other) { OnContact(other); }

void EntityBuilder::OnContact(Collider& other) {
    GameObject& go = other.gameObject();
    if (go.CompareTag(TagsAndLayers::CustomizerTag)) {
        if (auto* c = go.GetComponent<ICustomizer>()) OnCustomizerCollide(*c);
    } else if (go.CompareTag(TagsAndLayers::ObstacleTag)) {
        // An obstacle's collider may sit on a child object, so the gate component is looked for up
        // the hierarchy, unlike the plain gate above.
        if (auto* c = go.GetComponentInParent<ICustomizer>()) OnCustomizerCollide(*c);
    } else if (go.CompareTag(TagsAndLayers::MakeupMirrorTag)) {
        if (auto* m = go.GetComponent<IMakeupMirror>()) OnMakeupMirrorCollide(*m);
    } else if (go.CompareTag(TagsAndLayers::OutfitUpgraderTag)) {
        // Switched off before the handler runs, which keeps the same upgrader from being collected
        // again.
        go.SetActive(false);
        OnOutfitUpgraderCollide();
    }
}

// The base reaction only halts the run, with its animation; derived builders can override it to do
// more.
void EntityBuilder::OnMakeupMirrorCollide(IMakeupMirror& /*mirror*/) {
    if (auto* m = Movement()) m->StopMove(true);
}

void EntityBuilder::OnCustomizerCollide(ICustomizer& customizer) {
    // The gate is told which model took it before any customization, whether that follows now or
    // later.
    customizer.Select(model.Get());
    if (customizer.ImmediatelyCustomize()) {
        Customize(customizer);
        return;
    }
    // The gate raises it once and then leaves play, so the pointer is live whenever it fires.
    ICustomizer* gate = &customizer;
    _collectReady += customizer.OnCollectReady.Subscribe([this, gate] { Customize(*gate); });
}

void EntityBuilder::Customize(ICustomizer& customizer) {
    // Each gate reports its own result; a gate of no known kind changes nothing.
    _transformHappened = false;
    // The blink comes before the transformation. A colour gate that also blinks therefore finds
    // the blink running, and DoMorph delays its recolour until the blink is over.
    if (customizer.TriggerBlick()) {
        if (_colorMorph) {
            _colorMorph->DoBlick(customizer.Right());
        } else {
            spdlog::error("EntityBuilder: a blinking gate reached an entity without a colour morph");
        }
    }
    SpawnCollectFX(customizer);

    // The first matching interface wins, so a gate that implements several is handled by one path,
    // with body tried before clothes and clothes before aspect.
    if (const auto* body = dynamic_cast<const IBodyCustomizer*>(&customizer)) {
        BodyTransform(customizer, *body);
    } else if (const auto* cloth = dynamic_cast<const IClothCustomizer*>(&customizer)) {
        ClothesTransform(customizer, *cloth);
    } else if (const auto* aspect = dynamic_cast<const IAspectCustomizer*>(&customizer)) {
        AspectTransform(*aspect);
    }
}

void EntityBuilder::SpawnCollectFX(const ICustomizer& customizer) {
    const FxEnum fx = customizer.CollectFX();
    if (fx == FxEnum::None) return;
    Vector3 point = customizer.FXPoint();
    // A point at the origin means the gate gave none. The squared length is compared, so anything
    // nearer than 0.00001 to the origin falls back to the entity's point: (0, 0, 0) does, while
    // (0, 0, 0.001) gives 0.000001 and is used.
    if (glm::dot(point, point) < 1e-10f) point = FXPoint();
    if (_fxService) {
        _fxService->SpawnFX(fx, point, 1.f);
    } else {
        spdlog::warn("EntityBuilder: no effects service for the collect effect");
    }
}

void EntityBuilder::BodyTransform(const ICustomizer& customizer, const IBodyCustomizer& body) {
    // The scale and part calls below return no result, so the flag is raised beforehand; the
    // colour case lets DoMorph overwrite it, with false if the colour was already worn.
    _transformHappened = true;
    switch (customizer.Action()) {
        case ActionType::Unset: spdlog::warn(kUnsetAction); break;
        case ActionType::Color:
            if (_colorMorph) {
                _colorMorph->DoMorph(body.ColorType(), _transformHappened);
            } else {
                spdlog::error("EntityBuilder: a colour gate reached an entity without a colour morph");
            }
            break;
        case ActionType::Add:
            if (_scaleMorph) {
                // Adding gates give values in their own units, and this is the divisor handed to
                // the morph with them; 1000 matches the data's default when no customizers data is
                // available.
                const float convertTo = _customizersData ? _customizersData->convertAddValuesTo : 1000.f;
                _scaleMorph->Add(body.BodyPartType(), body.Value(), convertTo);
            }
            break;
        case ActionType::Multiply:
            if (_scaleMorph) _scaleMorph->Multiply(body.BodyPartType(), body.Value());
            break;
        case ActionType::PartAdd:
            if (partsAddMorph) partsAddMorph->DoMorph(body.BodyPartType(), body.GetSexType());
            break;
        case ActionType::Change:
        case ActionType::Remove: break;
    }
}

void EntityBuilder::ClothesTransform(const ICustomizer& customizer, const IClothCustomizer& cloth) {
    // Cleared first so that each early return below reports no change; only the provider's calls
    // can raise it.
    _transformHappened = false;
    const ActionType action = customizer.Action();
    if (action == ActionType::Unset) {
        spdlog::warn(kUnsetAction);
        return;
    }
    if (action != ActionType::Change && action != ActionType::Remove) return;
    if (!_clothProvider) {
        spdlog::error("EntityBuilder: a cloth gate reached an entity without a cloth provider");
        return;
    }
    if (action == ActionType::Change) {
        _clothProvider->ChangeCloth(cloth.GetClothCategory(), cloth.GetOutfitType(), cloth.IndexInCategory(),
                                    _transformHappened);
    } else {
        _clothProvider->RemoveCurrentCloth(cloth.GetClothCategory(), _transformHappened);
    }
}

void EntityBuilder::AspectTransform(const IAspectCustomizer& aspect) {
    _transformHappened = false;
    const AspectType type = aspect.GetAspectType();
    if (type == AspectType::Unset) {
        spdlog::warn(kUnsetAction);
        return;
    }
    // Scent leaves the look as it is, so it ends here and needs no aspect morph.
    if (type == AspectType::Scent) return;
    if (!aspectMorph) {
        spdlog::error("EntityBuilder: an aspect gate reached an entity without an aspect morph");
        return;
    }
    // The type equals at most one of these three, so a single call writes the result.
    if (type == AspectType::Clean) aspectMorph->Clean(_transformHappened);
    if (type == AspectType::Dirt) aspectMorph->AddDirt(_transformHappened);
    if (type == AspectType::Stink) aspectMorph->AddStink(_transformHappened);
}

}  // namespace game
