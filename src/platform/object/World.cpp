#include "platform/object/World.h"

#include <algorithm>
#include <cassert>

#include <spdlog/spdlog.h>

#include "platform/runtime/Coroutine.h"

namespace engine {

World* World::s_current = nullptr;

World::World()
    : _activeScene(std::make_unique<Scene>("Untitled")),
      _persistentScene(std::make_unique<Scene>("DontDestroyOnLoad")),
      _coroutines(std::make_unique<CoroutineScheduler>()) {
    // Worlds can nest: the newest becomes current and the destructor hands the role back to the
    // one before it.
    _previous = s_current;
    s_current = this;
}

World::~World() {
    _tearingDown = true;
    _coroutines->StopAll();
    for (Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
        while (!scene->_roots.empty()) {
            GameObject& go = *scene->_roots.back();
            // Teardown runs while the object is still in its scene, so its hooks can use the
            // hierarchy. The pointer returned by Detach is dropped, which frees the whole tree.
            TearDown(go);
            Detach(go);
        }
    }
    // The scheduler has to outlive the loop above, because TearDown calls StopAllFor on it for
    // each component.
    _coroutines.reset();
    if (s_current == this) s_current = _previous;
}

World& World::Current() {
    assert(s_current && "World::Current: create an engine::World before using the object model");
    return *s_current;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* go = owned.get();
    go->_world = this;
    NoteCreated();
    if (parent) {
        go->_transform._parent = parent;
        parent->_children.push_back(std::move(owned));
        SetSceneOfTree(*go, parent->gameObject().scene());
    } else {
        AttachRoot(std::move(owned), *_activeScene);
    }
    // A new root counts as having an active parent, while a child takes over its parent's state,
    // so an object created under an inactive parent starts inactive.
    RefreshActive(*go, go->_transform._parent ? go->_transform._parent->gameObject()._activeInHierarchy : true);
    return go;
}

void World::AttachRoot(std::unique_ptr<GameObject> go, Scene& scene) {
    GameObject& ref = *go;
    ref._transform._parent = nullptr;
    scene._roots.push_back(std::move(go));
    SetSceneOfTree(ref, &scene);
}

void World::SetSceneOfTree(GameObject& go, Scene* scene) {
    go._scene = scene;
    for (auto& child : go._transform._children) SetSceneOfTree(*child, scene);
}

// Takes the object, with its children, out of the list that owns it and passes ownership to the
// caller; dropping the result frees the tree. _scene keeps its old value until the object is
// attached again. Returns null when neither a parent nor a scene holds the object.
std::unique_ptr<GameObject> World::Detach(GameObject& go) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (Transform* parent = go._transform._parent) {
        list = &parent->_children;
    } else if (go._scene) {
        list = &go._scene->_roots;
    }
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &go; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    go._transform._parent = nullptr;
    return owned;
}

void World::Destroy(Object* object) {
    if (!object || object->_destroyRequested) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        spdlog::error("Destroy: a transform cannot be destroyed; destroy its game object '{}'", t->gameObject().name());
        return;
    }
    object->_destroyRequested = true;
    RefBase ref(object);
    _destroyQueue.push_back(ref);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Persistence applies to whole trees: passing a child moves its root and everything below it.
    GameObject& root = object->transform().root()->gameObject();
    if (root._scene == _persistentScene.get()) return;
    std::unique_ptr<GameObject> owned = Detach(root);
    if (!owned) return;
    AttachRoot(std::move(owned), *_persistentScene);
}

bool World::IsPersistent(const GameObject* object) const { return object && object->_scene == _persistentScene.get(); }

GameObject* World::Find(std::string_view name) const {
    // Depth-first over active objects, like FindObjectOfType.
    std::vector<const GameObject*> stack;
    for (const Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
        for (const auto& root : scene->rootObjects()) {
            stack.assign(1, root.get());
            while (!stack.empty()) {
                const GameObject* go = stack.back();
                stack.pop_back();
                // Skips the whole subtree, since nothing below an inactive object is active in the
                // hierarchy.
                if (!go->_activeInHierarchy) continue;
                if (go->_name == name) return const_cast<GameObject*>(go);
                const auto& children = go->_transform._children;
                // Pushed in reverse so that the first child is popped first: for children A and B
                // the stack gets B, then A, and A's subtree is searched before B.
                for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
            }
        }
    }
    return nullptr;
}

// ---- activation -------------------------------------------------------------------------

void World::OnComponentAdded(GameObject& go, Component& c) {
    if (!go._activeInHierarchy) return;  // Awake waits until the object is first active
    c._awoken = true;
    c.Awake();
    // Everything is checked again because Awake may have disabled the component, deactivated the
    // object or asked for destruction. It may also have toggled the component off and on, which
    // already made it live.
    if (c._enabled && go._activeInHierarchy && !c._live && !c._destroyRequested) BecomeLive(c);
}

void World::OnActiveChanged(GameObject& go) {
    const Transform* parent = go._transform._parent;
    // A root has no parent to follow, so belonging to a scene stands in for an active parent.
    RefreshActive(go, parent ? parent->gameObject()._activeInHierarchy : go._scene != nullptr);
}

void World::OnComponentEnabledChanged(Component& c) {
    GameObject& go = *c._gameObject;
    // Before Awake or on an inactive object the change only stays recorded in _enabled, which
    // RefreshActive reads once the object becomes active.
    if (!go._activeInHierarchy || !c._awoken || c._destroyed) return;
    if (c._enabled && !c._live) {
        BecomeLive(c);
    } else if (!c._enabled && c._live) {
        LeaveLive(c);
    }
}

std::unique_ptr<GameObject> World::NewConstructing(std::string name) {
    auto go = std::make_unique<GameObject>(std::move(name));
    go->_world = this;
    // While this flag is set RefreshActive keeps the object inactive, so no Awake or OnEnable runs
    // on a half-built tree. FinishConstruction lifts it.
    go->_constructing = true;
    NoteCreated();
    return go;
}

void World::AdoptChild(GameObject& parent, std::unique_ptr<GameObject> child) {
    child->_transform._parent = &parent._transform;
    child->_scene = parent._scene;
    parent._transform._children.push_back(std::move(child));
}

void World::PlaceBuilt(std::unique_ptr<GameObject> root, Transform* parent, bool worldPositionStays) {
    GameObject& go = *root;
    if (parent) {
        // The built local pose is saved because, with worldPositionStays, it is reused as a world
        // pose. A root built at x=5 under a plain parent at x=10 ends at world x=5 with the option
        // and at 15 without it. Scale is not compensated.
        const Vector3 pos = go._transform.localPosition();
        const Quaternion rot = go._transform.localRotation();
        AdoptChild(parent->gameObject(), std::move(root));
        SetSceneOfTree(go, parent->gameObject()._scene);
        go._transform._dirty = false;
        go._transform.MarkDirty();
        if (worldPositionStays) {
            go._transform.SetPosition(pos);
            go._transform.SetRotation(rot);
        }
    } else {
        AttachRoot(std::move(root), *_activeScene);
    }
}

void World::FinishConstruction(GameObject& root) {
    auto clear = [](auto& self, GameObject& go) -> void {
        go._constructing = false;
        for (auto& child : go._transform._children) self(self, *child);
    };
    // The flags of the whole tree are cleared before any hook runs; a child still marked as
    // constructing would be left inactive by the refresh that follows.
    clear(clear, root);
    OnActiveChanged(root);
}

void World::RefreshActive(GameObject& go, bool parentActive) {
    const bool active = parentActive && go._activeSelf && go._scene != nullptr && !go._constructing;
    // Descendants depend on this object only through its active state, so when that is unchanged
    // the walk can stop here.
    if (active == go._activeInHierarchy) return;
    go._activeInHierarchy = active;
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < go._components.size(); ++i) {
        Component& c = *go._components[i];
        if (c._destroyed) continue;
        if (active) {
            if (!c._awoken) {
                c._awoken = true;
                c.Awake();
            }
            // Awake may have deactivated the object again, so the current flag is tested and not
            // the local value computed above.
            if (c._enabled && !c._live && go._activeInHierarchy && !c._destroyRequested) BecomeLive(c);
        } else {
            if (c._live) LeaveLive(c);
            // Deactivation stops coroutines even for components that were not live. Disabling a
            // single component goes through LeaveLive alone, which does not stop them.
            _coroutines->StopAllFor(&c);
        }
    }
    for (size_t i = 0; i < go._transform._children.size(); ++i) {
        // Passes the current flag, since a hook above may have switched this object back in the
        // meantime.
        RefreshActive(*go._transform._children[i], go._activeInHierarchy);
    }
}

void World::BecomeLive(Component& c) {
    c._live = true;
    c._liveIndex = static_cast<int32_t>(_live.size());
    _live.push_back(&c);
    ++_liveCount;
    // The two flags keep Start to one call and one queue entry, even when a component is switched
    // off and on before its first Start.
    if (!c._started && !c._startQueued) {
        c._startQueued = true;
        _pendingStart.emplace_back(&c);
    }
    // Called after all bookkeeping is done, so the hook can disable its own component and
    // LeaveLive finds a valid index.
    c.OnEnable();
}

void World::LeaveLive(Component& c) {
    c._live = false;
    if (c._liveIndex >= 0) {
        // The slot is emptied, not erased, so the indices of a running ForEachLive and of the
        // other components stay valid until CompactLive.
        _live[static_cast<size_t>(c._liveIndex)] = nullptr;
        _liveHoles = true;
    }
    c._liveIndex = -1;
    --_liveCount;
    c.OnDisable();
}

// Closes the gaps in order and renumbers: [A, null, B] becomes [A, B] and B's index goes from 2 to
// 1. It must not run inside ForEachLive, whose index would then skip components.
void World::CompactLive() {
    if (!_liveHoles) return;
    size_t out = 0;
    for (Component* c : _live) {
        if (!c) continue;
        c->_liveIndex = static_cast<int32_t>(out);
        _live[out++] = c;
    }
    _live.resize(out);
    _liveHoles = false;
}

// ---- frame passes -----------------------------------------------------------------------

void World::RunStarts() {
    // Components that become live during a Start are started in this same pass.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i].Get();
        if (!c) continue;
        // Cleared even when Start is not run: a component disabled before its turn is queued again
        // the next time it becomes live.
        c->_startQueued = false;
        if (c->_live && !c->_started) {
            c->_started = true;
            c->Start();
        }
    }
    _pendingStart.clear();
}

// Calls f on the started components that were in _live when the pass began. It indexes afresh each
// time because a hook may grow the vector and move its storage. A component disabled earlier in
// the pass leaves a null slot and is skipped; if enabled again, it sits past count and misses the
// rest of this pass.
template <class F>
void World::ForEachLive(F&& f) {
    // Components that become live during the pass wait for the next frame (they are not started).
    const size_t count = _live.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _live[i];
        if (c && c->_started) f(*c);
    }
}

void World::RunFixedUpdate() {
    ForEachLive([](Component& c) { c.FixedUpdate(); });
}

void World::RunUpdate() {
    ForEachLive([](Component& c) { c.Update(); });
}

void World::RunLateUpdate() {
    ForEachLive([](Component& c) { c.LateUpdate(); });
}

void World::BroadcastFocus(bool hasFocus) {
    ForEachLive([&](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void World::BroadcastQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

// ---- destruction ------------------------------------------------------------------------

void World::TearDownComponent(Component& c) {
    if (c._live) LeaveLive(c);
    _coroutines->StopAllFor(&c);
    // OnDestroy is paired with Awake: a component that never woke gets no call. Setting _destroyed
    // first keeps the hook from running twice.
    if (c._awoken && !c._destroyed) {
        c._destroyed = true;
        c.OnDestroy();
    }
    c._destroyed = true;
}

void World::TearDown(GameObject& go) {
    // Both flags are set before any hook: a Destroy call on this object then does nothing, and
    // components added by a hook are not awakened.
    go._destroyRequested = true;
    go._activeInHierarchy = false;
    for (size_t i = 0; i < go._components.size(); ++i) {
        Component& c = *go._components[i];
        if (c._live) LeaveLive(c);
        _coroutines->StopAllFor(&c);
    }
    // A second loop, so that all components here have had OnDisable before the first OnDestroy.
    // Children follow after their parent's components.
    for (size_t i = 0; i < go._components.size(); ++i) TearDownComponent(*go._components[i]);
    for (size_t i = 0; i < go._transform._children.size(); ++i) TearDown(*go._transform._children[i]);
}

void World::FreeComponent(Component& c) {
    auto& list = c._gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void World::FlushDestroyed() {
    // OnDestroy hooks may destroy more; those are handled in this same pass.
    for (size_t i = 0; i < _destroyQueue.size(); ++i) {
        Object* object = _destroyQueue[i].GetObject();
        // The target may already be gone, for example a component whose game object was freed by
        // an earlier entry.
        if (!object) continue;
        if (auto* go = dynamic_cast<GameObject*>(object)) {
            TearDown(*go);
            std::unique_ptr<GameObject> owned = Detach(*go);
            // Frees the object together with its components and children, after all their hooks
            // have run.
            owned.reset();
        } else if (auto* c = dynamic_cast<Component*>(object)) {
            TearDownComponent(*c);
            FreeComponent(*c);
        }
    }
    _destroyQueue.clear();
    // Left until the queue is empty, so the gaps made by all the teardowns are closed in one go.
    CompactLive();
}

// ---- scenes -----------------------------------------------------------------------------

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    // The operation is shared with the caller, who can watch isDone or completed; nothing is
    // loaded until ProcessSceneLoads runs.
    _sceneLoads.push_back(op);
    return op;
}

void World::ResetActiveScene(const std::string& name) {
    // The list is read again on each round, so roots that a hook adds to the dying scene are torn
    // down too. Persistent objects live in the other scene and are not touched.
    while (!_activeScene->_roots.empty()) {
        GameObject& go = *_activeScene->_roots.back();
        TearDown(go);
        Detach(go);
    }
    _activeScene = std::make_unique<Scene>(name);
    CompactLive();
}

void World::ProcessSceneLoads() {
    if (_sceneLoads.empty()) return;
    std::vector<std::shared_ptr<SceneLoadOperation>> loads;
    loads.swap(_sceneLoads);  // loads asked for from here on wait for the next frame
    for (auto& op : loads) {
        // An unknown name is caught before the reset, so the current scene survives. Without an
        // exists callback the name is accepted as it is.
        if (_sceneSource.exists && !_sceneSource.exists(op->sceneName)) {
            spdlog::error("LoadSceneAsync: no scene named '{}'; the current scene stays", op->sceneName);
            op->isDone = true;
            op->succeeded = false;
            op->completed.Raise();
            continue;
        }
        ResetActiveScene(op->sceneName);
        bool ok = true;
        // The old scene is already gone here, so a failed build does not bring it back. Without a
        // build callback the new scene stays empty and counts as a success.
        if (_sceneSource.build) ok = _sceneSource.build(*this, op->sceneName);
        // The results are written before completed is raised, so listeners can read them.
        op->isDone = true;
        op->succeeded = ok;
        op->completed.Raise();
    }
}

// ---- free helpers -----------------------------------------------------------------------

void Destroy(Object* object) { World::Current().Destroy(object); }

// Acts on the current world, so a World must have been constructed first.
void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace engine
