// GameObject: a named node of a scene with a transform and an ordered list of components.
// Created through World::CreateGameObject or by instantiating a template; destroyed (at the end
// of the frame) through engine::Destroy. Lookups return the first match in list order, or null.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Transform.h"

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer);

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Constructs T in place and hands it to the overload below, so both forms attach the same way.
    // The cast back is sound because the object was just made as a T.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Takes ownership and returns a plain pointer for use; the argument must not be null.
    Component* AddComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // T may also be an interface that components implement, since the match is a dynamic_cast.
    // Components whose OnDestroy has run stay in the list until freed, so they are skipped.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // Appends to out without clearing it, which lets the recursive search below gather a whole
    // subtree into one vector.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // This object first, then its descendants depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole branch, as nothing below it can be
        // active in the hierarchy.
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : _transform._children) {
            if (T* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (const auto& child : _transform._children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        // The parent link is between transforms, so each step goes through the parent transform to
        // its game object.
        for (const GameObject* go = this; go;
             go = go->_transform._parent ? &go->_transform._parent->gameObject() : nullptr) {
            // Skips this object but keeps climbing: an inactive child can have active ancestors.
            if (!includeInactive && !go->_activeInHierarchy) continue;
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }

private:
    friend class Component;
    friend class Transform;
    friend class World;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    // This object's own switch, kept apart from the state below that also depends on its
    // ancestors.
    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // true once placed in a scene under active ancestors
    bool _constructing = false;       // being built from a template: no lifecycle calls yet
    // Scene and world are plain pointers that own nothing; both are null until the object is given
    // to a world.
    Scene* _scene = nullptr;
    World* _world = nullptr;
    // Holds the child objects too, so the tree is owned from parent to child through the
    // transforms.
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

// These bodies sit here because Component.h only forward-declares GameObject, and the calls need
// the full class.
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

// Resolves a template reference target on `gameObject` to the object a Ref<T> should hold.
template <class T>
Object* PickRefTarget(Object* gameObject) {
    // The cast is unchecked, so callers must pass a real GameObject.
    auto* go = static_cast<GameObject*>(gameObject);
    if constexpr (std::is_same_v<T, GameObject>) {
        return go;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &go->transform();
    } else {
        // Null when the object has no such component, and the caller then reports the reference as
        // unresolved.
        T* c = go->GetComponent<T>();
        if constexpr (std::is_base_of_v<Object, T>) {
            return c;
        } else {
            // T is an interface outside the Object hierarchy here, so only a dynamic_cast can
            // cross over to the Object base.
            return dynamic_cast<Object*>(c);
        }
    }
}

}  // namespace engine
