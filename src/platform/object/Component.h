// Component: behaviour attached to a game object. The world calls its lifecycle in this order:
// Awake (once, when the object is first active), OnEnable, Start (once, before its first
// update, at the start of the next frame), then every frame FixedUpdate (per fixed step),
// Update and LateUpdate while enabled and active; OnDisable when disabled or deactivated;
// OnDestroy once, at the end of the frame in which Destroy was called.
#pragma once

#include <string>
#include <vector>

#include "platform/assets/Reflection.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Coroutine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and awake.
    bool isActiveAndEnabled() const { return _live; }

    // Type name as registered with the component registry ("" when unregistered).
    const std::string& TypeName() const;

    // Lookups on the owning object (see GameObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Routines owned by this component: they stop when it is destroyed or its object is
    // deactivated (disabling the component alone does not stop them).
    CoroutineHandle StartCoroutine(Task routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Application notifications, delivered to every active and enabled component.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    // Contacts, delivered by the physics in fixed steps.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    // The fields that templates and scenes set, in declaration order.
    virtual void Fields(FieldVisitor& /*visitor*/) {}

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;  // between OnEnable and OnDisable
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;  // OnDestroy has run
    int32_t _liveIndex = -1;  // slot in the world's update list
};

}  // namespace engine
