// Collision: what OnCollisionEnter tells a component about the other side of a contact between
// two solid colliders. Pointers are valid for the length of the hook call only.
#pragma once

#include "platform/math/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its game object
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;  // its attached body, or null
    // Approximate contact: a point between the boxes and the normal pointing from the other
    // collider towards the receiver, with the penetration depth along it.
    Vector3 point{0.f};
    Vector3 normal{0.f, 1.f, 0.f};
    float separation = 0.f;  // negative: penetration
    // Receiver's velocity minus the other's over the last fixed step (units per second).
    Vector3 relativeVelocity{0.f};
};

}  // namespace engine
