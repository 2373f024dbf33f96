/*
 * Runs a pet level in stages: Initialize gathers the pet's data and services, SetUpByLevelType
 * spawns the ridden pet or the egg, and the finish calls raise the egg, hatch it or show the pet.
 * LoadProgress and UpdateProgress carry the look between the saved list and the live colour morph
 * and clothes through _petSaveData. Spawned objects and morphs are held as Refs and checked before
 * use, so a missing one skips its own step.
 */
#include "appearance/pets/PetController.h"

#include <algorithm>

#include "appearance/ColorMorph.h"
#include "appearance/ScaleMorph.h"
#include "appearance/pets/PetClothProvider.h"
#include "core/data/IStaticDataService.h"
#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "core/sound/SoundsService.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

void PetController::Fields(FieldVisitor& v) {
    v.Field("startOnInitialize", startOnInitialize);
    v.Field("playSound", playSound);
    v.Field("playFX", playFX);
    v.Field("mainHolder", mainHolder);
    v.Field("eggHolder", eggHolder);
}

void PetController::Awake() {
    // Initialize repeats this lookup, so the rider is found whichever of the two runs first.
    if (!_petRider) _petRider = GetComponent<IPetRider>();
}

void PetController::Initialize(const LevelMetaData& levelMeta, ScaleMorph* scaleMorph, ColorMorph* colorMorph,
                               IClothProvider* clothProvider) {
    _levelMeta = levelMeta;
    _scaleMorph = scaleMorph;
    _colorMorph = colorMorph;
    // Any other kind of cloth provider gives null here, and the steps that dress the pet or read
    // its clothes are then skipped.
    _petClothProvider = dynamic_cast<PetClothProvider*>(clothProvider);
    if (!_petRider) _petRider = GetComponent<IPetRider>();
    AllServices& services = AllServices::Container();
    const auto* staticData = services.Single<IStaticDataService>();
    _petData = staticData ? staticData->ForPet(levelMeta.petID) : nullptr;
    const PetsStorage* storage = staticData ? staticData->ForPetStorage() : nullptr;
    // Without a storage the record's own default applies. SetUpGrow hands this value to the scale
    // morph and EggGrowthResult derives its range from it, so both must use the same one.
    _eggMaxGrowth = storage ? storage->maxGrowth : PetsStorage{}.maxGrowth;
    _soundsService = services.Single<ISoundsService>();
    _fxService = services.Single<IFXService>();
    if (levelMeta.IsPetLevel() && !_petData) {
        spdlog::error("PetController: Pets Storage: petData: no pet {} for this level; it runs without one",
                      static_cast<int>(levelMeta.petID));
    }
    // Otherwise LoadProgress starts the set-up, once _petSaveData is filled.
    if (startOnInitialize) SetUpByLevelType();
}

PetSaveData* PetController::FindSave(PlayerProgress& progress, PetID id) {
    for (PetSaveData& p : progress.petsData.pets) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

void PetController::LoadProgress(PlayerProgress& progress) {
    const PetID id = _petData ? _petData->id : _levelMeta.petID;
    // Starts from a blank look, so nothing of an earlier load remains when this pet has no save.
    _petSaveData = PetSaveData{};
    _petSaveData.id = id;
    _petSaveData.colorType = SkinColorType::Unset;
    if (const PetSaveData* saved = FindSave(progress, id)) _petSaveData = *saved;
    if (!startOnInitialize) SetUpByLevelType();
}

// Writes only after a customize level, or after a grow level whose pet hatched. If the colour
// morph or the clothes are gone, the value already in _petSaveData is kept.
void PetController::UpdateProgress(PlayerProgress& progress) {
    const bool customize = _levelMeta.levelType == LevelType::PetCustomize;
    // A hatched pet is the player's from then on: it is kept (undressed) so the house shows it.
    const bool hatched = _levelMeta.levelType == LevelType::PetGrow && _hatched;
    if (!_petData || (!customize && !hatched)) return;
    if (customize) {
        if (ColorMorph* color = _colorMorph.Get()) _petSaveData.colorType = color->CurrentColor();
        if (PetClothProvider* clothes = _petClothProvider.Get()) _petSaveData.clothesIndexes = clothes->Indexes();
    }
    _petSaveData.id = _petData->id;
    if (PetSaveData* saved = FindSave(progress, _petData->id)) {
        if (!customize) return;  // hatching again keeps the look it has
        saved->id = _petSaveData.id;
        saved->clothesIndexes = _petSaveData.clothesIndexes;
        saved->colorType = _petSaveData.colorType;
    } else {
        progress.petsData.pets.push_back(_petSaveData);
    }
}

void PetController::SetUpByLevelType() {
    // Set-up can be reached from Initialize and from every LoadProgress; a second pass would spawn
    // another pet or egg.
    if (_setUp) return;
    _setUp = true;
    switch (_levelMeta.levelType) {
        case LevelType::PetCustomize: SetUpCustomize(); break;
        case LevelType::PetGrow: SetUpGrow(); break;
        default: break;
    }
}

Pet* PetController::SpawnPet(const Vector3& position, Transform* parent) {
    const ObjectTemplate* tmpl = _petData ? _petData->prefab.Get() : nullptr;
    if (!tmpl) {
        if (_petData) {
            spdlog::error("PetController: Pets Storage: prefab: pet {} has no template \"{}\"",
                          static_cast<int>(_petData->id), _petData->prefab.path);
        }
        return nullptr;
    }
    GameObject* go = Instantiate(*tmpl, position, Quaternion(1.f, 0.f, 0.f, 0.f), parent);
    if (!go) return nullptr;
    // Resets the rotation relative to the parent, so under the heroine the pet faces her way
    // however she is turned.
    go->transform().SetLocalRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
    Pet* pet = go->GetComponent<Pet>();
    if (!pet) {
        spdlog::error("PetController: pet template \"{}\" has no Pet on its root", _petData->prefab.path);
        return nullptr;
    }
    pet->Initialize(_petData);
    _pet = pet;
    return pet;
}

void PetController::SetUpCustomize() {
    Pet* pet = SpawnPet(transform().position(), &transform());
    if (!pet) return;
    if (IPetRider* rider = _petRider.Get()) rider->RidePet(pet);
    // Colour gates colour the pet together with her.
    if (ColorMorph* color = _colorMorph.Get()) color->AddToMorph(pet->Renderers(), false);
    // _petData cannot be null here, since SpawnPet returns null without it.
    if (PetClothProvider* clothes = _petClothProvider.Get()) clothes->InitializeForPet(_petData->id, pet->Root());
    Transform* holder = mainHolder ? mainHolder.Get() : &transform();
    PlayPetFX(holder, holder->position());
    PlayPetSound();
}

void PetController::SetUpGrow() {
    const ObjectTemplate* tmpl = _petData ? _petData->eggPrefab.Get() : nullptr;
    if (!tmpl) {
        if (_petData)
            spdlog::error("PetController: Pets Storage: eggPrefab: pet {} has no egg template \"{}\"",
                          static_cast<int>(_petData->id), _petData->eggPrefab.path);
        return;
    }
    InstantiateOptions options;
    options.parent = eggHolder ? eggHolder.Get() : &transform();
    options.worldPositionStays = false;
    GameObject* egg = Instantiate(*tmpl, options);
    if (!egg) return;
    _egg = egg;
    if (ScaleMorph* scale = _scaleMorph.Get()) {
        scale->AddToMorph(&egg->transform(), Vector3(1.f), ScaleType::Scale, Vector3(_eggMaxGrowth), BodyPart::Unset);
    }
}

float PetController::EggGrowthResult() const {
    const GameObject* egg = _egg.Get();
    if (!egg) return 0.f;
    // An egg that may not grow past its own size has no growth to score (and no range to divide by).
    const float range = _eggMaxGrowth - 1.f;
    if (range <= 1e-6f) return 0.f;
    // With a largest growth of 5 the range is 4, so an egg at scale 3 gives (3 - 1) / 4 = 0.5.
    return (egg->transform().localScale().x - 1.f) / range;
}

void PetController::PlaceEggOnFinish(std::function<void()> onComplete) {
    GameObject* egg = _egg.Get();
    if (!egg) {
        if (onComplete) onComplete();
        return;
    }
    Transform& t = egg->transform();
    // The target is fixed at the call, before the delay, from the egg's local height at that
    // moment.
    const float target = t.localPosition().y + RaiseHeight;
    // The delayed call and the tween's completion both need the callback, so they share one copy.
    // It also runs when there is no egg, or when the egg is gone after the delay, so a caller
    // waiting on it can go on.
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    Ref<Transform> eggRef(&t);
    Tweens::DelayedCall(RaiseDelay, [eggRef, target, done] {
        if (!eggRef) {
            if (*done) (*done)();
            return;
        }
        Tweens::LocalMoveY(*eggRef, target, RaiseSeconds).OnComplete([done] {
            if (*done) (*done)();
        });
    });
}

void PetController::PlacePetOnFinish() {
    Pet* pet = _pet.Get();
    if (!pet) return;
    pet->RotateOnLoop(ShowTurnSeconds);
    PlayPetSound();
}

void PetController::SpawnPetOnEgg() {
    GameObject* egg = _egg.Get();
    const Vector3 at = egg ? egg->transform().position() : transform().position();
    // The egg is hidden, not destroyed, so EggGrowthResult can still read its scale after the
    // hatching.
    if (egg) egg->SetActive(false);
    Pet* pet = SpawnPet(at, nullptr);
    if (!pet) return;
    // Out of the raised egg it hops down onto the ground beside her (the egg is held over her).
    const Vector3 landing = transform().position() + transform().right() * HatchLandSide;
    Tweens::Jump(pet->transform(), landing, HatchHopHeight, 1, HatchHopSeconds);
    // Set only once a pet has really been spawned; UpdateProgress relies on it to add the pet to
    // the player's.
    _hatched = true;
    spdlog::info("PetController: pet {} hatched at frame {}", static_cast<int>(_petData->id), Time::frameCount());
    // Runs alongside the hop: this tween changes only the rotation, and RotateOnLoop kills only
    // its own earlier turn.
    pet->RotateOnLoop(ShowTurnSeconds);
    // Placed at the egg's position without a parent, so the effect is not tied to the hopping pet.
    PlayPetFX(nullptr, at);
    PlayPetSound();
}

void PetController::PlayPetSound() const {
    if (playSound && _soundsService && _petData) _soundsService->PlaySound(_petData->soundID, 1.f);
}

void PetController::PlayPetFX(Transform* parent, const Vector3& at) const {
    if (!playFX || !_fxService || !_petData || _petData->fxID == FxEnum::None) return;
    _fxService->SpawnForeignFX(_petData->fxID, at, parent);
}

}  // namespace game
