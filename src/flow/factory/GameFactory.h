// GameFactory: builds the level's big pieces from templates (level, heroine, rival, location)
// and keeps the lists of who reads and writes the saved progress: readers and writers found in
// the created runners, rebuilt every level, and the persistent services, kept for the run.
#pragma once

#include <vector>

#include "core/assets/IAssets.h"
#include "core/factory/IGameFactory.h"
#include "core/fx/FXService.h"
#include "core/progress/PlayerProgress.h"

namespace game {

class GameFactory final : public IGameFactory {
public:
    GameFactory(IAssets* assets, IFXService* fx) : _assets(assets), _fx(fx) {}

    const std::vector<ISavedProgressReader*>& ProgressReaders() const override { return _readers; }
    const std::vector<ISavedProgress*>& ProgressWriters() const override { return _writers; }
    const std::vector<ISavedProgress*>& ProgressPersistentWriters() const override { return _persistent; }
    engine::GameObject* CreateLevel(const engine::ObjectTemplate& tmpl) override;
    engine::GameObject* CreatePlayer(const engine::ObjectTemplate& tmpl, const engine::Vector3& at) override;
    engine::GameObject* CreateOpponent(const engine::ObjectTemplate& tmpl, const engine::Vector3& at) override;
    engine::GameObject* CreateLocation(const engine::ObjectTemplate& tmpl) override;
    void Cleanup() override;
    void Register(ISavedProgressReader* reader) override;
    void RegisterPersistent(ISavedProgress* writer) override { _persistent.push_back(writer); }
    void RegisterProgressWatchers(engine::GameObject* root) override;

private:
    IAssets* _assets;
    IFXService* _fx;
    std::vector<ISavedProgressReader*> _readers;
    std::vector<ISavedProgress*> _writers;
    std::vector<ISavedProgress*> _persistent;
};

}  // namespace game
