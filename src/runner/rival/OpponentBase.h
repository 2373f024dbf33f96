// OpponentBase: the rival on a two-road level. She never steers by input: her planned path is
// followed from the game start, she waits while the heroine is held up, snaps to the end of her
// path when the heroine finishes and jumps to her own finish point, then dances or cries.
#pragma once

#include "appearance/EntityBuilder.h"
#include "core/data/LevelsStorage.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "runner/EntityAnimator.h"
#include "runner/OpponentMovement.h"
#include "runner/rival/AIChoiceHandler.h"
#include "runner/road/Finish.h"
#include "runner/tricks/MoveHelper.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LevelSetup;

class OpponentBase : public engine::Component {
public:
    engine::Ref<EntityAnimator> animator;
    engine::Ref<engine::ParticleSystem> cryFX;

    // Called once by the level construction after she is created.
    void Initialize(const LevelMetaData& levelMeta, LevelSetup* levelSetup, Finish* finish);
    void StopMove();
    void ResetMove();
    // Back on her path after the level moved under her, unless her race is already run.
    void ResetAfterBonusRoadShift();

    EntityBuilder* Builder() const { return _builder.Get(); }
    OpponentMovement* Movement() const { return _movement.Get(); }
    AIChoiceHandler* ChoiceHandler() const { return _aiChoiceHandler.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void StartMove();
    void OnHeroineFinished();

    engine::Ref<OpponentMovement> _movement;
    engine::Ref<MoveHelper> _moveHelper;
    engine::Ref<EntityBuilder> _builder;
    engine::Ref<Finish> _finish;
    engine::Ref<AIChoiceHandler> _aiChoiceHandler;
    engine::Subscriptions _subscriptions;
};

}  // namespace game
