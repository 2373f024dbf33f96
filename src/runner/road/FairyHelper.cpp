/*
 * Turns a trigger contact into a timed strike. OnReach lets wrong items through to Strike, which
 * records the item and starts the animation; DestroyItem follows after destroyDelay, sends off the
 * effect and, StrikeTime later, replaces the item with a coin. With the default delay that is 0.5
 * + 0.25 = 0.75 seconds from contact to coin. Items are held by Ref and looked up again at each
 * stage, as they can vanish during the waits.
 */
#include "runner/road/FairyHelper.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "appearance/ICustomizer.h"
#include "core/data/GameEnums.h"
#include "core/events/EventBus.h"
#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "runner/road/Money.h"

namespace game {

using namespace engine;

namespace {

// The customization element of a reached collider: on its object or that object's parent.
ICustomizer* CustomizerOf(Collider& other) {
    if (auto* c = other.GetComponent<ICustomizer>()) return c;
    Transform* parent = other.transform().parent();
    return parent ? parent->gameObject().GetComponent<ICustomizer>() : nullptr;
}

Transform* TransformOf(ICustomizer* item) {
    // The transform is reached by casting across to Component. A null item casts to null, so
    // callers need to test only the result.
    auto* component = dynamic_cast<Component*>(item);
    return component ? &component->transform() : nullptr;
}

}  // namespace

void FairyHelper::Fields(FieldVisitor& v) {
    v.Field("moneyPrefab", moneyPrefab);
    v.Field("notifier", notifier);
    v.Field("animator", animator);
    v.Field("stick", stick);
    v.Field("destroyDelay", destroyDelay);
}

IFXService* FairyHelper::FX() {
    if (!_fxService) _fxService = AllServices::Container().Single<IFXService>();
    return _fxService;
}

void FairyHelper::Initialize(Transform* player) {
    _followTarget = player;
    // The helper's own local position becomes the offset, with nothing subtracted for where the
    // player stands, so it must be placed before this call. From (1, 2, 0) it flies at (1, 2, 10)
    // once the player's local position is (0, 0, 10).
    _followOffset = transform().localPosition();
}

void FairyHelper::Awake() { _fxService = AllServices::Container().Single<IFXService>(); }

void FairyHelper::Start() {
    _activated = false;
    _subscriptions += EventBus::OnGameStart.Subscribe([this] { _activated = true; });
    if (notifier) {
        _subscriptions += notifier->OnCustomTriggerEnter.Subscribe([this](Collider& c) { OnReach(c); });
    } else {
        spdlog::warn("FairyHelper '{}': no trigger notifier; it will clear nothing", name());
    }
}

void FairyHelper::Update() {
    if (!_activated || !_followTarget) return;
    transform().SetLocalPosition(_followTarget->localPosition() + _followOffset);
}

void FairyHelper::OnDestroy() {
    _subscriptions.Clear();
    // Both waits capture this component, so they are cancelled with it; otherwise they would run
    // on a destroyed object.
    Tweens::KillTarget(this);
}

void FairyHelper::OnReach(Collider& other) {
    if (!_activated) return;
    if (!other.CompareTag(TagsAndLayers::CustomizerTag) && !other.CompareTag(TagsAndLayers::ObstacleTag)) return;
    ICustomizer* item = CustomizerOf(other);
    if (!item || item->Right()) return;
    Strike(Ref<ICustomizer>(item));
}

void FairyHelper::Strike(Ref<ICustomizer> item) {
    const ObjectId id = item.Id();
    if (std::find(_struck.begin(), _struck.end(), id) != _struck.end()) return;
    // Recorded at the first contact rather than on removal, because the item stands until the
    // waits are over and its other colliders can be met in that time.
    _struck.push_back(id);
    if (animator) animator->SetTrigger(ActionTrigger);
    Tweens::DelayedCall(
        destroyDelay, [this, item] { DestroyItem(item); }, true)
        .SetTarget(this);
}

void FairyHelper::DestroyItem(Ref<ICustomizer> item) {
    Transform* itemTransform = TransformOf(item.Get());
    if (!itemTransform) return;  // gone meanwhile: nothing left to clear
    const Vector3 itemPosition = itemTransform->position();
    if (IFXService* fx = FX()) {
        const Vector3 from = stick ? stick->position() : transform().position();
        const Vector3 aim = itemPosition + Vector3(0.f, AimHeight, 0.f) - from;
        // A zero vector cannot be normalized, so when the start and the aim point practically
        // coincide (squared length 1e-12, a distance of one millionth) the effect is spawned
        // without a rotation.
        if (glm::dot(aim, aim) > 1e-12f) {
            fx->SpawnFX(FxEnum::FairyAttack, from, glm::quatLookAtLH(glm::normalize(aim), Vec3::Up), EffectTime);
        } else {
            fx->SpawnFX(FxEnum::FairyAttack, from, EffectTime);
        }
    } else {
        spdlog::warn("FairyHelper: no effects service for the strike");
    }
    Tweens::DelayedCall(
        StrikeTime,
        [this, item] {
            ICustomizer* target = item.Get();
            Transform* t = TransformOf(target);
            if (!t) return;
            // Read before Destroy, since the coin and the explosion still need the place.
            const Vector3 at = t->position();
            // The item goes even when no coin can be made; a missing prefab or Money only logs a
            // warning.
            target->Destroy();
            if (const ObjectTemplate* tmpl = moneyPrefab.Get()) {
                GameObject* coin = Instantiate(*tmpl, at, QuatIdentity);
                Money* money = coin ? coin->GetComponent<Money>() : nullptr;
                if (money && _followTarget) {
                    money->AttractTo(_followTarget.Get());
                } else if (!money) {
                    spdlog::warn("FairyHelper: moneyPrefab \"{}\" has no Money at its root", moneyPrefab.path);
                }
            } else {
                spdlog::warn("FairyHelper '{}': no moneyPrefab to reward the cleared item with", name());
            }
            if (IFXService* fx = FX()) fx->SpawnFX(FxEnum::GateExplosion, at, EffectTime);
        },
        true)
        .SetTarget(this);
}

}  // namespace game
