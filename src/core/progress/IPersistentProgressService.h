// The current progress tree and the service that stores and loads it.
#pragma once

#include <memory>

#include "core/progress/PlayerProgress.h"
#include "core/services/AllServices.h"

namespace game {

class IPersistentProgressService : public IService {
public:
    // Null until the progress is loaded or created at start-up; never replaced afterwards.
    virtual PlayerProgress* Progress() = 0;
    virtual void SetProgress(std::unique_ptr<PlayerProgress> progress) = 0;
};

class PersistentProgressService final : public IPersistentProgressService {
public:
    PlayerProgress* Progress() override { return _progress.get(); }
    void SetProgress(std::unique_ptr<PlayerProgress> progress) override { _progress = std::move(progress); }

private:
    std::unique_ptr<PlayerProgress> _progress;
};

class ISaveLoadService : public IService {
public:
    virtual void SaveProgress() = 0;
    // The stored tree, or null when nothing usable is stored.
    virtual std::unique_ptr<PlayerProgress> LoadProgress() = 0;
};

}  // namespace game
