// FXService: particle effects spawned by the game (explosions, confetti, stink clouds...) by
// FxEnum, pooled per effect and returned to the pool once their play time is over. Foreign
// effects are made fresh and belong to the caller.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/data/GlobalSettings.h"
#include "core/data/IStaticDataService.h"
#include "core/utils/KeyedPool.h"
#include "platform/object/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace game {

class IFXService : public IService {
public:
    virtual void PoolStartFXs() = 0;
    virtual void CleanUp() = 0;
    virtual void SpawnFX(FxEnum fx, const engine::Vector3& position, float playTime) = 0;
    virtual void SpawnFX(FxEnum fx, const engine::Vector3& position, const engine::Quaternion& rotation,
                         float playTime) = 0;
    virtual void SpawnFX(FxEnum fx, const engine::Vector3& position, engine::Transform* parent, float playTime) = 0;
    virtual void SpawnRandomFX(const std::vector<FxEnum>& fxs, const engine::Vector3& position, float playTime) = 0;
    virtual void SpawnRandomFX(const std::vector<FxEnum>& fxs, const engine::Vector3& position,
                               engine::Transform* parent, float playTime) = 0;
    // The spawned effect, which the caller then owns; null when there is none to spawn.
    virtual engine::ParticleSystem* SpawnForeignFX(FxEnum fx, const engine::Vector3& position) = 0;
    virtual engine::ParticleSystem* SpawnForeignFX(FxEnum fx, const engine::Vector3& position,
                                                   engine::Transform* parent) = 0;
};

class FXService final : public IFXService {
public:
    explicit FXService(IStaticDataService* staticData);
    explicit FXService(const FxSettings& fxSettings) : _fxSettings(fxSettings) {}

    void PoolStartFXs() override;
    void CleanUp() override { _pool->Clear(); }
    void SpawnFX(FxEnum fx, const engine::Vector3& position, float playTime) override {
        Spawn(fx, position, std::nullopt, nullptr, playTime);
    }
    void SpawnFX(FxEnum fx, const engine::Vector3& position, const engine::Quaternion& rotation,
                 float playTime) override {
        Spawn(fx, position, rotation, nullptr, playTime);
    }
    void SpawnFX(FxEnum fx, const engine::Vector3& position, engine::Transform* parent, float playTime) override {
        Spawn(fx, position, std::nullopt, parent, playTime);
    }
    void SpawnRandomFX(const std::vector<FxEnum>& fxs, const engine::Vector3& position, float playTime) override {
        SpawnRandomFX(fxs, position, nullptr, playTime);
    }
    void SpawnRandomFX(const std::vector<FxEnum>& fxs, const engine::Vector3& position, engine::Transform* parent,
                       float playTime) override;
    engine::ParticleSystem* SpawnForeignFX(FxEnum fx, const engine::Vector3& position) override {
        return SpawnForeignFX(fx, position, nullptr);
    }
    engine::ParticleSystem* SpawnForeignFX(FxEnum fx, const engine::Vector3& position,
                                           engine::Transform* parent) override;

    // Live pooled effects waiting under the effect's name (for tests and the developer panel).
    size_t PooledCount(FxEnum fx) const;

private:
    void Spawn(FxEnum fx, const engine::Vector3& position, std::optional<engine::Quaternion> rotation,
               engine::Transform* parent, float playTime);
    // A new effect from the template of `fx`; null (logged) when it has none.
    engine::ParticleSystem* Create(FxEnum fx) const;
    // The template's own rotation.
    engine::Quaternion TemplateRotation(FxEnum fx) const;

    FxSettings _fxSettings;
    // Shared with the return-to-pool delays, which may fire after the service is gone.
    std::shared_ptr<KeyedPool<engine::ParticleSystem>> _pool = std::make_shared<KeyedPool<engine::ParticleSystem>>();
};

}  // namespace game
