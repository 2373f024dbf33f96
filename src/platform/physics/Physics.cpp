// Physics settings store, layer names and the scene queries (brute force over the registered
// colliders: queries are rare, a click or a placement check, and must see current transforms).
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

namespace engine {

namespace {
// The one settings object, built on first use and shared by the layer lookups and the Physics
// setters; the reference is mutable, so a write through it is seen by the next reader.
PhysicsSettings& Current() {
    static PhysicsSettings settings;
    return settings;
}

// LayerToName returns a reference, so the out-of-range case needs a string that outlives the call.
const std::string kNoName;

// Layer n passes when bit n of the mask is set: layer 3 passes mask 8 (binary 1000) and fails mask
// 4. The layer must be a valid bit index, since it is used as a shift count.
bool Queryable(const Collider& c, LayerMaskBits mask, bool hitTriggers) {
    if (c.isTrigger && !hitTriggers) return false;
    const int layer = c.gameObject().layer();
    return (mask >> layer) & 1u;
}
}  // namespace

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedBody() : nullptr; }

int LayerMask::NameToLayer(std::string_view name) { return Current().LayerIndex(name); }

// The reference points into the live settings, so copy the name to keep it across SetSettings or
// LoadSettings.
const std::string& LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= PhysicsSettings::kLayerCount) return kNoName;
    return Current().layerNames[static_cast<size_t>(layer)];
}

// Layers 2 and 5 give 4 | 32 = 36. An unknown name is logged and adds no bit, and an empty list
// gives 0, a mask that no layer passes.
LayerMaskBits LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMaskBits mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            spdlog::error("LayerMask::GetMask: no layer named \"{}\" in the physics settings", name);
            continue;
        }
        mask |= 1u << layer;
    }
    return mask;
}

LayerMaskBits LayerMask::GetMask(const std::vector<std::string>& names) {
    LayerMaskBits mask = 0;
    // Goes through the list overload one name at a time, so unknown names are logged and skipped
    // there too.
    for (const std::string& name : names) mask |= GetMask({std::string_view(name)});
    return mask;
}

const PhysicsSettings& Physics::settings() { return Current(); }

void Physics::SetSettings(const PhysicsSettings& settings) { Current() = settings; }

bool Physics::LoadSettings(const std::string& path) {
    const PhysicsSettings* loaded = Resources::Load<PhysicsSettings>(path);
    if (!loaded) {
        spdlog::error("Physics: no usable settings at \"{}\"; keeping the current layers", path);
        return false;
    }
    // Copies the loaded values, so later SetLayersCollide calls change this copy and not the
    // loaded object.
    Current() = *loaded;
    return true;
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return !Current().LayersCollide(layerA, layerB); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Current().SetLayersCollide(layerA, layerB, !ignore);
}

size_t Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMaskBits layerMask,
                           std::vector<RaycastHit>& hits, bool hitTriggers) {
    hits.clear();
    const float length = glm::length(direction);
    // The negated comparisons also reject NaN, which a plain `<` test would let through.
    if (!(length > 1e-12f) || !(maxDistance >= 0.f)) return 0;
    // Unit length makes distances world units: direction (0, 0, 5) with maxDistance 10 reaches 10
    // units, not 50.
    const Vector3 dir = direction / length;
    for (Collider* c : Collider::All()) {
        if (!Queryable(*c, layerMask, hitTriggers)) continue;
        RaycastHit hit;
        if (!c->Raycast(origin, dir, maxDistance, hit.distance, hit.normal)) continue;
        hit.collider = c;
        hit.point = origin + dir * hit.distance;
        hits.push_back(hit);
    }
    // Nearest first; hits at equal distance come in no particular order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits.size();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMaskBits layerMask,
                      RaycastHit& hit, bool hitTriggers) {
    const float length = glm::length(direction);
    if (!(length > 1e-12f) || !(maxDistance >= 0.f)) return false;
    const Vector3 dir = direction / length;
    bool found = false;
    for (Collider* c : Collider::All()) {
        if (!Queryable(*c, layerMask, hitTriggers)) continue;
        float distance = 0.f;
        Vector3 normal;
        // The best distance so far becomes the new limit: after a hit at 4, a box entered at 6 is
        // already refused by the ray test.
        if (!c->Raycast(origin, dir, found ? hit.distance : maxDistance, distance, normal)) continue;
        // The limit is inclusive, so a tie still gets here; the collider earlier in the registry
        // keeps it.
        if (found && distance >= hit.distance) continue;
        found = true;
        hit.collider = c;
        hit.distance = distance;
        hit.normal = normal;
    }
    // On a miss `hit` is left as the caller passed it.
    if (found) hit.point = origin + dir * hit.distance;
    return found;
}

size_t Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                           LayerMaskBits layerMask, std::vector<Collider*>& out, bool hitTriggers) {
    out.clear();
    const OrientedBox query = OrientedBox::FromPose(center, halfExtents, rotation);
    const Aabb queryBounds = query.Bounds();
    for (Collider* c : Collider::All()) {
        if (!Queryable(*c, layerMask, hitTriggers)) continue;
        // Must come before bounds() and worldBox(), which otherwise still hold the shape of the
        // last refresh.
        c->SyncWorldBox();
        // Cheap rejection first; the bounds of rotated boxes can overlap while the boxes do not,
        // so BoxesOverlap decides.
        if (!c->bounds().Overlaps(queryBounds)) continue;
        if (BoxesOverlap(c->worldBox(), query)) out.push_back(c);
    }
    return out.size();
}

}  // namespace engine
