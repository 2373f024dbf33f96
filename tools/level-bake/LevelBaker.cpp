// LevelBaker: builds the level spline in a scratch world, spreads the objects along it and writes
// the road template as JSON (see LevelBaker.h for the rules).
#include "level-bake/LevelBaker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "appearance/OutfitsStorage.h"
#include "flow/data/StaticDataService.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateNode.h"
#include "platform/object/World.h"
#include "platform/spline/Spline.h"
#include "runner/level/LevelSetup.h"
#include "runner/level/ObjectSpawner.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;
using engine::Vector3;

// Rounded so that the files stay short and do not change with the last bits of a computation.
Json Num(float value) {
    // Four decimals are kept: 0.123456 becomes 0.1235, and a float 0.1, which widens to
    // 0.100000001..., becomes 0.1 again.
    double r = std::round(static_cast<double>(value) * 1e4) / 1e4;
    if (r == 0.0) r = 0.0;  // no "-0"
    // Whole numbers are written without a fraction, 2 rather than 2.0. The bound keeps the cast
    // well inside the range of int64_t.
    if (r == std::floor(r) && std::abs(r) < 1e9) return Json(static_cast<int64_t>(r));
    return Json(r);
}

Json Vec(const Vector3& v) { return Json::array({Num(v.x), Num(v.y), Num(v.z)}); }
Json Vec2(float x, float y) { return Json::array({Num(x), Num(y)}); }

// A value without a registered name comes out as its number, so the result is never empty. IsGate
// reads these names, so renaming an enum entry can change how an object is baked.
template <class E>
std::string NameOf(E value) {
    const engine::EnumInfo* info = engine::EnumInfoOf<E>();
    const char* name = info ? info->NameOf(static_cast<int64_t>(value)) : nullptr;
    return name ? name : std::to_string(static_cast<int64_t>(value));
}

// Two digits are a minimum, not a limit: 7 gives "07" and 123 gives "123". PlaceObjects and
// HolderContent both build holder names with it, and the two must agree.
std::string TwoDigits(size_t index) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02zu", index);
    return buffer;
}

std::string LastPart(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Applied to a point from right to left: scale first, then rotation, then translation.
engine::Matrix4 NodeMatrix(const Vector3& position, const Vector3& eulerDegrees, const Vector3& scale) {
    return glm::translate(engine::Matrix4(1.f), position) * glm::mat4_cast(engine::EulerToQuat(eulerDegrees)) *
           glm::scale(engine::Matrix4(1.f), scale);
}

// The MonoSpawner points of a template, in the space of the node that places it.
void FindSpawnPoints(const engine::TemplateNode& node, const engine::Matrix4& parent, int depth,
                     std::vector<Vector3>& out) {
    const engine::Matrix4 world = parent * NodeMatrix(node.position, node.rotation, node.scale);
    if (!node.templatePath.empty()) {
        if (depth >= 8) return;  // a template placing itself
        const auto* placed = engine::Resources::Load<engine::ObjectTemplate>(node.templatePath);
        if (!placed || !placed->compiled) return;
        using Node = engine::TemplateNode;
        // A copy, because the loaded template is shared. The placing node's fields replace those
        // of the placed root where an override is set; they are not multiplied together, which is
        // why the call below passes `parent` and not `world`.
        Node inner = placed->compiled->root;
        if (node.overrides & Node::kPosition) inner.position = node.position;
        if (node.overrides & Node::kRotation) inner.rotation = node.rotation;
        if (node.overrides & Node::kScale) inner.scale = node.scale;
        // Cleared so that the next call walks this copy's components and children instead of
        // loading a template again.
        inner.templatePath.clear();
        // Depth grows only here, so the limit counts templates nested in one another and not
        // levels of children.
        FindSpawnPoints(inner, parent, depth + 1, out);
        return;
    }
    for (const auto& entry : node.components) {
        if (entry.type == "MonoSpawner") {
            // The node's origin carried through its own matrix and those above it, so a spawner at
            // z 2 under a parent at z 5 gives z 7 when nothing is turned or scaled.
            out.emplace_back(world * engine::Vector4(0.f, 0.f, 0.f, 1.f));
            // One point per node, however many spawners it carries.
            break;
        }
    }
    for (const auto& child : node.children) FindSpawnPoints(child, world, depth, out);
}

// The curve of the whole road once the tiles are joined. The type and sample rate here stay in
// force when the tile's template yields no Spline to read them from.
struct TrackShape {
    engine::SplineType type = engine::SplineType::CatmullRom;
    int sampleRate = 10;
    std::vector<engine::SplinePoint> points;
};

// One baking pass over a level; holds the scratch world the splines are evaluated in.
class Baker {
public:
    // The level, the pool and the problem list are held by reference and must outlive the Baker.
    Baker(const LevelBuilder& level, const std::string& levelPath, const ObjectsPool& pool, const std::string& poolPath,
          std::vector<std::string>& problems)
        : _level(level),
          _levelPath(levelPath),
          _levelFile(engine::Resources::FileLabel(levelPath)),
          _pool(pool),
          _poolFile(engine::Resources::FileLabel(poolPath)),
          _problems(problems) {}

    // The order matters. LoadTrack gives the points, the spline built from them gives the length,
    // and PlaceObjects needs both. The root's components come after PlaceObjects, because only
    // then are the gate lists filled and `hasGates` known.
    Json Bake() {
        TrackShape shape;
        // The result is a null JSON value; LoadTrack has already reported why.
        if (!LoadTrack(shape)) return nullptr;

        engine::GameObject* go = _world.CreateGameObject("LevelSpline");
        _spline = go->AddComponent<engine::Spline>();
        _spline->SetType(shape.type);
        _spline->SetSampleRate(shape.sampleRate);
        _spline->SetPoints(shape.points, engine::SplineSpace::Local);
        _shape = shape;
        _length = _spline->CalculateLength();
        _double = _level.metaData.levelTrackType == LevelTrackType::Double;

        const std::string templateName = LastPart(_level.prefab.path);
        Json player, opponent;
        PlaceObjects(player, opponent);
        const bool hasGates = !_playerGates.empty() || !_opponentGates.empty();
        Json root;
        // A level without a prefab path takes its name from the level's own path.
        root["name"] = templateName.empty() ? LastPart(_levelPath) : templateName;
        root["components"] = Json::array({SetupComponent(hasGates), SpawnerComponent()});
        if (hasGates) root["components"].push_back(ConfigurerComponent());
        Json children = Json::array();
        children.push_back(SplineNode("LevelSpline", shape.points));
        children.push_back(RoadsNode());
        children.push_back(PreRoadsNode());
        children.push_back(OpponentPointNode());
        children.push_back(PlacerNode("PlayerObjects", 0.f, std::move(player)));
        // The rival's placer carries the sideways offset that its holders are also placed with;
        // the player's runs on the spline itself.
        children.push_back(PlacerNode("OpponentObjects", ObjectSpawner::opponentOffset.x, std::move(opponent)));
        root["children"] = std::move(children);
        return root;
    }

private:
    // The same fault is often met several times, as when both halves of a pair on both roads ask
    // for one missing template. The set lets the identical line through once.
    void Problem(const std::string& file, const std::string& field, const std::string& what) {
        const std::string line = file + ": " + field + ": " + what;
        if (_reported.insert(line).second) _problems.push_back(line);
    }

    bool LoadTrack(TrackShape& shape) {
        const TrackData* track = _level.track.Empty() ? nullptr : _level.track.Get();
        if (!track) {
            Problem(_levelFile, "track", "expected a track to bake the road along, got \"" + _level.track.path + "\"");
            return false;
        }
        const std::string trackFile = engine::Resources::FileLabel(_level.track.path);
        const std::vector<engine::SplinePoint> tile = track->GetPoints();
        // Two points are the least that have a start and an end, and the tiling below needs both
        // to shift one copy against the next.
        if (tile.size() < 2) {
            Problem(trackFile, "splinePrefab",
                    "expected a template holding a Spline of at least two points, got \"" + track->splinePrefab.path +
                        "\"");
            return false;
        }
        int tiles = track->tilesCount;
        if (tiles < 1) {
            Problem(trackFile, "tilesCount", "expected at least 1, got " + std::to_string(tiles));
            // Baking goes on with a single tile so that the rest of the level is still checked;
            // the problem stays on record.
            tiles = 1;
        }
        // The tile's own curve type and sampling.
        if (const engine::ObjectTemplate* tmpl = track->splinePrefab.Get()) {
            // Serves to read two settings from a built copy of the tile. They are copied out by
            // value before this world goes away at the end of the block.
            engine::World scratch;
            if (engine::GameObject* built = engine::Instantiate(*tmpl)) {
                if (auto* s = built->GetComponentInChildren<engine::Spline>(true)) {
                    shape.type = s->type();
                    shape.sampleRate = s->sampleRate();
                }
            }
        }
        shape.points = tile;
        for (int k = 1; k < tiles; ++k) {
            // Measured from the current end of the road. With a tile from z 0 to z 10, the second
            // copy is moved by 10 and the third by 20, so three tiles end at z 30.
            const Vector3 delta = shape.points.back().position - tile.front().position;
            // The joint belongs to two tiles: it keeps the `tangent` of the tile it ends and takes
            // `tangent2` from the start of the next copy. Handles are held as positions, not as
            // offsets, so they move by `delta` too.
            shape.points.back().tangent2 = tile.front().tangent2 + delta;
            // Starts at 1 because the copy's first point lies on the joint; adding it would double
            // the point. Three tiles of 3 points give 7 points, not 9.
            for (size_t i = 1; i < tile.size(); ++i) {
                engine::SplinePoint p = tile[i];
                p.position += delta;
                p.tangent += delta;
                p.tangent2 += delta;
                shape.points.push_back(p);
            }
        }
        return true;
    }

    // The values are object paths from the level's root, with "." for the root itself. They must
    // match the node names written by Bake, RoadsNode, PreRoadsNode and OpponentPointNode; rename
    // one there and it has to change here.
    Json SetupComponent(bool hasGates) const {
        Json c;
        c["type"] = "LevelSetup";
        c["builder"] = _levelPath;
        c["spawner"] = ".";
        // Null when there are no gates, since Bake then adds no CustomizablesConfigurer to point
        // at.
        c["customizablesConfigurer"] = hasGates ? Json(".") : Json(nullptr);
        c["levelSpline"] = "LevelSpline";
        // Depends on the same flag as RoadsNode, so the rival's road is named only when it is
        // written.
        c["roads"] =
            _double ? Json::array({"Roads/PlayerRoad", "Roads/OpponentRoad"}) : Json::array({"Roads/PlayerRoad"});
        c["preRoads"] = Json::array({"PreRoads/PreRoad", "PreRoads/Ground"});
        c["opponentPoint"] = "OpponentPoint";
        return c;
    }

    // The paths were collected by GateInstance while the objects were placed, so this must run
    // after PlaceObjects.
    Json ConfigurerComponent() const {
        Json c;
        c["type"] = "CustomizablesConfigurer";
        c["playerCustomizers"] = _playerGates;
        c["opponentCustomizers"] = _opponentGates;
        return c;
    }

    // The two controllers are named as Bake names the placer nodes; "." is the root, where
    // LevelSetup sits beside this component.
    static Json SpawnerComponent() {
        Json c;
        c["type"] = "ObjectSpawner";
        c["pool"] = LevelBakePaths::ObjectsPool;
        c["emptyObject"] = LevelBakePaths::Placeholder;
        c["playerObjectController"] = "PlayerObjects";
        c["opponentObjectController"] = "OpponentObjects";
        c["levelSetup"] = ".";
        return c;
    }

    Json SplineComponent(const std::vector<engine::SplinePoint>& points) const {
        const bool handles = _shape.type == engine::SplineType::Bezier;
        Json list = Json::array();
        for (const engine::SplinePoint& p : points) {
            Json point;
            point["position"] = Vec(p.position);
            // Only Bezier splines get handles in the file. They are held as positions and written
            // relative to their point: a handle at z 8 on a point at z 10 is written as -2.
            if (handles) {
                point["tangent"] = Vec(p.tangent - p.position);
                point["tangent2"] = Vec(p.tangent2 - p.position);
            }
            // An upward normal and a size of 1 are left out, which keeps the file short; whoever
            // reads it has to assume these values when the key is absent.
            if (p.normal != Vector3(0.f, 1.f, 0.f)) point["normal"] = Vec(p.normal);
            if (p.size != 1.f) point["size"] = Num(p.size);
            list.push_back(std::move(point));
        }
        Json c;
        c["type"] = "Spline";
        c["splineType"] = NameOf(_shape.type);
        c["sampleRate"] = _shape.sampleRate;
        c["points"] = std::move(list);
        return c;
    }

    Json SplineNode(const std::string& name, const std::vector<engine::SplinePoint>& points) const {
        Json node;
        node["name"] = name;
        node["components"] = Json::array({SplineComponent(points)});
        return node;
    }

    // Builds on SplineNode so that the road mesh shares its object with the spline it follows. The
    // player's road and the rival's differ only in their points.
    Json RoadNode(const std::string& name, const std::vector<engine::SplinePoint>& points) const {
        Json node = SplineNode(name, points);
        Json mesh;
        mesh["type"] = "SplineMesh";
        mesh["width"] = Num(LevelBakeSettings::RoadWidth);
        mesh["uvScale"] = Vec2(1.f, 0.1f);
        mesh["material"] = LevelBakePaths::RoadMaterial;
        Json renderer;
        renderer["type"] = "MeshRenderer";
        renderer["materials"] = Json::array({LevelBakePaths::RoadMaterial});
        node["components"].push_back(std::move(mesh));
        node["components"].push_back(std::move(renderer));
        return node;
    }

    // The level spline's points moved by the rival's offset in each point's frame.
    std::vector<engine::SplinePoint> OpponentPoints() const {
        std::vector<engine::SplinePoint> points = _shape.points;
        for (size_t i = 0; i < points.size(); ++i) {
            // The index is used on both `_shape.points` and `_spline`, which holds only because
            // Bake filled the spline from the same list in the same order.
            const engine::SplineSample s = _spline->Evaluate(_spline->GetPointPercent(i));
            const Vector3 shift = s.rotation() * ObjectSpawner::opponentOffset;
            // Both handles move with the point. If the position moved alone, the relative handles
            // in SplineComponent would come out different and the curve would change shape.
            points[i].position += shift;
            points[i].tangent += shift;
            points[i].tangent2 += shift;
        }
        return points;
    }

    Json RoadsNode() const {
        Json children = Json::array({RoadNode("PlayerRoad", _shape.points)});
        if (_double) children.push_back(RoadNode("OpponentRoad", OpponentPoints()));
        Json node;
        node["name"] = "Roads";
        node["children"] = std::move(children);
        return node;
    }

    Json PreRoadsNode() const {
        const float length = LevelBakeSettings::PreRoadLength;
        Json preRoad;
        preRoad["name"] = "PreRoad";
        // Centred half its length behind zero, the box runs from z -length to z 0, where the
        // ground's bounds below also expect it. Lowered by half its 0.1 thickness, its top is
        // level with y 0.
        preRoad["position"] = Vec({0.f, -0.05f, -0.5f * length});
        preRoad["scale"] = Vec({LevelBakeSettings::RoadWidth, 0.1f, length});
        preRoad["components"] = Json::array({Json{
            {"type", "MeshRenderer"}, {"mesh", "Box"}, {"materials", Json::array({LevelBakePaths::RoadMaterial})}}});

        // Under every sample of the level, the pre-road and the rival's road, with a margin.
        Vector3 lo(0.f, 0.f, -length), hi(0.f);
        // `lo` starts at the far end of the pre-road, so the ground reaches back that far even if
        // no sample does.
        for (const engine::SplineSample& s : _spline->samples()) {
            lo = glm::min(lo, s.position);
            hi = glm::max(hi, s.position);
        }
        // The samples follow the middle of the player's road only, so this margin must be wide
        // enough for half the road and for the rival's road beside it.
        const float margin = LevelBakeSettings::GroundMargin;
        lo -= Vector3(margin);
        hi += Vector3(margin);
        // The Plane mesh is 10 x 10.
        Json ground;
        ground["name"] = "Ground";
        // Slightly below zero, so that the ground does not lie in one plane with the top of the
        // pre-road.
        ground["position"] = Vec({0.5f * (lo.x + hi.x), -0.02f, 0.5f * (lo.z + hi.z)});
        // Bounds from x -20 to x 20 are 40 wide and give a scale of 4. The height of the bounds is
        // not used.
        ground["scale"] = Vec({(hi.x - lo.x) / 10.f, 1.f, (hi.z - lo.z) / 10.f});
        ground["components"] = Json::array({Json{{"type", "MeshRenderer"},
                                                 {"mesh", "Plane"},
                                                 {"materials", Json::array({LevelBakePaths::GroundMaterial})}}});
        Json node;
        node["name"] = "PreRoads";
        node["children"] = Json::array({std::move(preRoad), std::move(ground)});
        return node;
    }

    Json OpponentPointNode() const {
        const engine::SplineSample start = _spline->Evaluate(0.0);
        Json node;
        node["name"] = "OpponentPoint";
        // The offset is turned with the road's first sample, so the point lies beside the start
        // even when the road does not set out straight along z.
        node["position"] = Vec(start.position + start.rotation() * ObjectSpawner::opponentOffset);
        return node;
    }

    // `children` is taken by value so that callers can move a large tree in. A null value becomes
    // an empty array, so the key always holds a list.
    static Json PlacerNode(const std::string& name, float sideOffset, Json children) {
        Json placer;
        placer["type"] = "SplineObjectPlacer";
        placer["spline"] = "LevelSpline";
        placer["offset"] = Vec2(sideOffset, 0.f);
        placer["applyRotation"] = true;
        Json node;
        node["name"] = name;
        node["components"] = Json::array({std::move(placer)});
        node["children"] = children.is_null() ? Json::array() : std::move(children);
        return node;
    }

    // What stands for `id`: its pool template, or "" for the placeholder.
    std::string TemplateFor(ObjectID id) {
        // The first entry with this id decides, even when its prefab is unusable; later ones are
        // not tried. An id with no entry at all returns "" without a problem, as that is the
        // ordinary placeholder case.
        for (size_t j = 0; j < _pool.objects.size(); ++j) {
            const ObjectData& entry = _pool.objects[j];
            if (entry.id != id) continue;
            const std::string field = "objects[" + std::to_string(j) + "].prefab";
            if (entry.prefab.path.empty()) {
                Problem(_poolFile, field, "expected the object template of " + NameOf(id) + ", got none");
                return {};
            }
            if (!engine::Resources::Exists(entry.prefab.path)) {
                Problem(_poolFile, field, "no such object template \"" + entry.prefab.path + "\"");
                return {};
            }
            return entry.prefab.path;
        }
        return {};
    }

    // ---- gates: the gate template inlined, its gate component set from the authored object ----

    static bool IsGate(ObjectID id) {
        // `rfind` with position 0 tests the beginning of the name only, so "Gate" further inside a
        // name does not count. An id without a registered name turns into digits and is no gate by
        // prefix.
        const std::string name = NameOf(id);
        return name.rfind("Gate", 0) == 0 || name.rfind("ThreeD", 0) == 0 || id == ObjectID::MakeupMirror;
    }

    // Follows child names one part at a time, and the name of `node` itself is not part of the
    // path. For "Wall/Icon" it finds "Wall", then "Icon" below it, and stops as no slash is left.
    // Among children of the same name the first is followed.
    static bool HasPath(const Json& node, const std::string& path) {
        const Json* at = &node;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t slash = path.find('/', start);
            const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            const Json* found = nullptr;
            if (at->contains("children")) {
                for (const Json& child : (*at)["children"]) {
                    if (child.value("name", std::string()) == part) {
                        found = &child;
                        break;
                    }
                }
            }
            if (!found) return false;
            at = found;
            if (slash == std::string::npos) return true;
            start = slash + 1;
        }
        return false;
    }

    // References inside a template name objects from its root; inlined, they start at the level's.
    // Only the gates' reference fields are moved, so that a value that happens to match a child's
    // name (an enum, a text) stays as it is.
    static bool IsReferenceField(const std::string& key) {
        static const std::set<std::string> keys{"fXPoint", "icon",     "wall",   "label", "valueText", "renderer",
                                                "holder",  "collider", "target", "mover", "sparkles"};
        return keys.count(key) != 0;
    }
    // Paths are looked up in `gateRoot`, the untouched template, while `node` is being changed.
    // With the prefix "PlayerObjects/03 X/X Left", "." becomes the prefix itself and "Icon"
    // becomes the prefix plus "/Icon". Text that names no object in the template is left alone.
    static void Relocate(Json& node, const std::string& prefix, const Json& gateRoot) {
        auto move = [&](Json& value) {
            if (!value.is_string()) return;
            const std::string path = value.get<std::string>();
            if (path == ".") {
                value = prefix;
            } else if (!path.empty() && HasPath(gateRoot, path)) {
                value = prefix + "/" + path;
            }
        };
        if (node.contains("components")) {
            for (Json& component : node["components"]) {
                for (auto it = component.begin(); it != component.end(); ++it) {
                    if (!IsReferenceField(it.key())) continue;
                    // A reference field may hold one path or a list of them.
                    if (it->is_array()) {
                        for (Json& element : *it) move(element);
                    } else {
                        move(*it);
                    }
                }
            }
        }
        if (node.contains("children")) {
            // The prefix stays the same at every depth, because references count from the
            // template's root and not from the node that holds them.
            for (Json& child : node["children"]) Relocate(child, prefix, gateRoot);
        }
    }

    // Returns a pointer into the cache. It stays valid as more templates are added, since a
    // std::map does not move its elements. Failures are not cached, so a broken file is read again
    // on the next call, but Problem reports it once.
    const Json* GateTemplate(const std::string& path) {
        auto cached = _gateTemplates.find(path);
        if (cached != _gateTemplates.end()) return &cached->second;
        std::ifstream in(engine::Resources::FilePath(path), std::ios::binary);
        // With exceptions off, a file that is missing or malformed gives a discarded value, which
        // the test below turns into a problem.
        Json json = Json::parse(in, nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded() || !json.is_object()) {
            Problem(engine::Resources::FileLabel(path), "(root)", "expected a gate template object");
            return nullptr;
        }
        return &_gateTemplates.emplace(path, std::move(json)).first->second;
    }

    // Loaded on first use, so levels without cloth or colour gates never need the file. Load
    // errors are dropped here; OutfitSetOf reports the missing set together with the object that
    // wanted it.
    const OutfitsStorage* Outfits() {
        if (!_outfits) {
            std::vector<std::string> errors;
            _outfits = engine::Resources::TryLoad<OutfitsStorage>(AssetPath::OutfitsStorage, errors);
        }
        return _outfits;
    }
    // Errors are dropped here as well; SetUpGate reports the colour it could not find.
    const OutfitsStorage* PetOutfits() {
        if (!_petOutfits) {
            std::vector<std::string> errors;
            _petOutfits = engine::Resources::TryLoad<OutfitsStorage>(AssetPath::PetsOutfitsStorage, errors);
        }
        return _petOutfits;
    }
    // The object's index is part of the message, so several gates lacking the same set each get a
    // line of their own.
    const EntityOutfitSet* OutfitSetOf(OutfitType type, size_t index) {
        const OutfitsStorage* storage = Outfits();
        const EntityOutfitSet* set = storage ? storage->GetEntitySet(type) : nullptr;
        if (!set) {
            Problem(_levelFile, "metaData",
                    "expected an outfit set for " + NameOf(type) + " (object " + std::to_string(index) +
                        " is a cloth or colour gate)");
        }
        return set;
    }

    static Json ColorJson(const engine::Color& c) { return Json::array({Num(c.r), Num(c.g), Num(c.b), Num(c.a)}); }

    // Sets the gate component of one side; returns false when the template has none.
    bool SetUpGate(Json& component, const SpawnObject& object, size_t index, bool rightSide, bool pair) {
        const std::string type = component.value("type", std::string());
        const std::string field = "objects[" + std::to_string(index) + "]";
        const LevelMetaData& meta = _level.metaData;
        if (type != "ClothCustomizer" && type != "BodyCustomizer" && type != "AspectCustomizer" &&
            type != "ClothItem3D") {
            return false;
        }
        // Begins as the side the gate stands for; some actions below overrule it before it is
        // written.
        bool isRight = rightSide;
        component["actionType"] = NameOf(object.action);
        if (type == "ClothCustomizer") {
            // The authored index picks a piece of the goal outfit, whichever side is being set up.
            // Only its category is used further on, so that both gates of a pair offer the same
            // kind of clothing.
            const EntityOutfitSet* goal = OutfitSetOf(meta.goalOutfit, index);
            const ClothItemData* piece = goal ? goal->GetCloth(object.indexInCategory) : nullptr;
            if (goal && !piece) {
                Problem(_levelFile, field + ".indexInCategory",
                        "expected a piece of the " + NameOf(meta.goalOutfit) + " outfit (0.." +
                            std::to_string(static_cast<int>(goal->clothes.size()) - 1) + "), got " +
                            std::to_string(object.indexInCategory));
            }
            // If the authored piece is a hat, the right gate gets the goal outfit's hat and the
            // wrong gate the alternative outfit's.
            const OutfitType outfit = rightSide ? meta.goalOutfit : meta.alternativeOutfit;
            const ClothCategory category = piece ? piece->category : ClothCategory::Unset;
            const EntityOutfitSet* set = rightSide ? goal : OutfitSetOf(outfit, index);
            const ClothItemData* cloth = set ? set->GetCloth(category, 0) : nullptr;
            if (piece && set && !cloth) {
                Problem(_levelFile, field + ".indexInCategory",
                        "the " + NameOf(outfit) + " outfit has no " + NameOf(category) + " for the wrong side");
            }
            // Neither side of a pair that removes clothing is marked right.
            if (object.action == ActionType::Remove) isRight = false;
            component["outfitType"] = NameOf(outfit);
            component["clothCategory"] = NameOf(category);
            // Zero matches the lookup above, which takes the first piece of the category. The
            // authored index counts through the whole outfit and would mean something else here.
            component["indexInCategory"] = 0;
            // Without a piece the icon and colour of the gate template stay as they are.
            if (cloth) {
                component["iconSprite"] = cloth->icon;
                component["iconColor"] = ColorJson(cloth->iconColor);
            }
        } else if (type == "BodyCustomizer") {
            float value = object.value;
            if (object.action == ActionType::Color) {
                // The wrong side keeps this value; only the right side looks a colour up.
                SkinColorType color = SkinColorType::Wrong;
                if (rightSide) {
                    if (meta.levelType == LevelType::PetCustomize) {
                        const OutfitsStorage* pets = PetOutfits();
                        const PetOutfitSet* set = pets ? pets->GetPetSet(meta.petID) : nullptr;
                        // A missing storage or set gives Unset, the same as a colour that is not
                        // there, so one check below reports all three.
                        color = set ? set->GetSkinColor(object.indexInCategory) : SkinColorType::Unset;
                        if (color == SkinColorType::Unset) {
                            Problem(_levelFile, field + ".indexInCategory",
                                    "expected a colour of the " + NameOf(meta.petID) + " pet's outfit set");
                        }
                    } else {
                        const EntityOutfitSet* goal = OutfitSetOf(meta.goalOutfit, index);
                        // A goal outfit that is missing or sets no skin colour leads to the
                        // default skin, which is not reported.
                        color = goal && goal->skinColorType != SkinColorType::Unset ? goal->skinColorType
                                                                                    : SkinColorType::Default;
                    }
                }
                component["color"] = NameOf(color);
            } else if (pair && (object.action == ActionType::Multiply || object.action == ActionType::Add)) {
                // The right side grows by the authored amount; the wrong one shrinks by it.
                value = rightSide ? std::fabs(value) : -std::fabs(value);
            }
            // In a pair that adds or multiplies, an authored 3 is written as 3 on the right side
            // and -3 on the wrong one; a single gate keeps the authored sign.
            component["value"] = Num(value);
            // The body gates' rule over the authored side (see BodyCustomizer::SetRight).
            const std::string part = component.value("bodyPart", std::string("Unset"));
            if (object.action == ActionType::Remove) isRight = false;
            // This replaces the side instead of narrowing it: 3 with no body part is right, -3 is
            // wrong, and any amount on a named body part is wrong.
            if (object.action == ActionType::Add) isRight = part == "Unset" && value > 0.f;
        } else if (type == "AspectCustomizer") {
            component["aspectType"] = rightSide ? "Clean" : "Dirt";
        } else {
            component["outfitType"] = NameOf(meta.goalOutfit);
            // The authored index counts for pet levels only; elsewhere the first piece is taken.
            component["indexInCategory"] = meta.levelType == LevelType::PetCustomize ? object.indexInCategory : 0;
        }
        component["right"] = isRight;
        return true;
    }

    // One gate of a holder: the template's tree under `name`, its gate component set up for its
    // side, its references moved under the holder; customizers are listed for the configurer.
    Json GateInstance(const SpawnObject& object, size_t index, const std::string& name, SpawnType side, bool rightSide,
                      const std::string& holderPath, bool opponent) {
        const Vector3 position = ObjectSpawner::PositionOf(side);
        const std::string path = TemplateFor(object.id);
        const Json* source = GateTemplate(path);
        // If the template cannot be read as JSON, the gate is placed by reference like any other
        // object, without its settings.
        if (!source) return Instance(object.id, name, position);
        // Two copies: `gateRoot` stays as the template was, for Relocate to look names up in, and
        // `node` is edited. The cached original must not change, as the other side and the other
        // road use it too.
        const Json gateRoot = *source;
        Json node = gateRoot;
        node["name"] = name;
        node["position"] = Vec(position);
        bool customizer = false;
        if (node.contains("components")) {
            for (Json& component : node["components"]) {
                const std::string type = component.value("type", std::string());
                if (type == "Money") component["value"] = Num(object.value);
                // Only components on the template's root are tried, and the first gate component
                // found is the one set up; after that the test stops before the call.
                if (!customizer &&
                    SetUpGate(component, object, index, rightSide, object.positionType == SpawnType::Double)) {
                    customizer = true;
                }
            }
        }
        // Must spell the path the node ends up at: the placer, the holder's name from
        // PlaceObjects, then `name`.
        const std::string nodePath = holderPath + "/" + name;
        Relocate(node, nodePath, gateRoot);
        // Gates without a customizer are left out. These lists also decide in Bake whether the
        // level gets a configurer.
        if (customizer) (opponent ? _opponentGates : _playerGates).push_back(nodePath);
        // Key order as the rest of the level: header first, then components and children.
        Json ordered;
        for (const char* key : {"name", "tag", "layer", "active", "position", "rotation", "scale"}) {
            if (node.contains(key)) ordered[key] = node[key];
        }
        for (auto it = node.begin(); it != node.end(); ++it) {
            // The remaining keys follow in the template's order; those already copied are skipped.
            if (!ordered.contains(it.key())) ordered[it.key()] = *it;
        }
        return ordered;
    }

    // An object with a template is written as a reference to it. One without becomes a MonoSpawner
    // that carries the id, with the placeholder as its child.
    Json Instance(ObjectID id, const std::string& name, const Vector3& position) {
        const std::string path = TemplateFor(id);
        Json node;
        if (!path.empty()) {
            node["template"] = path;
            node["name"] = name;
            node["position"] = Vec(position);
            return node;
        }
        node["name"] = name;
        node["position"] = Vec(position);
        node["components"] = Json::array({Json{{"type", "MonoSpawner"}, {"fromList", true}, {"id", NameOf(id)}}});
        node["children"] = Json::array({Json{{"template", LevelBakePaths::Placeholder}, {"name", "Placeholder"}}});
        return node;
    }

    // The instances of one holder; `opponent` leaves out the fills the rival's road does without.
    Json HolderContent(const SpawnObject& object, size_t index, bool opponent) {
        Json children = Json::array();
        const std::string idName = NameOf(object.id);
        // The holder is still written, but without children, so the numbering of the other objects
        // does not shift.
        if (object.id == ObjectID::Unset) {
            Problem(_levelFile, "objects[" + std::to_string(index) + "].id", "expected an object id, got Unset");
            return children;
        }
        // A gate that has no usable template falls through to Instance below and is baked as a
        // placeholder.
        if (IsGate(object.id) && !TemplateFor(object.id).empty()) {
            // Repeats the holder name that PlaceObjects builds; the two must stay alike or the
            // gate references lead nowhere.
            const std::string holderPath =
                std::string(opponent ? "OpponentObjects/" : "PlayerObjects/") + TwoDigits(index) + " " + idName;
            if (object.positionType == SpawnType::Double) {
                // PlaceObjects fills the map before it asks for any content, so both roads read
                // the same side for a given index.
                const bool rightOnLeft = _rightOnLeft.count(index) ? _rightOnLeft[index] : true;
                children.push_back(
                    GateInstance(object, index, idName + " Left", SpawnType::Left, rightOnLeft, holderPath, opponent));
                children.push_back(GateInstance(object, index, idName + " Right", SpawnType::Right, !rightOnLeft,
                                                holderPath, opponent));
            } else {
                // A single gate is always set up as the right side.
                children.push_back(
                    GateInstance(object, index, idName, object.positionType, true, holderPath, opponent));
            }
            return children;
        }
        // Pairs end here, so a positioner placed as a pair gets no fills.
        if (object.positionType == SpawnType::Double) {
            children.push_back(Instance(object.id, idName + " Left", ObjectSpawner::PositionOf(SpawnType::Left)));
            children.push_back(Instance(object.id, idName + " Right", ObjectSpawner::PositionOf(SpawnType::Right)));
            return children;
        }
        const Vector3 offset = ObjectSpawner::PositionOf(object.positionType);
        children.push_back(Instance(object.id, idName, offset));
        if (!object.IsPositioner()) return children;

        const std::string path = TemplateFor(object.id);
        if (path.empty()) return children;  // a placeholder has no points yet
        const auto* tmpl = engine::Resources::Load<engine::ObjectTemplate>(path);
        if (!tmpl || !tmpl->compiled) return children;
        // Copied because its position is changed next; the loaded template is shared.
        engine::TemplateNode root = tmpl->compiled->root;
        root.position = offset;  // the placing node writes the position only
        std::vector<Vector3> points;
        // The identity as parent puts the points in the holder's space, which suits the fills:
        // they are added beside the positioner and not under it.
        FindSpawnPoints(root, engine::Matrix4(1.f), 0, points);
        if (points.empty()) {
            Problem(engine::Resources::FileLabel(path), "children",
                    "expected MonoSpawner points for the positioner to fill");
            return children;
        }
        // A positioner may not fill another positioner, nor may its fill be left unset.
        if (object.includeObjID == ObjectID::Unset ||
            ObjectsPool::IsIn(ObjectsPool::positioners, object.includeObjID)) {
            Problem(_levelFile, "objects[" + std::to_string(index) + "].includeObjID",
                    "expected the object id a positioner fills its points with, got " + NameOf(object.includeObjID));
            return children;
        }
        // Only the fills are dropped; the positioner itself is already in the list and stays.
        if (opponent && ObjectsPool::IsIn(ObjectsPool::opponentIgnorables, object.includeObjID)) return children;
        const std::string fillName = NameOf(object.includeObjID);
        for (size_t k = 0; k < points.size(); ++k) {
            children.push_back(Instance(object.includeObjID, fillName + " " + TwoDigits(k), points[k]));
        }
        return children;
    }

    void PlaceObjects(Json& player, Json& opponent) {
        player = Json::array();
        opponent = Json::array();
        const size_t n = _level.objects.size();
        if (n == 0) return;
        // The k-th Double gate pair has its right gate on the left when k is even, so both sides
        // of the road get right gates; the rival's copy keeps the same sides.
        size_t pairs = 0;
        // Counts pairs, not objects: with pairs at indices 1, 4 and 5 the right gate is on the
        // left, the right and the left.
        for (size_t i = 0; i < n; ++i) {
            const SpawnObject& object = _level.objects[i];
            if (IsGate(object.id) && object.positionType == SpawnType::Double) _rightOnLeft[i] = pairs++ % 2 == 0;
        }
        const float before = _level.objectsDistance.x, after = _level.objectsDistance.y;
        // The stretch between the first and the last object. A road of 100 with 10 free at each
        // end leaves 80, so five objects are 20 apart, at 10, 30, 50, 70 and 90.
        const float run = _length - before - after;
        const float gap = n > 1 ? run / static_cast<float>(n - 1) : run;
        // Reported, but the objects are placed all the same. With a single object there is no gap
        // to test, only whether the two free ends fit on the road.
        if (run < 0.f || (n > 1 && gap < LevelBakeSettings::MinObjectGap)) {
            char what[256];
            std::snprintf(
                what, sizeof what,
                "the road is %.1f long: too short for %zu objects %.0f apart after %.1f and before %.1f "
                "(needs %.1f)",
                static_cast<double>(_length), n, static_cast<double>(LevelBakeSettings::MinObjectGap),
                static_cast<double>(before), static_cast<double>(after),
                static_cast<double>(before + after + LevelBakeSettings::MinObjectGap * static_cast<float>(n - 1)));
            Problem(_levelFile, "objectsDistance", what);
        }
        for (size_t i = 0; i < n; ++i) {
            const SpawnObject& object = _level.objects[i];
            // Worked out from the index each time, so rounding does not add up along the road. The
            // lower bound of 1 avoids dividing zero by zero for a single object, which then stands
            // at `before`.
            const float distance =
                before + run * static_cast<float>(i) / static_cast<float>(std::max<size_t>(n - 1, 1));
            // The spline takes a fraction from 0 to 1: 30 on a road of 100 is 0.3. The clamp keeps
            // objects on the road when the free ends do not fit, and a road of no length puts them
            // at its start.
            const double percent = _length > 0.f ? std::clamp(distance / _length, 0.f, 1.f) : 0.0;
            const engine::SplineSample s = _spline->Evaluate(percent);
            const engine::Quaternion rotation = s.rotation();
            const Vector3 euler = engine::QuatToEuler(rotation);
            const std::string name = TwoDigits(i) + " " + NameOf(object.id);

            Json holder;
            holder["name"] = name;
            holder["position"] = Vec(s.position);
            holder["rotation"] = Vec(euler);
            holder["children"] = HolderContent(object, i, false);
            player.push_back(std::move(holder));

            // A skipped object leaves a hole in the rival's numbering, so the two roads keep the
            // same number for the same object.
            if (!_double || ObjectsPool::IsIn(ObjectsPool::opponentIgnorables, object.id)) continue;
            Json rival;
            rival["name"] = name;
            // Turned with the road like the points in OpponentPoints, so the holder stays on the
            // rival's road through bends.
            rival["position"] = Vec(s.position + rotation * ObjectSpawner::opponentOffset);
            rival["rotation"] = Vec(euler);
            rival["children"] = HolderContent(object, i, true);
            opponent.push_back(std::move(rival));
        }
    }

    const LevelBuilder& _level;
    std::string _levelPath;
    std::string _levelFile;
    const ObjectsPool& _pool;
    std::string _poolFile;
    std::vector<std::string>& _problems;
    std::set<std::string> _reported;

    // Keyed by object index; holds Double gates only.
    std::map<size_t, bool> _rightOnLeft;
    std::map<std::string, Json> _gateTemplates;
    const OutfitsStorage* _outfits = nullptr;
    const OutfitsStorage* _petOutfits = nullptr;
    // Created as an array so that a road without gates is written as an empty list and not as
    // null.
    Json _playerGates = Json::array();
    Json _opponentGates = Json::array();

    // Owns the object that carries `_spline`, so the pointer is good only as long as this Baker
    // lives.
    engine::World _world;
    engine::Spline* _spline = nullptr;
    TrackShape _shape;
    float _length = 0.f;
    bool _double = false;
};

}  // namespace

// The Baker and its world end with this call; the JSON returned holds values and names and refers
// to neither. A null result means there was no usable track.
nlohmann::ordered_json BakeLevel(const LevelBuilder& level, const std::string& levelPath, const ObjectsPool& pool,
                                 std::vector<std::string>& problems, const std::string& poolPath) {
    Baker baker(level, levelPath, pool, poolPath, problems);
    return baker.Bake();
}

std::string LevelTemplateText(const nlohmann::ordered_json& bakedTemplate) { return bakedTemplate.dump(2) + "\n"; }

// Each early return leaves the JSON unset and at least one problem on the list. The template path
// is filled in before the pool is loaded, so a failure there still tells which template was meant.
LevelBakeResult BakeLevelAt(const std::string& levelPath, const std::string& poolPath) {
    LevelBakeResult result;
    result.levelPath = levelPath;
    const std::string levelFile = engine::Resources::FileLabel(levelPath);
    const LevelBuilder* level = engine::Resources::TryLoad<LevelBuilder>(levelPath, result.problems);
    if (!level) {
        if (result.problems.empty()) result.problems.push_back(levelFile + ": no level to bake");
        return result;
    }
    const std::string& prefab = level->prefab.path;
    const std::string folder = LevelBakePaths::LevelTemplates;
    // The path must begin with the template folder and go on after it; the folder alone is
    // refused. This check keeps a mistyped prefab from naming a file elsewhere as the bake's
    // target.
    if (prefab.size() <= folder.size() || prefab.compare(0, folder.size(), folder) != 0 ||
        !engine::Resources::IsValidPath(prefab)) {
        result.problems.push_back(levelFile + ": prefab: expected a template path under " + folder +
                                  " to bake the road into, got \"" + prefab + "\"");
        return result;
    }
    result.templatePath = prefab;
    const ObjectsPool* pool = engine::Resources::TryLoad<ObjectsPool>(poolPath, result.problems);
    if (!pool) {
        result.problems.push_back(engine::Resources::FileLabel(poolPath) + ": expected the objects pool to bake with");
        return result;
    }
    // Problems may be added even though a template comes back, so callers have to look at both.
    result.json = BakeLevel(*level, levelPath, *pool, result.problems, poolPath);
    return result;
}

// Without a bake or a committed file the answer is no match. A committed file that cannot be read
// counts the same, and its errors are dropped.
bool CommittedTemplateMatches(const LevelBakeResult& result) {
    if (!result.Baked() || !engine::Resources::Exists(result.templatePath)) return false;
    nlohmann::json committed;
    std::vector<std::string> errors;
    if (!engine::Resources::ReadJson(result.templatePath, committed, errors)) return false;
    // The baked tree goes through its text form first, so that both sides have been written and
    // parsed alike. nlohmann::json does not keep key order, so spacing and the order of keys make
    // no difference, while the order of lists does.
    return nlohmann::json::parse(LevelTemplateText(result.json)) == committed;
}

// Returns an empty list when the storage cannot be loaded; the errors are dropped, so a caller
// cannot tell this from a storage without levels.
std::vector<std::string> ListedLevels() {
    std::vector<std::string> paths;
    std::vector<std::string> errors;
    if (const LevelsStorage* storage = engine::Resources::TryLoad<LevelsStorage>(AssetPath::LevelsStorage, errors)) {
        for (const auto& level : storage->levels) paths.push_back(level.path);
    }
    return paths;
}

}  // namespace game
