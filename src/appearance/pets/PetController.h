// PetController: the pet side of a pet level, on the heroine. On a PetGrow level she carries
// the level pet's egg, which body-less adding gates grow through her scale morph, and which
// hatches at the finish of a won level. On a PetCustomize level she rides the level's pet; its
// renderers join her colour morph and her builder's pet cloth provider dresses it. The pet's
// look is saved per pet (PetSaveData) for the home's stands.
#pragma once

#include <functional>

#include "appearance/PetsStorage.h"
#include "appearance/pets/IPetRider.h"
#include "appearance/pets/Pet.h"
#include "appearance/rating/RatingInputs.h"
#include "core/data/LevelsStorage.h"
#include "core/progress/PlayerProgress.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace game {

class ColorMorph;
class IClothProvider;
class IFXService;
class ISoundsService;
class PetClothProvider;
class ScaleMorph;

class PetController : public engine::Component, public ISavedProgress, public IEggGrowth {
public:
    // The egg rises this far (local y) over RaiseSeconds, RaiseDelay after she lands.
    static constexpr float RaiseHeight = 1.5f;
    static constexpr float RaiseSeconds = 1.f;
    static constexpr float RaiseDelay = 1.f;
    // A hatched pet hops from the egg onto the ground this far to her right.
    static constexpr float HatchLandSide = 1.25f;
    static constexpr float HatchHopHeight = 0.6f;
    static constexpr float HatchHopSeconds = 0.6f;
    // A pet on show turns half a circle in this many seconds.
    static constexpr float ShowTurnSeconds = 3.f;

    // Set up in Initialize; false: once the saved progress has been read.
    bool startOnInitialize = true;
    bool playSound = true;
    bool playFX = true;
    engine::Ref<engine::Transform> mainHolder;
    engine::Ref<engine::Transform> eggHolder;

    // The player runner (and the goal card's preview, without scale morph and clothes).
    void Initialize(const LevelMetaData& levelMeta, ScaleMorph* scaleMorph, ColorMorph* colorMorph,
                    IClothProvider* clothProvider);

    void LoadProgress(PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;

    // (egg scale x - 1) / (largest growth - 1); 0 without an egg or when no growth is possible.
    float EggGrowthResult() const override;

    void PlaceEggOnFinish(std::function<void()> onComplete);
    void PlacePetOnFinish();
    void SpawnPetOnEgg();

    Pet* SpawnedPet() const { return _pet.Get(); }
    engine::GameObject* Egg() const { return _egg.Get(); }
    const PetData* Data() const { return _petData; }
    const PetSaveData& SaveData() const { return _petSaveData; }
    bool Hatched() const { return _hatched; }

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void SetUpByLevelType();
    void SetUpCustomize();
    void SetUpGrow();
    Pet* SpawnPet(const engine::Vector3& position, engine::Transform* parent);
    void PlayPetSound() const;
    void PlayPetFX(engine::Transform* parent, const engine::Vector3& at) const;
    static PetSaveData* FindSave(PlayerProgress& progress, PetID id);

    engine::Ref<ScaleMorph> _scaleMorph;
    engine::Ref<ColorMorph> _colorMorph;
    engine::Ref<PetClothProvider> _petClothProvider;
    engine::Ref<IPetRider> _petRider;
    const PetData* _petData = nullptr;
    PetSaveData _petSaveData;
    engine::Ref<engine::GameObject> _egg;
    engine::Ref<Pet> _pet;
    float _eggMaxGrowth = 5.f;
    LevelMetaData _levelMeta;
    bool _setUp = false;
    bool _hatched = false;
    ISoundsService* _soundsService = nullptr;
    IFXService* _fxService = nullptr;
};

}  // namespace game
