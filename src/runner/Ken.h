// Ken, the partner waiting at the finish: KenAnimator names his animation moments, and Ken
// reacts to the win (dances), to the heroine reaching the winner's place (hugs her on regular
// levels, smiles on every level) and to the finish dialog (turns away from the dialog point).
#pragma once

#include "core/data/LevelsStorage.h"
#include "platform/anim/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class IFXService;

class KenAnimator : public engine::Component {
public:
    static constexpr const char* IdleKey = "Idle";
    static constexpr const char* WinKey = "Win";
    static constexpr const char* HugKey = "Hug";
    static constexpr const char* WinIndexKey = "WinIndex";

    // A random one of the win dances.
    void PlayWin();
    void PlayHug() { Trigger(HugKey); }
    void PlayIdle() { Trigger(IdleKey); }

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Animator* Target();
    void Trigger(const char* parameter);

    engine::Ref<engine::Animator> _animator;
    int _winIndexesCount = 3;
    bool _warnedMissing = false;
};

class Ken : public engine::Component {
public:
    // How long the smile effect plays, and how far above Ken it shows.
    static constexpr float SmileTime = 1.f;
    static constexpr float SmileHeight = 3.f;
    static constexpr float TurnTime = 0.5f;

    engine::Ref<KenAnimator> animator;
    engine::Ref<engine::Transform> dialogPoint;

    void Initialize(const LevelMetaData& metaData);
    LevelType CurrentLevelType() const { return _levelType; }

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void OnWin();
    void OnPlayerReached();
    void OnDialog();

    LevelType _levelType = LevelType::Regular;
    IFXService* _fxService = nullptr;
    engine::Subscriptions _subscriptions;
};

}  // namespace game
