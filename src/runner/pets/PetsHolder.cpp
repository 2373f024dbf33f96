/*
 * Rebuilds the home's pets from saved progress on each LoadProgress: earlier objects are
 * destroyed, the saves are copied in storage order, the points are gathered, and then pets and
 * previews are spawned. A pet's index in the storage picks its point, both for the real pet and
 * for its preview. The copied saves are the working state: spawning marks them as placed, and
 * UpdateProgress hands them back to the progress, which keeps a pet from being greeted again on a
 * later load.
 */
#include "runner/pets/PetsHolder.h"

#include <string>

#include "appearance/SkinColorsData.h"
#include "appearance/gates/GateIcons.h"
#include "core/data/IStaticDataService.h"
#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "core/sound/SoundsService.h"
#include "platform/assets/Reflection.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprites.h"
#include "runner/CameraController.h"

namespace game {

using namespace engine;

namespace {
const Quaternion kPetsHolderNoTurn(1.f, 0.f, 0.f, 0.f);

// Used for log text. It returns "?" when the enum has no info or the id has no name, so callers
// can append the result without a null check.
const char* NameOfPet(PetID id) {
    const engine::EnumInfo* info = engine::EnumInfoOf<PetID>();
    const char* name = info ? info->NameOf(static_cast<int64_t>(id)) : nullptr;
    return name ? name : "?";
}

// Walks depth first and lists a parent before its children: A with a child A1, followed by B,
// gives A, A1, B. The position in this list is the storage index of the pet that stands there, so
// adding or nesting a transform moves every later pet to another point.
void CollectPetPoints(Transform& parent, std::vector<Ref<Transform>>& out) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        Transform* child = parent.GetChild(i);
        if (!child) continue;
        out.emplace_back(child);
        CollectPetPoints(*child, out);
    }
}
}  // namespace

void PetsHolder::Fields(FieldVisitor& v) {
    v.Field("holder", holder);
    v.Field("pointsHolder", pointsHolder);
    v.Field("positioningScale", positioningScale);
    v.Field("previewPrefab", previewPrefab);
    v.Field("colorMorph", colorMorph);
    v.Field("clothProvider", clothProvider);
}

void PetsHolder::LoadProgress(PlayerProgress& progress) {
    AllServices& services = AllServices::Container();
    _staticDataService = services.Single<IStaticDataService>();
    _fxService = services.Single<IFXService>();
    _soundsService = services.Single<ISoundsService>();
    const PetsStorage* storage = _staticDataService ? _staticDataService->ForPetStorage() : nullptr;
    // Runs before the storage check, so a load without a storage also leaves no pets from the
    // previous load standing.
    ClearSpawned();
    _petSaves.clear();
    if (!storage) {
        spdlog::error("PetsHolder: no pets storage; the house shows no pets");
        return;
    }
    // Storage order: a pet's place among the stands never depends on when it was won.
    for (const PetData& data : storage->petData) {
        // The first save with a matching id is taken and the search stops, so a repeated record
        // does not put the same pet out twice.
        for (const PetSaveData& save : progress.petsData.pets) {
            if (save.id == data.id) {
                _petSaves.push_back(save);
                break;
            }
        }
    }
    // The order matters: both spawn steps look up their points in the list filled here, and the
    // previews skip the pets found in _petSaves.
    CollectPoints();
    SpawnPets(*storage);
    SpawnPreviews(*storage);
    std::string names;
    for (const Ref<Pet>& pet : _pets) {
        if (const PetData* data = pet ? pet->Data() : nullptr)
            names += std::string(names.empty() ? "" : ", ") + NameOfPet(data->id);
    }
    spdlog::info("PetsHolder: {} pets on their stands ({}), {} greeted for the first time, at frame {}", _pets.size(),
                 names, _greetings, Time::frameCount());
}

// Replaces the progress's whole list with the working copy, including the placedAtHome marks set
// while spawning.
void PetsHolder::UpdateProgress(PlayerProgress& progress) { progress.petsData.pets = _petSaves; }

void PetsHolder::CollectPoints() {
    _spawnPoints.clear();
    if (Transform* points = pointsHolder.Get()) CollectPetPoints(*points, _spawnPoints);
}

// Never returns null. With three points, indices 0 to 2 get their own; index 3, or a point that no
// longer exists, gets pointsHolder, or this object's transform when there is no holder. The
// const_cast is needed only because the method is const.
Transform* PetsHolder::SpawnPointFor(size_t storageIndex) const {
    if (storageIndex < _spawnPoints.size() && _spawnPoints[storageIndex]) return _spawnPoints[storageIndex].Get();
    return pointsHolder ? pointsHolder.Get() : const_cast<Transform*>(&transform());
}

// Each pet was created under its stand, so only stands and previews are destroyed and the pet list
// is just emptied. The greeting count restarts too, as it describes one load.
void PetsHolder::ClearSpawned() {
    for (const Ref<GameObject>& stand : _stands) {
        if (stand) engine::Destroy(stand.Get());
    }
    for (const Ref<GameObject>& preview : _previews) {
        if (preview) engine::Destroy(preview.Get());
    }
    _stands.clear();
    _previews.clear();
    _pets.clear();
    _greetings = 0;
}

void PetsHolder::SpawnPets(const PetsStorage& storage) {
    Transform* parent = holder ? holder.Get() : &transform();
    for (PetSaveData& save : _petSaves) {
        // The search needs no "not found" case: LoadProgress kept only saves whose id is in this
        // same storage, so the index is valid when it is used below.
        size_t storageIndex = 0;
        while (storageIndex < storage.petData.size() && storage.petData[storageIndex].id != save.id) ++storageIndex;
        const PetData& data = storage.petData[storageIndex];
        Transform* point = SpawnPointFor(storageIndex);
        GameObject* stand = nullptr;
        if (const ObjectTemplate* standTmpl = data.homeHolderPrefab.Get()) {
            // The stand takes the point's position but no turn; the point's rotation goes to the
            // pet.
            stand = Instantiate(*standTmpl, point->position(), kPetsHolderNoTurn, parent);
        } else {
            spdlog::warn("PetsHolder: Pets Storage: homeHolderPrefab: pet {} has no stand; it stands on the floor",
                         static_cast<int>(data.id));
            World* world = World::CurrentOrNull();
            if (!world) return;
            stand = world->CreateGameObject("Stand", parent);
            stand->transform().SetPosition(point->position());
        }
        // Recorded before the pet is created, so if the pet fails below, the next ClearSpawned
        // still removes its stand.
        _stands.emplace_back(stand);
        const ObjectTemplate* petTmpl = data.prefab.Get();
        GameObject* go =
            petTmpl ? Instantiate(*petTmpl, point->position(), point->rotation(), &stand->transform()) : nullptr;
        Pet* pet = go ? go->GetComponent<Pet>() : nullptr;
        if (!pet) {
            spdlog::error("PetsHolder: Pets Storage: prefab: pet {} has no template with a Pet; no more pets placed",
                          static_cast<int>(data.id));
            if (go) engine::Destroy(go);
            return;
        }
        pet->Initialize(&data);
        pet->transform().SetLocalScale(Vector3(positioningScale));
        _pets.emplace_back(pet);
        Customize(*pet, save);
        // The mark is read before it is set, so only a pet not yet placed is greeted. It is set on
        // the working copy and reaches the progress through UpdateProgress.
        if (!save.placedAtHome) Greet(*stand, *pet, data);
        save.placedAtHome = true;
    }
}

void PetsHolder::Customize(Pet& pet, const PetSaveData& save) {
    if (ColorMorph* color = colorMorph.Get()) {
        // The pet's renderers are handed over before the colour is set, so that the colour has
        // them to act on. A save with Default or Unset asks for no colour.
        color->AddToMorph(pet.Renderers(), true);
        // Set directly, not as a change of colour: two pets saved in the same colour both show it.
        if (save.colorType != SkinColorType::Default && save.colorType != SkinColorType::Unset) {
            const SkinColorsData* colors = _staticDataService ? _staticDataService->ForSkinColors() : nullptr;
            if (colors) color->ChangeColor(colors->GetColor(save.colorType));
        }
    }
    if (PetClothProvider* clothes = clothProvider.Get()) {
        // One provider serves all the pets, so it is set up for this pet before the saved clothes
        // are put on, in their saved order.
        clothes->InitializeForPet(save.id, pet.Root());
        for (int index : save.clothesIndexes) clothes->ChangeCloth(index);
    }
}

void PetsHolder::Greet(GameObject& stand, Pet& pet, const PetData& data) {
    ++_greetings;
    if (CameraController* cameras = CameraController::Instance()) {
        cameras->ChangeCameraToWithReset(CameraType::HomeItemFocus, &pet.transform(), GreetCameraSeconds);
    }
    Transform& t = stand.transform();
    // The stand shrinks to nothing at once and takes the pet under it along. It waits 1.5 s and
    // grows for 0.5 s, so confetti and sound come after 2 s, the same time that is passed to the
    // camera.
    t.SetLocalScale(Vector3(0.f));
    // A new load can destroy the stand before the tween ends, so the callback keeps a Ref and
    // checks it. It captures the services and the sound by value and does not touch this
    // component.
    Ref<Transform> standRef(&t);
    IFXService* fx = _fxService;
    ISoundsService* sounds = _soundsService;
    const SoundID sound = data.soundID;
    Tweens::Scale(t, 1.f, GreetGrowSeconds).SetDelay(GreetDelay).OnComplete([standRef, fx, sounds, sound] {
        if (!standRef) return;
        if (fx) fx->SpawnFX(FxEnum::FinishConfetti, standRef->position(), 1.f);
        if (sounds) sounds->PlaySound(sound, 1.f);
    });
}

// Without a preview template, pets not owned yet simply show nothing.
void PetsHolder::SpawnPreviews(const PetsStorage& storage) {
    const ObjectTemplate* tmpl = previewPrefab.Get();
    if (!tmpl) return;
    Transform* parent = holder ? holder.Get() : &transform();
    for (size_t i = 0; i < storage.petData.size(); ++i) {
        const PetData& data = storage.petData[i];
        bool owned = false;
        for (const PetSaveData& save : _petSaves) owned = owned || save.id == data.id;
        if (owned) continue;
        // Uses the same storage index as SpawnPets, so the icon marks exactly the place the pet
        // will take.
        Transform* point = SpawnPointFor(i);
        GameObject* preview = Instantiate(*tmpl, point->position(), point->rotation(), parent);
        if (!preview) continue;
        _previews.emplace_back(preview);
        if (auto* sprite = preview->GetComponentInChildren<SpriteRenderer>()) {
            // The gate icons are asked first and the general sprites second; if neither knows the
            // icon, the preview keeps its template's own texture.
            TextureId texture = GateIcons::Texture(data.icon);
            if (!texture) {
                if (const SpriteInfo* info = Sprites::Find(data.icon)) texture = info->texture;
            }
            if (texture) sprite->SetTexture(texture);
        }
    }
}

}  // namespace game
