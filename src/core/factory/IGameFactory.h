// IGameFactory: builds the level's big pieces from templates and keeps the lists of who reads
// and writes the saved progress, which the save service walks.
#pragma once

#include <vector>

#include "core/progress/PlayerProgress.h"
#include "core/services/AllServices.h"
#include "platform/math/Math.h"

namespace engine {
class GameObject;
class ObjectTemplate;
}  // namespace engine

namespace game {

class IGameFactory : public IService {
public:
    virtual const std::vector<ISavedProgressReader*>& ProgressReaders() const = 0;
    virtual const std::vector<ISavedProgress*>& ProgressWriters() const = 0;
    virtual const std::vector<ISavedProgress*>& ProgressPersistentWriters() const = 0;
    virtual engine::GameObject* CreateLevel(const engine::ObjectTemplate& tmpl) = 0;
    virtual engine::GameObject* CreatePlayer(const engine::ObjectTemplate& tmpl, const engine::Vector3& at) = 0;
    virtual engine::GameObject* CreateOpponent(const engine::ObjectTemplate& tmpl, const engine::Vector3& at) = 0;
    virtual engine::GameObject* CreateLocation(const engine::ObjectTemplate& tmpl) = 0;
    // Forgets the level's readers and writers (the persistent ones stay).
    virtual void Cleanup() = 0;
    virtual void Register(ISavedProgressReader* reader) = 0;
    virtual void RegisterPersistent(ISavedProgress* writer) = 0;
    // Registers every reader (and writer) among the components of `root`'s tree, in the order found.
    virtual void RegisterProgressWatchers(engine::GameObject* root) = 0;
};

}  // namespace game
