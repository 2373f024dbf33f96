// PetsHolder: the pets at home. Every pet the player has (a saved record) stands on its own
// stand, coloured and dressed as saved; a pet shown for the first time is greeted (the camera
// looks at it while its stand grows, then confetti and its sound). Pets not owned yet show their
// icon where they will stand. Each pet has one spawn point, by its place in the pets storage;
// a pet past the last point stands at the points' holder.
#pragma once

#include <vector>

#include "appearance/ColorMorph.h"
#include "appearance/PetsStorage.h"
#include "appearance/pets/Pet.h"
#include "appearance/pets/PetClothProvider.h"
#include "core/progress/PlayerProgress.h"
#include "platform/object/Component.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace game {

class IFXService;
class ISoundsService;
class IStaticDataService;

class PetsHolder : public engine::Component, public ISavedProgress {
public:
    // The greeting: the stand waits, then grows to full size.
    static constexpr float GreetDelay = 1.5f;
    static constexpr float GreetGrowSeconds = 0.5f;
    static constexpr float GreetCameraSeconds = 2.f;

    engine::Ref<engine::Transform> holder;
    engine::Ref<engine::Transform> pointsHolder;
    float positioningScale = 1.f;
    engine::TemplateRef previewPrefab;
    engine::Ref<ColorMorph> colorMorph;
    engine::Ref<PetClothProvider> clothProvider;

    void LoadProgress(PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;

    // The spawn point of the pet at `storageIndex` in the pets storage.
    engine::Transform* SpawnPointFor(size_t storageIndex) const;
    const std::vector<PetSaveData>& PetSaves() const { return _petSaves; }
    // The pets standing now and the previews, in the order they were placed.
    const std::vector<engine::Ref<Pet>>& Pets() const { return _pets; }
    const std::vector<engine::Ref<engine::GameObject>>& Previews() const { return _previews; }
    // How many greetings the last load started.
    int Greetings() const { return _greetings; }

    void Fields(engine::FieldVisitor& v) override;

private:
    void CollectPoints();
    void SpawnPets(const PetsStorage& storage);
    void SpawnPreviews(const PetsStorage& storage);
    void Customize(Pet& pet, const PetSaveData& save);
    void Greet(engine::GameObject& stand, Pet& pet, const PetData& data);
    void ClearSpawned();

    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    std::vector<PetSaveData> _petSaves;
    std::vector<engine::Ref<Pet>> _pets;
    std::vector<engine::Ref<engine::GameObject>> _previews;
    std::vector<engine::Ref<engine::GameObject>> _stands;
    int _greetings = 0;
    IStaticDataService* _staticDataService = nullptr;
    IFXService* _fxService = nullptr;
    ISoundsService* _soundsService = nullptr;
};

}  // namespace game
