#include "core/fx/FXService.h"

#include <spdlog/spdlog.h>

#include "platform/runtime/Random.h"

namespace game {

void FXService::SpawnFX(FxEnum fx, const engine::Vector3& position, float playTime) {
    spdlog::debug("FXService: effect {} at ({}, {}, {}) for {} s not shown: effects are not built yet",
                  static_cast<int>(fx), position.x, position.y, position.z, playTime);
}

void FXService::SpawnRandomFX(const std::vector<FxEnum>& fxs, const engine::Vector3& position, float playTime) {
    if (fxs.empty()) return;
    SpawnFX(fxs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fxs.size())))], position, playTime);
}

engine::ParticleSystem* FXService::SpawnForeignFX(FxEnum fx, const engine::Vector3& position) {
    SpawnFX(fx, position, 0.f);
    return nullptr;
}

}  // namespace game
