// FakeEffects: an effects service that records what the game asks to spawn. Kept ("foreign")
// effects are real particle systems under the given parent, so a test can see where they go and
// when they end; `realForeign = false` hands out none, as a service without the effect would.
#pragma once

#include <vector>

#include "core/fx/FXService.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/World.h"
#include "platform/render/ParticleSystem.h"

namespace game::fakes {

class FakeEffects final : public IFXService {
public:
    struct Spawn {
        FxEnum fx;
        engine::Vector3 position;
        float time = 0.f;
        bool kept = false;
    };
    std::vector<Spawn> spawns;
    bool realForeign = true;
    int foreign = 0;
    engine::Ref<engine::ParticleSystem> lastKept;
    engine::Ref<engine::GameObject> lastKeptObject;

    size_t Count(FxEnum fx) const {
        size_t n = 0;
        for (const Spawn& s : spawns) n += s.fx == fx ? 1 : 0;
        return n;
    }

    void PoolStartFXs() override {}
    void CleanUp() override {}
    void SpawnFX(FxEnum fx, const engine::Vector3& p, float t) override { spawns.push_back({fx, p, t, false}); }
    void SpawnFX(FxEnum fx, const engine::Vector3& p, const engine::Quaternion&, float t) override {
        spawns.push_back({fx, p, t, false});
    }
    void SpawnFX(FxEnum fx, const engine::Vector3& p, engine::Transform*, float t) override {
        spawns.push_back({fx, p, t, false});
    }
    void SpawnRandomFX(const std::vector<FxEnum>&, const engine::Vector3&, float) override {}
    void SpawnRandomFX(const std::vector<FxEnum>&, const engine::Vector3&, engine::Transform*, float) override {}
    engine::ParticleSystem* SpawnForeignFX(FxEnum fx, const engine::Vector3& p) override {
        return SpawnForeignFX(fx, p, nullptr);
    }
    engine::ParticleSystem* SpawnForeignFX(FxEnum fx, const engine::Vector3& p, engine::Transform* parent) override {
        spawns.push_back({fx, p, 0.f, true});
        ++foreign;
        if (!realForeign) return nullptr;
        engine::GameObject* go = engine::World::Current().CreateGameObject("KeptFX", parent);
        go->transform().SetLocalPosition(p);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->playOnAwake = false;
        lastKeptObject = go;
        lastKept = ps;
        return ps;
    }
};

}  // namespace game::fakes
