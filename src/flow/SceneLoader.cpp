/*
 * Runs a scene load as a coroutine: Load hands the routine to the runner, which must outlive the
 * load. The callback runs only when the wanted scene is active or its load succeeded.
 */
#include "flow/SceneLoader.h"

#include <spdlog/spdlog.h>

#include "platform/object/World.h"

namespace game {

void SceneLoader::Load(const std::string& name, std::function<void()> onLoaded, bool reloadCheck) {
    _coroutineRunner->StartCoroutine(LoadScene(name, std::move(onLoaded), reloadCheck));
}

// Name and callback are taken by value because the routine outlives the caller's arguments once it
// suspends.
engine::Task SceneLoader::LoadScene(std::string nextScene, std::function<void()> onLoaded, bool reloadCheck) {
    engine::World& world = engine::World::Current();
    if (reloadCheck && world.activeSceneName() == nextScene) {
        if (onLoaded) onLoaded();
        co_return;
    }
    std::shared_ptr<engine::SceneLoadOperation> op = world.LoadSceneAsync(nextScene);
    while (!op->isDone) co_await engine::NextFrame{};
    if (!op->succeeded) {
        // Going on as if loaded would build a level into the wrong scene.
        spdlog::error("SceneLoader: scene '{}' could not be loaded; staying in '{}'", nextScene,
                      world.activeSceneName());
        co_return;
    }
    if (onLoaded) onLoaded();
}

}  // namespace game
