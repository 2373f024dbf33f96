// SaveLoadService: asks every writer to copy its state into the progress tree and stores the
// tree under "Progress"; reads it back at start-up. A stored text that cannot be read whole is
// kept under another key before anything can overwrite it; a field of the wrong type takes its
// default and the others keep what was stored, and only a text that is not a JSON object at all
// starts the game on new progress.
#pragma once

#include "core/factory/IGameFactory.h"
#include "core/progress/IPersistentProgressService.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class SaveLoadService final : public ISaveLoadService {
public:
    static constexpr const char* ProgressKey = "Progress";
    // Where an unreadable "Progress" text is kept: "Progress.unreadable", then ".2", ".3"...
    static constexpr const char* UnreadableKeyPrefix = "Progress.unreadable";

    SaveLoadService(IPersistentProgressService* progress, IGameFactory* factory);

    void SaveProgress() override;
    std::unique_ptr<PlayerProgress> LoadProgress() override;

private:
    void KeepUnreadable(engine::PreferenceStore& store, const std::string& text);

    IPersistentProgressService* _progressService;
    IGameFactory* _gameFactory;
};

}  // namespace game
