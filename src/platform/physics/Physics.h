// Physics: the engine-wide physics settings (layers, tags, which layers touch) and the scene
// queries: ray casts and box overlaps against every registered collider, from the colliders'
// current transforms. LayerMask turns layer names into numbers and masks.
//
//     RaycastHit hit;
//     if (Physics::Raycast(origin, dir, 100.f, LayerMask::GetMask({"PlayerRoad"}), hit)) Use(hit.collider);
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/PhysicsSettings.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// A layer mask has bit i set for layer i.
using LayerMaskBits = uint32_t;

struct RaycastHit {
    // Valid until the end of the frame (objects are freed only then).
    Collider* collider = nullptr;
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0.f;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

class LayerMask {
public:
    // The layer number of `name` in the installed settings, or -1.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or a number outside 0..31.
    static const std::string& LayerToName(int layer);
    // Mask of the named layers; an unknown name is logged and adds nothing.
    static LayerMaskBits GetMask(std::initializer_list<std::string_view> names);
    static LayerMaskBits GetMask(const std::vector<std::string>& names);
};

class Physics {
public:
    static constexpr LayerMaskBits AllLayers = ~0u;
    // Every layer but 2 ("Ignore Raycast" in the project's layer list).
    static constexpr LayerMaskBits DefaultRaycastLayers = ~(1u << 2);
    static constexpr const char* kSettingsPath = "Physics/Layers";

    static const PhysicsSettings& settings();
    // Installs `settings` as they are: after editing their lists, Build() them first.
    static void SetSettings(const PhysicsSettings& settings);
    // Installs the settings asset; on failure logs and keeps the current settings.
    static bool LoadSettings(const std::string& path = kSettingsPath);

    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

    // Nearest collider on a layer of `layerMask` hit by the ray within `maxDistance`. Triggers
    // count only with `hitTriggers`. Rays starting inside a collider do not hit that collider.
    // A zero direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMaskBits layerMask,
                        RaycastHit& hit, bool hitTriggers = false);
    // Every hit, nearest first; `hits` is cleared first. Returns the count.
    static size_t RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                             LayerMaskBits layerMask, std::vector<RaycastHit>& hits, bool hitTriggers = false);
    // Colliders overlapping the box (world centre, half extents, rotation); `out` is cleared
    // first, triggers included unless `hitTriggers` is false. Returns the count.
    static size_t OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                             LayerMaskBits layerMask, std::vector<Collider*>& out, bool hitTriggers = true);
};

}  // namespace engine
