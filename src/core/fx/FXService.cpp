// FXService: effects pooled under the FxEnum value's name, placed, played and returned after
// their play time on unscaled time.
#include "core/fx/FXService.h"

#include <string>

#include <spdlog/spdlog.h>

#include "core/data/GlobalSettings.h"
#include "platform/object/TemplateNode.h"
#include "platform/object/World.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

// A value without a registered name falls back to its number in decimal, so pool keys and log
// lines stay usable for it.
std::string FxName(FxEnum fx) {
    const char* name = engine::EnumInfoOf<FxEnum>()->NameOf(static_cast<int64_t>(fx));
    return name ? name : std::to_string(static_cast<int>(fx));
}

// World position without a parent, local position under one; rotation the same way, so an
// effect under a moving object keeps its pose relative to it.
void Place(engine::ParticleSystem& effect, const engine::Vector3& position, const engine::Quaternion& rotation,
           engine::Transform* parent) {
    engine::Transform& t = effect.transform();
    // The parent is set first because the local pose written below is measured from it; keeping
    // the old world position would be pointless, as both branches overwrite the pose.
    t.SetParent(parent, /*worldPositionStays=*/false);
    if (parent) {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
    } else {
        t.SetPositionAndRotation(position, rotation);
    }
}

}  // namespace

// The settings are copied into the service; a null service or null settings leaves a default
// FxSettings in their place, so later lookups need no null check.
FXService::FXService(IStaticDataService* staticData)
    : _fxSettings(staticData && staticData->ForFXSettings() ? *staticData->ForFXSettings() : FxSettings{}) {
    if (!staticData || !staticData->ForFXSettings())
        spdlog::error("FXService: no effect settings; no effect will show");
}

engine::ParticleSystem* FXService::Create(FxEnum fx) const {
    const FxData* data = _fxSettings.Get(fx);
    const engine::ObjectTemplate* tmpl = data ? data->prefab.Get() : nullptr;
    if (!tmpl) {
        spdlog::warn("FXService: no template for effect {}", FxName(fx));
        return nullptr;
    }
    // Static call: it builds a new object from the template and leaves `_pool` untouched.
    engine::ParticleSystem* effect = KeyedPool<engine::ParticleSystem>::Create(*tmpl);
    if (!effect) spdlog::warn("FXService: template \"{}\" has no ParticleSystem at its root", data->prefab.path);
    return effect;
}

engine::Quaternion FXService::TemplateRotation(FxEnum fx) const {
    const FxData* data = _fxSettings.Get(fx);
    const engine::ObjectTemplate* tmpl = data ? data->prefab.Get() : nullptr;
    // Identity rotation, w first, when there is no compiled template to read the root's angles
    // from.
    if (!tmpl || !tmpl->compiled) return engine::Quaternion(1.f, 0.f, 0.f, 0.f);
    return engine::EulerToQuat(tmpl->compiled->root.rotation);
}

// Reuses a waiting effect before building one, so the pool grows to the largest number playing at
// once.
void FXService::Spawn(FxEnum fx, const engine::Vector3& position, std::optional<engine::Quaternion> rotation,
                      engine::Transform* parent, float playTime) {
    if (fx == FxEnum::None) return;
    const std::string name = FxName(fx);
    engine::ParticleSystem* effect = _pool->Take(name);
    if (!effect) effect = Create(fx);
    if (!effect) return;
    Place(*effect, position, rotation.value_or(TemplateRotation(fx)), parent);
    effect->Play();

    // The delay captures a weak pool pointer and an object handle, not `this`, so it can fire
    // after the service or the effect is gone.
    std::weak_ptr<KeyedPool<engine::ParticleSystem>> pool = _pool;
    engine::Ref<engine::ParticleSystem> handle(effect);
    engine::Tweens::DelayedCall(
        playTime,
        [pool, handle, name] {
            engine::ParticleSystem* e = handle.Get();
            if (!e) return;  // destroyed with its parent or its scene
            e->Stop();
            // Detached before it goes back, otherwise a waiting effect would be destroyed along
            // with its old parent.
            e->transform().SetParent(nullptr);
            if (auto p = pool.lock()) p->Return(name, e);
        },
        /*unscaled=*/true);
}

void FXService::SpawnRandomFX(const std::vector<FxEnum>& fxs, const engine::Vector3& position,
                              engine::Transform* parent, float playTime) {
    if (fxs.empty()) return;
    // The upper bound must be exclusive: three entries give picks 0 to 2. An effect listed twice
    // fills two of those slots.
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fxs.size())));
    Spawn(fxs[pick], position, std::nullopt, parent, playTime);
}

// Bypasses the pool in both directions and schedules no delayed stop, so the effect stays until
// its owner ends it.
engine::ParticleSystem* FXService::SpawnForeignFX(FxEnum fx, const engine::Vector3& position,
                                                  engine::Transform* parent) {
    if (fx == FxEnum::None) return nullptr;
    engine::ParticleSystem* effect = Create(fx);
    if (!effect) return nullptr;
    Place(*effect, position, TemplateRotation(fx), parent);
    effect->Play();
    return effect;
}

// An entry's position in `fxDatas` is its FxEnum value, so reordering the list changes which
// effect is pooled. A second call adds the full counts again.
void FXService::PoolStartFXs() {
    for (size_t i = 0; i < _fxSettings.fxDatas.size(); ++i) {
        const auto fx = static_cast<FxEnum>(i);
        const int count = _fxSettings.fxDatas[i].pooledByDefaultCount;
        if (fx == FxEnum::None || count <= 0) continue;
        const std::string name = FxName(fx);
        for (int n = 0; n < count; ++n) {
            engine::ParticleSystem* effect = Create(fx);
            // A failed build would fail again for the same template, so one warning is enough.
            if (!effect) break;
            effect->Stop();
            _pool->Return(name, effect);
        }
    }
}

size_t FXService::PooledCount(FxEnum fx) const { return _pool->Count(FxName(fx)); }

}  // namespace game
