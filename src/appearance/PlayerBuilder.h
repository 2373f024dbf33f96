// PlayerBuilder: the heroine's builder. On top of the entity builder it pays the collect reward
// for right gates that change nothing, pulses and plays the collect sound, runs the makeup-mirror
// flow and the rewarded outfit upgrade.
#pragma once

#include <functional>

#include "appearance/EntityBuilder.h"
#include "appearance/clothes/ClothProvider.h"
#include "core/data/LevelsStorage.h"

namespace game {

class IMoneyService;
class ISoundsService;
class IStaticDataService;
class ISDKService;

class PlayerBuilder : public EntityBuilder {
public:
    // The rewarded placement of its ad.
    static constexpr const char* OutfitUpgradeAdKey = "outfit_upgrade";
    static constexpr float MakeupRestartDelay = 1.f;

    engine::Event<float> OnCollectReward;
    engine::Event<> OnMakeup;
    engine::Event<> OnFinishMakeup;

    // On a pet-dressing level the cloth gates dress the pet: this provider takes the place of
    // her own clothes (which stay as they are). Unset: cloth gates dress her on every level.
    engine::Ref<ClothProvider> petClothProvider;

    void Initialize(IEntityMovement* movement, const LevelMetaData& levelMeta);
    IMakeupMorph* Morph() const { return _makeupMorph.Get(); }

    // Moves the camera to the makeup view at the mirror's camera point; the camera controller
    // installs it (without one the camera stays where it is).
    void SetMakeupCameraSwitch(std::function<void(engine::Transform* cameraPoint)> change) {
        _makeupCameraSwitch = std::move(change);
    }

    void Start() override;
    void OnDestroy() override { _makeupComplete.Reset(); }
    void Fields(engine::FieldVisitor& v) override;

    // The upgrade the rewarded ad grants.
    void UpgradeOutfit();

protected:
    void Customize(ICustomizer& customizer) override;
    void OnMakeupMirrorCollide(IMakeupMirror& mirror) override;
    void OnOutfitUpgraderCollide() override;

private:
    void OnMakeupComplete();

    engine::Ref<IMakeupMorph> _makeupMorph;
    LevelMetaData _levelMeta;
    const EntityOutfitSet* _levelOutfit = nullptr;
    IMoneyService* _moneyService = nullptr;
    ISoundsService* _soundsService = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    ISDKService* _sdkService = nullptr;
    std::function<void(engine::Transform*)> _makeupCameraSwitch;
    engine::Subscription _makeupComplete;
};

}  // namespace game
