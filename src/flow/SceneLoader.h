// SceneLoader: loads a scene by name through a routine on the persistent bootstrapper, polling
// the engine's load once per frame, then calls back. With reloadCheck, asking for the active
// scene calls back at once without reloading.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Coroutine.h"

namespace game {

class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual engine::CoroutineHandle StartCoroutine(engine::Task routine) = 0;
};

class SceneLoader {
public:
    explicit SceneLoader(ICoroutineRunner* coroutineRunner) : _coroutineRunner(coroutineRunner) {}
    void Load(const std::string& name, std::function<void()> onLoaded = {}, bool reloadCheck = false);

private:
    static engine::Task LoadScene(std::string nextScene, std::function<void()> onLoaded, bool reloadCheck);
    ICoroutineRunner* _coroutineRunner;
};

}  // namespace game
