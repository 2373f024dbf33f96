// PhysicsSettings: the project's layer names (0..31), tag names, which layers never touch each
// other, gravity and the sweep limit. Authored in assets/Physics/Layers.json and installed with
// Physics::LoadSettings(); LayerMask and the contact filter read the installed copy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Resources.h"

namespace engine {

struct PhysicsLayer {
    int index = 0;
    std::string name;
    void Fields(FieldVisitor& v) {
        v.Field("index", index);
        v.Field("name", name);
    }
};

// Two layers (by name) whose colliders never produce contacts with each other.
struct PhysicsLayerPair {
    std::string a;
    std::string b;
    void Fields(FieldVisitor& v) {
        v.Field("a", a);
        v.Field("b", b);
    }
};

struct PhysicsSettings {
    static constexpr const char* kAssetKind = "physics settings";
    static constexpr int kLayerCount = 32;

    std::vector<PhysicsLayer> layers{{0, "Default"}};
    std::vector<std::string> tags{"Untagged"};
    std::vector<PhysicsLayerPair> ignoredLayerPairs;
    Vector3 gravity{0.f, -9.81f, 0.f};
    // A collider that moves further than this in one fixed step is taken to have jumped there
    // (respawn, pool reuse, level shift): it is not swept along the way.
    float maxSweepDistance = 2.f;

    void Fields(FieldVisitor& v) {
        v.Field("layers", layers);
        v.Field("tags", tags);
        v.Field("ignoredLayerPairs", ignoredLayerPairs);
        v.Field("gravity", gravity);
        v.Field("maxSweepDistance", maxSweepDistance);
    }

    // Derived tables, filled by Build().
    std::array<std::string, kLayerCount> layerNames;
    // Bit j of collisionMasks[i]: layers i and j produce contacts.
    std::array<uint32_t, kLayerCount> collisionMasks;

    PhysicsSettings() { Build("", nullptr); }
    // Checks the authored lists and fills the derived tables (dropping SetLayersCollide edits);
    // problems are
    // `file: field: what was expected` lines appended to `errors` (when given). Bad entries are
    // skipped, so the result is always usable.
    void Build(const std::string& file, std::vector<std::string>* errors);

    // -1 when no layer has that name.
    int LayerIndex(std::string_view name) const;
    bool HasTag(std::string_view tag) const;
    bool LayersCollide(int a, int b) const {
        if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
        return (collisionMasks[static_cast<size_t>(a)] >> b) & 1u;
    }
    // Edits the derived table only (run-time changes; the authored pairs stay as they were).
    void SetLayersCollide(int a, int b, bool collide);
};

template <>
struct ResourceLoader<PhysicsSettings> {
    static std::unique_ptr<PhysicsSettings> Load(const nlohmann::json& json, const std::string& file,
                                                 std::vector<std::string>& errors);
};

}  // namespace engine
