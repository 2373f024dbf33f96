// PhysicsSettings: validation of the authored layer and tag lists and the derived tables.
#include "platform/physics/PhysicsSettings.h"

#include <algorithm>

namespace engine {

namespace {
void Problem(std::vector<std::string>* errors, const std::string& file, const std::string& field,
             const std::string& what) {
    if (errors) errors->push_back(file + ": " + field + ": " + what);
}
}  // namespace

// Order matters: the layer loop fills layerNames, which the pair loop then uses to turn names into
// numbers. Rejected layer entries are reported and skipped, so one bad entry doesn't stop the
// rest. With null `errors` the same checks run silently, as in the constructor.
void PhysicsSettings::Build(const std::string& file, std::vector<std::string>* errors) {
    // Start from scratch so a repeated Build() keeps nothing of the previous result: no names, and
    // every layer colliding with every layer, itself included.
    layerNames.fill({});
    collisionMasks.fill(~0u);
    for (size_t i = 0; i < layers.size(); ++i) {
        const PhysicsLayer& layer = layers[i];
        const std::string field = "layers[" + std::to_string(i) + "]";
        if (layer.index < 0 || layer.index >= kLayerCount) {
            Problem(errors, file, field + ".index",
                    "expected a layer number in 0..31, got " + std::to_string(layer.index));
            continue;
        }
        if (layer.name.empty()) {
            Problem(errors, file, field + ".name", "expected a layer name");
            continue;
        }
        auto& slot = layerNames[static_cast<size_t>(layer.index)];
        // The first entry for a number wins: {3, "A"} then {3, "B"} keeps "A" in slot 3 and
        // reports the second.
        if (!slot.empty()) {
            Problem(errors, file, field + ".index",
                    "expected a layer number not used before; " + std::to_string(layer.index) + " is already \"" +
                        slot + "\"");
            continue;
        }
        // Looks among the names accepted so far, so {1, "Road"} then {4, "Road"} leaves slot 4
        // unnamed and a name maps to one number.
        if (LayerIndex(layer.name) >= 0) {
            Problem(errors, file, field + ".name", "expected a name not used before; \"" + layer.name + "\" is taken");
            continue;
        }
        slot = layer.name;
    }
    for (size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].empty()) Problem(errors, file, "tags[" + std::to_string(i) + "]", "expected a tag name");
        // Searches just the tags before i, so for "A", "B", "A" tags[2] is reported and tags[0] is
        // not.
        if (std::find(tags.begin(), tags.begin() + static_cast<std::ptrdiff_t>(i), tags[i]) !=
            tags.begin() + static_cast<std::ptrdiff_t>(i)) {
            Problem(errors, file, "tags[" + std::to_string(i) + "]",
                    "expected a tag not listed before: \"" + tags[i] + "\"");
        }
    }
    for (size_t i = 0; i < ignoredLayerPairs.size(); ++i) {
        const PhysicsLayerPair& pair = ignoredLayerPairs[i];
        const std::string field = "ignoredLayerPairs[" + std::to_string(i) + "]";
        // Both names are looked up before either is judged, so a pair with two unknown names gives
        // two messages.
        const int a = LayerIndex(pair.a);
        const int b = LayerIndex(pair.b);
        if (a < 0) Problem(errors, file, field + ".a", "expected the name of a listed layer, got \"" + pair.a + "\"");
        if (b < 0) Problem(errors, file, field + ".b", "expected the name of a listed layer, got \"" + pair.b + "\"");
        if (a >= 0 && b >= 0) SetLayersCollide(a, b, false);
    }
    // Written as a negated >= so that NaN, which fails every ordered comparison, is replaced too.
    if (!(maxSweepDistance >= 0.f)) {
        Problem(errors, file, "maxSweepDistance", "expected a distance of 0 or more");
        maxSweepDistance = 2.f;
    }
}

int PhysicsSettings::LayerIndex(std::string_view name) const {
    // Unused slots hold empty strings, so an empty name would otherwise match the first unnamed
    // layer.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (layerNames[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

bool PhysicsSettings::HasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Keeps the table symmetric, so LayersCollide() gives the same answer in either order. Switching
// off 1 and 3 clears bit 3 of mask 1 (0xFFFFFFF7) and bit 1 of mask 3 (0xFFFFFFFD). The range
// check also keeps the shifts below 32.
void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    auto& ma = collisionMasks[static_cast<size_t>(a)];
    auto& mb = collisionMasks[static_cast<size_t>(b)];
    if (collide) {
        ma |= 1u << b;
        mb |= 1u << a;
    } else {
        ma &= ~(1u << b);
        mb &= ~(1u << a);
    }
}

std::unique_ptr<PhysicsSettings> ResourceLoader<PhysicsSettings>::Load(const nlohmann::json& json,
                                                                       const std::string& file,
                                                                       std::vector<std::string>& errors) {
    auto settings = std::make_unique<PhysicsSettings>();
    std::vector<std::string> problems = ReadRecord(json, *settings, file);
    errors.insert(errors.end(), problems.begin(), problems.end());
    // The constructor built the tables from the default lists, so they must be rebuilt once the
    // record is read.
    settings->Build(file, &errors);
    return settings;
}

}  // namespace engine
