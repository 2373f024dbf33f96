// FairyHelper: the magic helper that flies beside the heroine once the run starts and clears
// the wrong gates and customizing obstacles in front of her: each wrong one its trigger
// (`notifier`) meets is struck and turns into a coin (`moneyPrefab`) that flies to her.
#pragma once

#include <vector>

#include "core/components/CollisionNotifier.h"
#include "platform/anim/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class ICustomizer;
class IFXService;

class FairyHelper : public engine::Component {
public:
    static constexpr const char* ActionTrigger = "Action";
    // After the strike starts: when the item goes, and how long the effects play.
    static constexpr float StrikeTime = 0.25f;
    static constexpr float EffectTime = 1.f;
    // The strike aims this much above the item's origin.
    static constexpr float AimHeight = 1.5f;

    engine::TemplateRef moneyPrefab;
    engine::Ref<CollisionNotifier> notifier;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> stick;
    float destroyDelay = 0.5f;

    // Follows `player` (the heroine's holder) from now on, keeping the current local offset.
    void Initialize(engine::Transform* player);
    bool Activated() const { return _activated; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void OnReach(engine::Collider& other);
    void Strike(engine::Ref<ICustomizer> item);
    void DestroyItem(engine::Ref<ICustomizer> item);
    IFXService* FX();

    bool _activated = false;
    engine::Ref<engine::Transform> _followTarget;
    engine::Vector3 _followOffset{0.f};
    IFXService* _fxService = nullptr;
    // Items already struck, so a gate with several colliders pays out once.
    std::vector<engine::ObjectId> _struck;
    engine::Subscriptions _subscriptions;
};

}  // namespace game
