// Particle effects spawned by the game (explosions, confetti, stink clouds...), pooled per
// effect. The pools arrive with the effect templates and the engine's particle systems; until
// then spawning an effect shows nothing and says so in the debug log.
#pragma once

#include <vector>

#include "core/data/IStaticDataService.h"
#include "platform/object/Transform.h"

namespace engine {
class ParticleSystem;
}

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
    explicit FXService(IStaticDataService* staticData) : _staticData(staticData) {}
    void PoolStartFXs() override {}
    void CleanUp() override {}
    void SpawnFX(FxEnum fx, const engine::Vector3& position, float playTime) override;
    void SpawnFX(FxEnum fx, const engine::Vector3& position, const engine::Quaternion&, float playTime) override {
        SpawnFX(fx, position, playTime);
    }
    void SpawnFX(FxEnum fx, const engine::Vector3& position, engine::Transform*, float playTime) override {
        SpawnFX(fx, position, playTime);
    }
    void SpawnRandomFX(const std::vector<FxEnum>& fxs, const engine::Vector3& position, float playTime) override;
    void SpawnRandomFX(const std::vector<FxEnum>& fxs, const engine::Vector3& position, engine::Transform*,
                       float playTime) override {
        SpawnRandomFX(fxs, position, playTime);
    }
    engine::ParticleSystem* SpawnForeignFX(FxEnum fx, const engine::Vector3& position) override;
    engine::ParticleSystem* SpawnForeignFX(FxEnum fx, const engine::Vector3& position, engine::Transform*) override {
        return SpawnForeignFX(fx, position);
    }

private:
    IStaticDataService* _staticData;
};

}  // namespace game
