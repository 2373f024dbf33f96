/*
 * Owns a node's components and child objects, and tells the world about changes once the object
 * belongs to one and is no longer being built.
 */
#include "platform/object/GameObject.h"

#include <spdlog/spdlog.h>

#include "platform/object/World.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() {
    // Children go first so that each child's transform still finds its parent alive.
    _transform._children.clear();
    _components.clear();
    if (_world) _world->NoteFreed();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        spdlog::error("GameObject '{}': layer {} is outside 0..31", _name, layer);
        return;
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // During construction only the flag is stored.
    if (_world && !_constructing) _world->OnActiveChanged(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner is set before the world is told, so anything that call triggers can reach the
    // object.
    c->_gameObject = this;
    _components.push_back(std::move(component));
    if (_world && !_constructing) _world->OnComponentAdded(*this, *c);
    return c;
}

}  // namespace engine
