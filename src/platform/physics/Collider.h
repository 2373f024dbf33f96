// Collider: the shape of a game object for contacts and queries, and BoxCollider, the box one.
// An enabled collider on an active object is registered with the physics (Collider::All());
// PhysicsSystem refreshes its world box each fixed step and ray casts refresh it on demand.
// `attachedBody` is the Rigidbody on the collider's object or its nearest ancestor, if any.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/BoxGeometry.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    // Triggers report enter, stay and exit and never collide.
    bool isTrigger = false;
    // Centre of the shape in the object's local space.
    Vector3 center{0.f};

    // The Rigidbody that moves this collider (on its object or the nearest ancestor), or null.
    // Resolved again whenever a Rigidbody is enabled or disabled anywhere; after reparenting a
    // collider under another body without such a change, call RefreshAttachedBody().
    Rigidbody* attachedBody() const;
    void RefreshAttachedBody() const { _bodyGeneration = 0; }

    // World shape as of the last refresh (fixed step or query).
    const OrientedBox& worldBox() const { return _worldBox; }
    const Aabb& bounds() const { return _bounds; }
    // Recomputes the world shape from the transform now.
    void SyncWorldBox();

    // Nearest hit of a ray (unit `direction`) with this collider, from its current transform.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance, Vector3& normal);

    // The shape as a local box: centre and full size in the object's local space.
    virtual void LocalBox(Vector3& localCenter, Vector3& localSize) const = 0;

    // Every registered collider (enabled, on an active object). The order changes only when a
    // collider registers or leaves, and then RegistryVersion() changes too.
    static const std::vector<Collider*>& All();
    static uint64_t RegistryVersion();

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsSystem;

    void Unregister();

    OrientedBox _worldBox;
    Aabb _bounds;
    // What the world box was computed from; most colliders of a level never move.
    Matrix4 _syncedMatrix{0.f};
    Vector3 _syncedCenter{0.f};
    Vector3 _syncedSize{-1.f};
    int32_t _registryIndex = -1;
    // Pose at the end of the previous fixed step, for sweeping fast movers.
    Vector3 _lastStepCenter{0.f};
    bool _hasLastStep = false;
    mutable Ref<Rigidbody> _body;
    mutable uint64_t _bodyGeneration = 0;
};

class BoxCollider final : public Collider {
public:
    // Full size of the box in the object's local space.
    Vector3 size{1.f};

    void LocalBox(Vector3& localCenter, Vector3& localSize) const override {
        localCenter = center;
        localSize = size;
    }
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
