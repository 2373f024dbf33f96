// PlayerBase: the heroine on a runner level. It ties her movement, tricks, looks builder and
// animator together, reacts to what she runs into (obstacles, trick zones, money, the bonus road
// entrance), dies and revives, and plays her part of the finish. The game loop listens to its
// events; it listens to the game-wide EventBus.
#pragma once

#include "appearance/PlayerBuilder.h"
#include "appearance/pets/PetController.h"
#include "core/data/GameEnums.h"
#include "core/data/LevelsStorage.h"
#include "platform/object/Component.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "runner/CameraController.h"
#include "runner/EntityAnimator.h"
#include "runner/PlayerMovement.h"
#include "runner/pets/PetRider.h"
#include "runner/road/Finish.h"
#include "runner/tricks/MoveHelper.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class BonusRoad;
class IFXService;
class IMoneyService;
class ISDKService;
class ISoundsService;
class LevelSetup;

class PlayerBase : public engine::Component {
public:
    // The rewarded placement of its ad.
    static constexpr const char* BonusRoadAdKey = "bonusRoad_got";
    engine::Event<bool> OnMoveStateChanged;
    engine::Event<> OnDie;
    engine::Event<> OnFinish;
    engine::Event<> OnWinPlace;
    engine::Event<float> OnBonusRoad;     // distance along z the level moves
    engine::Event<float> OnMoneyCollect;  // the picked-up value

    engine::Ref<engine::Transform> mainHolder;  // what the magic helper follows
    engine::Ref<EntityAnimator> animator;
    engine::TemplateRef helperPrefab;
    engine::Ref<engine::ParticleSystem> cryFX;

    // Called once by the level construction.
    void Initialize(LevelSetup* levelSetup, const LevelMetaData& levelMetaData, Finish* finish);
    void AddMagicHelper();
    void Revive();

    PlayerBuilder* Builder() const { return _builder.Get(); }
    game::PetController* PetController() const { return _petController.Get(); }
    PetRider* Rider() const { return _petRider.Get(); }
    PlayerMovement* Movement() const { return _movement.Get(); }
    MoveHelper* Tricks() const { return _moveHelper.Get(); }
    LevelType levelType() const { return _levelType; }
    bool Dead() const { return _dead; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void OnGameStart();
    void OnWin();
    void OnLose();
    void OnFinishDialog();
    void GoToFinish();
    void ReachedFinish();
    void RegularWin();
    void StopCrying();
    void Die();
    void ActivateBonusRoad(BonusRoad& road);
    void PlaySound(SoundID sound, float volume) const;
    static void SwitchCamera(CameraType type);

    engine::Ref<PlayerBuilder> _builder;
    engine::Ref<PlayerMovement> _movement;
    engine::Ref<MoveHelper> _moveHelper;
    engine::Ref<PetRider> _petRider;
    engine::Ref<game::PetController> _petController;
    engine::Ref<Finish> _finish;
    LevelType _levelType = LevelType::Regular;
    bool _dead = false;
    IMoneyService* _moneyService = nullptr;
    IFXService* _fxService = nullptr;
    ISoundsService* _soundsService = nullptr;
    ISDKService* _sdkService = nullptr;
    engine::Subscriptions _subscriptions;
};

}  // namespace game
