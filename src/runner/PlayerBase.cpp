/*
 * Ties the heroine's components to the course of a level. Awake collects the components,
 * Initialize hands them the services and level data, and Start subscribes to game, movement and
 * builder events. During the run, trigger contacts are sorted by tag into obstacles, tricks, money
 * and bonus roads. The end of the road leads through GoToFinish and a jump to ReachedFinish, and a
 * later win to OnWinPlace, with the level type choosing the order of events and cameras. Callbacks
 * handed to jumps, rides and ads hold a Ref to her and do nothing once she is gone.
 */
#include "runner/PlayerBase.h"

#include <spdlog/spdlog.h>

#include "appearance/PlayerBuilder.h"
#include "appearance/makeup/MakeupMorph.h"
#include "core/events/EventBus.h"
#include "core/fx/FXService.h"
#include "core/sound/SoundsService.h"
#include "meta/MoneyService.h"
#include "platform/haptics/Haptics.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "runner/EntityAnimator.h"
#include "runner/PlayerMovement.h"
#include "runner/level/LevelSetup.h"
#include "runner/road/FairyHelper.h"
#include "runner/road/Finish.h"
#include "runner/road/Money.h"
#include "runner/road/Obstacle.h"
#include "runner/tricks/BonusRoad.h"
#include "runner/tricks/MoveHelper.h"
#include "runner/tricks/TrickZone.h"
#include "toolkit/SDKService.h"

namespace game {

using engine::Ref;

namespace {

// The first T on the collider's object or one of its parents.
template <class T>
T* FindOnOrAbove(engine::Collider& collider) {
    return collider.gameObject().GetComponentInParent<T>();
}

}  // namespace

void PlayerBase::Awake() {
    _builder = GetComponent<PlayerBuilder>();
    _movement = GetComponent<PlayerMovement>();
    _moveHelper = GetComponent<MoveHelper>();
    _petRider = GetComponent<PetRider>();
    _petController = GetComponent<game::PetController>();
    // An animator set through Fields wins; the children are searched only when there is none.
    if (!animator) animator = GetComponentInChildren<EntityAnimator>();
}

// The order matters: movement is set up before the helper, rider and builder that receive it, and
// the builder before the pets that take its morphs. A null levelSetup gives the movement a null
// spline.
void PlayerBase::Initialize(LevelSetup* levelSetup, const LevelMetaData& levelMetaData, Finish* finish) {
    AllServices& services = AllServices::Container();
    _moneyService = services.Single<IMoneyService>();
    _fxService = services.Single<IFXService>();
    _soundsService = services.Single<ISoundsService>();
    _sdkService = services.Single<ISDKService>();
    _finish = finish;
    _levelType = levelMetaData.levelType;

    PlayerMovement* movement = _movement.Get();
    if (movement) movement->Initialize(levelSetup ? levelSetup->levelSpline.Get() : nullptr, animator.Get());
    if (MoveHelper* helper = _moveHelper.Get()) helper->Initialize(movement, animator.Get());
    if (PetRider* rider = _petRider.Get()) rider->Initialize(movement, animator.Get());
    if (PlayerBuilder* builder = _builder.Get()) {
        builder->Initialize(movement, levelMetaData);
        // At a mirror the makeup camera looks at the face being painted; when the makeup is done
        // the camera follows her again.
        builder->SetMakeupCameraSwitch([](engine::Transform* cameraPoint) {
            // The controller is looked up when the switch happens, so none has to exist yet during
            // Initialize.
            if (CameraController* cameras = CameraController::Instance()) {
                cameras->ChangeCameraTo(CameraType::Makeup, cameraPoint);
            }
        });
        // Only a MakeupMorph takes the camera's way back; with another kind of morph, or none,
        // this step is skipped.
        if (auto* morph = dynamic_cast<MakeupMorph*>(builder->Morph())) {
            morph->SetCameraFollow([] {
                if (CameraController* cameras = CameraController::Instance())
                    cameras->ChangeCameraTo(CameraType::Follow);
            });
        }
    }
    // After the builder: on a pet level the egg joins her scale morph and the pet her colour
    // morph and cloth provider.
    if (game::PetController* pets = _petController.Get()) {
        PlayerBuilder* builder = _builder.Get();
        pets->Initialize(levelMetaData, builder ? builder->GetScaleMorph() : nullptr,
                         builder ? builder->GetColorMorph() : nullptr, builder ? builder->GetClothProvider() : nullptr);
    }
}

// All subscriptions go into one collection so that OnDestroy can drop them together. Components
// missing at this point are not listened to later.
void PlayerBase::Start() {
    _subscriptions += EventBus::OnGameStart.Subscribe([this] { OnGameStart(); });
    _subscriptions += EventBus::OnWin.Subscribe([this] { OnWin(); });
    _subscriptions += EventBus::OnLose.Subscribe([this] { OnLose(); });
    _subscriptions += EventBus::OnFinishDialog.Subscribe([this] { OnFinishDialog(); });
    if (PlayerMovement* movement = _movement.Get()) {
        _subscriptions += movement->OnMoveEnd.Subscribe([this] { GoToFinish(); });
    }
    if (PlayerBuilder* builder = _builder.Get()) {
        // Makeup counts as a stop for listeners of OnMoveStateChanged, and its end as moving
        // again.
        _subscriptions += builder->OnMakeup.Subscribe([this] { OnMoveStateChanged.Raise(false); });
        _subscriptions += builder->OnFinishMakeup.Subscribe([this] { OnMoveStateChanged.Raise(true); });
    }
    if (MoveHelper* helper = _moveHelper.Get()) {
        _subscriptions += helper->OnLand.Subscribe([this] { PlaySound(SoundID::Whoosh, 1.f); });
        _subscriptions += helper->OnJump.Subscribe([this] { PlaySound(SoundID::Whoosh, 1.f); });
        // The splash plays both on entering and on leaving the water, while the swim loop runs
        // only in between.
        _subscriptions += helper->OnToggleSwim.Subscribe([this](bool active) {
            PlaySound(SoundID::WaterSplash, 1.f);
            if (!_soundsService) return;
            if (active) {
                _soundsService->PlayLoopSound(SoundID::Swim, 0.5f);
            } else {
                _soundsService->StopLoopSound(SoundID::Swim);
            }
        });
    }
}

// The handlers capture a bare this, so they must be gone before she is.
void PlayerBase::OnDestroy() { _subscriptions.Clear(); }

// The first matching tag decides and the others are not tried. A tagged object without the
// expected component is ignored, with no sound, effect or vibration.
void PlayerBase::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& go = other.gameObject();
    if (go.CompareTag(TagsAndLayers::ObstacleTag)) {
        Obstacle* obstacle = FindOnOrAbove<Obstacle>(other);
        if (!obstacle) return;
        if (obstacle->obstacleType == ObstacleType::Kill) {
            // Read before OnKill, so the effect's place does not depend on what the kill does to
            // the obstacle.
            engine::Vector3 at = obstacle->transform().position();
            obstacle->OnKill();
            if (_fxService) _fxService->SpawnFX(obstacle->collideFX, at, 1.f);
            Die();
        }
        // Reached by every obstacle type: one that does not kill gives only this vibration.
        engine::Haptics::MediumImpact();
        return;
    }
    if (go.CompareTag(TagsAndLayers::TrickZoneTag)) {
        TrickZone* zone = FindOnOrAbove<TrickZone>(other);
        if (!zone) return;
        zone->Activate();
        if (MoveHelper* helper = _moveHelper.Get()) helper->DoTrick(*zone);
        engine::Haptics::MediumImpact();
        return;
    }
    if (go.CompareTag(TagsAndLayers::MoneyTag)) {
        // Money must sit on the collider's own object; unlike the other pickups and zones, its
        // parents are not searched.
        Money* money = go.GetComponent<Money>();
        if (!money) return;
        // Value and position are copied before Collect, because they are still needed after the
        // money has been taken.
        const float value = money->value;
        const engine::Vector3 at = go.transform().position();
        money->Collect();
        if (_moneyService) _moneyService->Add(value);
        if (_fxService) {
            // Half a turn about her own up axis, so the effect faces against her heading: at a yaw
            // of 30 degrees it gets 210.
            const engine::Quaternion facing =
                transform().rotation() * engine::EulerToQuat(engine::Vector3(0.f, 180.f, 0.f));
            _fxService->SpawnFX(FxEnum::MoneyCollect, at, facing, 1.f);
        }
        PlaySound(SoundID::CoinsCollect, 0.25f);
        engine::Haptics::MediumImpact();
        OnMoneyCollect.Raise(value);
        return;
    }
    if (go.CompareTag(TagsAndLayers::BonusRoadTag)) {
        BonusRoad* road = FindOnOrAbove<BonusRoad>(other);
        if (!road) return;
        // The bonus road is the prize of a rewarded ad: offered only when one can be shown, and
        // taken only when the ad completes; without an ad she runs past it.
        if (_sdkService && _sdkService->CanShowReward(BonusRoadAdKey)) {
            // The ad may complete long after this contact, when she or the road may no longer
            // exist, so both are held by Ref and tested in the callback.
            Ref<PlayerBase> self(this);
            Ref<BonusRoad> roadRef(road);
            _sdkService->ShowRewardAd(
                [self, roadRef] {
                    if (self && roadRef) self->ActivateBonusRoad(*roadRef);
                },
                BonusRoadAdKey);
        }
        // Felt on every bonus road contact, whether or not an ad was offered.
        engine::Haptics::MediumImpact();
    }
}

// Opens the road and, if its mount carries a Pet, seats her on it before the shift begins. Without
// a pet she makes the shift unmounted; without a MoveHelper only the road itself is activated. The
// first callback reports the road's shift distance through OnBonusRoad, the second lets the pet
// go.
void PlayerBase::ActivateBonusRoad(BonusRoad& road) {
    road.Activate();
    MoveHelper* helper = _moveHelper.Get();
    if (!helper) return;
    engine::GameObject* mount = road.Pegas();
    Pet* pet = mount ? mount->GetComponent<Pet>() : nullptr;
    if (PetRider* rider = _petRider.Get(); rider && pet) rider->RidePet(pet);
    Ref<PlayerBase> self(this);
    Ref<BonusRoad> roadRef(&road);
    helper->ShiftToBonusRoad(
        road,
        [self, roadRef] {
            if (!self || !roadRef) return;
            roadRef->ShiftStay();
            self->OnBonusRoad.Raise(roadRef->ShiftDistance());
        },
        [self] {
            if (!self) return;
            if (PetRider* rider = self->_petRider.Get()) rider->DeactivatePet();
        });
}

// The flag is set and the movement stopped before OnDie, so listeners see her dead and at rest.
// Deactivating the object comes last, which keeps her active while they run.
void PlayerBase::Die() {
    _dead = true;
    PlaySound(SoundID::Explode, 1.f);
    if (PlayerMovement* movement = _movement.Get()) movement->StopMove(true);
    OnDie.Raise();
    gameObject().SetActive(false);
}

// Undoes Die in reverse: the object is active again before the movement starts. Her position is
// not changed here, so whoever revives her has to deal with what killed her.
void PlayerBase::Revive() {
    _dead = false;
    gameObject().SetActive(true);
    if (PlayerMovement* movement = _movement.Get()) movement->StartMove();
}

void PlayerBase::OnGameStart() {
    if (PlayerMovement* movement = _movement.Get()) movement->StartMove();
}

// Runs on the movement's OnMoveEnd, when the ride has already stopped. PetCustomize and Regular
// levels raise OnFinish before the jump, PetGrow only from ReachedFinish, so each level type
// announces the finish once.
void PlayerBase::GoToFinish() {
    Finish* finish = _finish.Get();
    MoveHelper* helper = _moveHelper.Get();
    if (!finish || !helper) {
        // A level without a finish ends where the road ends.
        OnFinish.Raise();
        return;
    }
    bool withAnim = true;
    switch (_levelType) {
        case LevelType::PetCustomize:
            OnFinish.Raise();
            // Handed to JumpToFinish below; the other level types keep the animated jump.
            withAnim = false;
            break;
        case LevelType::Regular:
            OnFinish.Raise();
            // Regular levels change to the final camera before she jumps; the pet levels wait
            // until she has landed.
            SwitchCamera(CameraType::Final);
            break;
        default: break;  // PetGrow raises OnFinish once she has landed
    }
    Ref<PlayerBase> self(this);
    helper->JumpToFinish(
        finish->playerPoint.Get(),
        [self] {
            if (self) self->ReachedFinish();
        },
        withAnim);
}

// The second half of GoToFinish, run as the jump's callback. Regular levels only play the finish
// animation here, since their event and camera change came before the jump.
void PlayerBase::ReachedFinish() {
    EntityAnimator* anim = animator.Get();
    switch (_levelType) {
        case LevelType::PetCustomize:
            if (game::PetController* pets = _petController.Get()) pets->PlacePetOnFinish();
            SwitchCamera(CameraType::Final);
            break;
        case LevelType::PetGrow:
            if (anim) anim->PlayWinEggRaise();
            if (game::PetController* pets = _petController.Get()) {
                // The camera change waits for the egg to be placed, while OnFinish below is raised
                // without regard to that callback. Without a pet controller the camera changes at
                // once.
                pets->PlaceEggOnFinish([] { SwitchCamera(CameraType::Final); });
            } else {
                SwitchCamera(CameraType::Final);
            }
            OnFinish.Raise();
            break;
        case LevelType::Regular:
            if (anim) anim->PlayFinish();
            break;
        default: break;
    }
}

// Puts her in idle before the turn, which needs both the finish's dialog point and the helper.
void PlayerBase::OnFinishDialog() {
    if (EntityAnimator* anim = animator.Get()) anim->PlayIdle();
    Finish* finish = _finish.Get();
    MoveHelper* helper = _moveHelper.Get();
    if (finish && helper) helper->FinishLookAt(finish->dialogPoint.Get());
}

// Pet levels raise OnWinPlace right away. A regular level raises it from RegularWin, once the jump
// to the winner's platform has called back, or directly when there is no finish or helper to jump
// with.
void PlayerBase::OnWin() {
    switch (_levelType) {
        case LevelType::PetCustomize: OnWinPlace.Raise(); break;
        case LevelType::PetGrow:
            if (game::PetController* pets = _petController.Get()) pets->SpawnPetOnEgg();
            if (EntityAnimator* anim = animator.Get()) anim->PlayWinEggRaise();
            OnWinPlace.Raise();
            break;
        case LevelType::Regular: {
            Finish* finish = _finish.Get();
            MoveHelper* helper = _moveHelper.Get();
            if (finish && helper) {
                Ref<PlayerBase> self(this);
                helper->JumpToWinPlatform(finish->winnerPoint.Get(), 1.5f, [self] {
                    if (self) self->RegularWin();
                });
            } else {
                RegularWin();
            }
            break;
        }
        default: break;
    }
    // Does not wait for the jump: the tears stop as soon as the win is known.
    StopCrying();
}

void PlayerBase::RegularWin() {
    if (EntityAnimator* anim = animator.Get()) anim->PlayWinDance();
    // The winner camera has no target of its own: without one it would stay where the rig put
    // it and blend away from the couple.
    Finish* finish = _finish.Get();
    if (CameraController* cameras = CameraController::Instance()) {
        // Without a finish the camera is given her own transform, so it still has something to
        // follow.
        cameras->ChangeCameraTo(CameraType::Winner, finish ? finish->WinnerView() : &transform());
    }
    OnWinPlace.Raise();
}

void PlayerBase::StopCrying() {
    engine::ParticleSystem* fx = cryFX.Get();
    // Clearing removes the tears already in the air as well, instead of letting them fade out.
    if (fx && fx->isPlaying()) fx->Stop(/*withChildren=*/true, /*clear=*/true);
}

void PlayerBase::OnLose() {
    if (EntityAnimator* anim = animator.Get()) anim->PlayLose();
    if (engine::ParticleSystem* fx = cryFX.Get()) fx->Play();
}

// The new helper becomes a child of her transform, and each call adds another. A template without
// a FairyHelper is still created but gets no Initialize.
void PlayerBase::AddMagicHelper() {
    const engine::ObjectTemplate* tmpl = helperPrefab.Get();
    if (!tmpl) {
        spdlog::warn("PlayerBase: helperPrefab: no magic helper template set");
        return;
    }
    engine::GameObject* go = engine::Instantiate(*tmpl, &transform());
    if (!go) return;
    if (FairyHelper* fairy = go->GetComponent<FairyHelper>()) fairy->Initialize(mainHolder.Get());
}

// Without a sound service the request is dropped silently, so callers need no check of their own.
void PlayerBase::PlaySound(SoundID sound, float volume) const {
    if (_soundsService) _soundsService->PlaySound(sound, volume);
}

// Takes no target, unlike the makeup and winner switches, and uses no state of hers, which lets
// capture-free callbacks call it.
void PlayerBase::SwitchCamera(CameraType type) {
    if (CameraController* cameras = CameraController::Instance()) cameras->ChangeCameraTo(type);
}

// Only references set up in data are listed; the sibling components are found anew in Awake.
void PlayerBase::Fields(engine::FieldVisitor& v) {
    v.Field("mainHolder", mainHolder);
    v.Field("animator", animator);
    v.Field("helperPrefab", helperPrefab);
    v.Field("cryFX", cryFX);
}

}  // namespace game
