/*
 * Forwards a component's identity, enabled state and coroutine calls to its game object and that
 * object's world; the plain accessors need an attached component, while the others check for a
 * missing object or world first.
 */
#include "platform/object/Component.h"

#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

#include <spdlog/spdlog.h>

namespace engine {

Transform& Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

const std::string& Component::tag() const { return _gameObject->tag(); }

bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // During construction only the flag is stored; the world is told of a change only after that,
    // and setting the same value again tells it nothing.
    if (_gameObject && _gameObject->_world && !_gameObject->_constructing) {
        _gameObject->_world->OnComponentEnabledChanged(*this);
    }
}

CoroutineHandle Component::StartCoroutine(Task routine) {
    World* world = _gameObject ? _gameObject->_world : nullptr;
    // A null _gameObject leaves world null, so the test stops before activeInHierarchy() is
    // reached. The empty handle is returned for a refused routine.
    if (!world || !_gameObject->activeInHierarchy()) {
        spdlog::error("StartCoroutine: '{}' is inactive; the routine was not started",
                      _gameObject ? _gameObject->name() : "");
        return {};
    }
    return world->coroutines().Start(std::move(routine), this);
}

void Component::StopCoroutine(CoroutineHandle handle) {
    if (_gameObject && _gameObject->_world) _gameObject->_world->coroutines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (_gameObject && _gameObject->_world) _gameObject->_world->coroutines().StopAllFor(this);
}

const std::string& Component::TypeName() const { return ComponentRegistry::NameOf(*this); }

}  // namespace engine
