// World: every live game object, the active scene and the persistent scene, and the lifecycle
// passes the frame loop runs (starts, fixed updates, updates, late updates, end-of-frame
// destruction). One world is current at a time; engine-wide helpers (Destroy, Instantiate,
// FindObjectOfType) act on it. Tests make their own world.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"
#include "platform/runtime/Event.h"

namespace engine {

class CoroutineScheduler;

// The state of a scene load started with LoadSceneAsync; completes on a later frame.
struct SceneLoadOperation {
    std::string sceneName;
    bool isDone = false;
    bool succeeded = false;
    Event<> completed;
};

// Where scene content comes from; installed by the template module so that the object model
// needs no knowledge of file formats. Without a source, every scene loads empty.
struct SceneSource {
    std::function<bool(const std::string& sceneName)> exists;
    // Builds the scene's objects into the (new, empty) active scene.
    std::function<bool(World& world, const std::string& sceneName)> build;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull() { return s_current; }

    // Creates an active game object at the root of the active scene (or under `parent`).
    GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);

    // Marks a game object (with its children) or a component for destruction at the end of the
    // frame. Destroying something already marked or gone does nothing.
    void Destroy(Object* object);
    // Moves a root object (a child is moved with its root) to the persistent scene.
    void DontDestroyOnLoad(GameObject* object);
    bool IsPersistent(const GameObject* object) const;

    Scene& activeScene() { return *_activeScene; }
    const std::string& activeSceneName() const { return _activeScene->name(); }
    Scene& persistentScene() { return *_persistentScene; }

    // Starts replacing every object that does not survive scene loads by the scene `name`.
    // The work happens at the start of a later frame; the operation reports when it is done.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    void SetSceneSource(SceneSource source) { _sceneSource = std::move(source); }
    // Replaces the active scene by an empty one called `name`, now (tests and tools).
    void ResetActiveScene(const std::string& name);

    // First match in list order: the active scene's roots depth-first, then the persistent ones.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
            for (const auto& root : scene->rootObjects()) {
                if (T* t = root->template GetComponentInChildren<T>(includeInactive)) return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
            for (const auto& root : scene->rootObjects()) root->GetComponentsInChildren(out, includeInactive);
        }
        return out;
    }
    GameObject* Find(std::string_view name) const;

    // Frame passes, in the order the frame loop calls them.
    void ProcessSceneLoads();
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void BroadcastFocus(bool hasFocus);
    void BroadcastQuit();

    CoroutineScheduler& coroutines() { return *_coroutines; }

    // Number of live game objects and components (for tests and the developer panel).
    size_t gameObjectCount() const { return _gameObjectCount; }
    size_t liveComponentCount() const { return _liveCount; }

    // --- used by GameObject, Transform and the template builder ---
    void OnComponentAdded(GameObject& go, Component& c);
    void OnActiveChanged(GameObject& go);
    void OnComponentEnabledChanged(Component& c);
    void AttachRoot(std::unique_ptr<GameObject> go, Scene& scene);
    // Takes a root object out of its scene or its parent and returns ownership.
    std::unique_ptr<GameObject> Detach(GameObject& go);
    void SetSceneOfTree(GameObject& go, Scene* scene);
    // Template building: a detached object whose lifecycle waits for FinishConstruction.
    std::unique_ptr<GameObject> NewConstructing(std::string name);
    void AdoptChild(GameObject& parent, std::unique_ptr<GameObject> child);
    // Puts a built tree under `parent` (or at the root of the active scene).
    void PlaceBuilt(std::unique_ptr<GameObject> root, Transform* parent, bool worldPositionStays);
    // Ends construction of a placed tree and wakes it: Awake and OnEnable in tree order.
    void FinishConstruction(GameObject& root);
    void NoteCreated() { ++_gameObjectCount; }
    void NoteFreed() { --_gameObjectCount; }

private:
    void RefreshActive(GameObject& go, bool parentActive);
    void BecomeLive(Component& c);
    void LeaveLive(Component& c);
    void TearDown(GameObject& go);
    void TearDownComponent(Component& c);
    void FreeComponent(Component& c);
    void CompactLive();
    template <class F>
    void ForEachLive(F&& f);

    static World* s_current;
    World* _previous = nullptr;

    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _persistentScene;
    std::vector<Component*> _live;  // update order; null slots are compacted at end of frame
    size_t _liveCount = 0;
    bool _liveHoles = false;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<RefBase> _destroyQueue;
    std::vector<std::shared_ptr<SceneLoadOperation>> _sceneLoads;
    SceneSource _sceneSource;
    std::unique_ptr<CoroutineScheduler> _coroutines;
    size_t _gameObjectCount = 0;
    bool _tearingDown = false;
};

// Engine-wide helpers acting on the current world.
void Destroy(Object* object);
template <class T>
void Destroy(const Ref<T>& ref) {
    Destroy(static_cast<Object*>(ref.GetObject()));
}
void DontDestroyOnLoad(GameObject* object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
