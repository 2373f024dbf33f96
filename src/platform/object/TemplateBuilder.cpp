// Turns template and scene JSON into live objects. A template is compiled once when loaded
// (node headers checked, component types looked up); each Instantiate then builds objects,
// reads component fields through reflection, resolves in-tree references and wakes the tree.
#include <functional>
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/JsonReader.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/TemplateNode.h"

namespace engine {

namespace {

// Limit on templates placed inside templates. Plain children do not count towards it.
constexpr int kMaxNesting = 16;

// Builds the dotted paths used in error lines: "children[0]" and "layer" give "children[0].layer",
// while an empty prefix, the root node, gives just "layer".
std::string Join(const std::string& prefix, const std::string& key) {
    return prefix.empty() ? key : prefix + "." + key;
}

// Fields handled by the template format itself, beside a node's or a component's own.
JsonReadOptions Ignoring(std::vector<std::string> keys) {
    // Without this list the reader would treat keys that are handled elsewhere as fields of the
    // thing being read.
    JsonReadOptions options;
    options.ignoredKeys = std::move(keys);
    return options;
}

}  // namespace

// ---- compiling ------------------------------------------------------------------------------

void TemplateNode::Fields(FieldVisitor& v) {
    // "components" and "children" are not visited because CompileNode walks them by hand and lists
    // them as ignored. A new header field that a placing node may override also needs a bit, an
    // entry in kOverrideKeys and a line in ApplyHeader.
    v.Field("name", name);
    v.Field("tag", tag);
    v.Field("layer", layer);
    v.Field("active", active);
    v.Field("position", position);
    v.Field("rotation", rotation);
    v.Field("scale", scale);
    v.Field("template", templatePath);
}

static void CompileNode(const nlohmann::json& json, const std::string& file, const std::string& path,
                        TemplateNode& node, std::vector<std::string>& errors) {
    // Set before any early return, so problems found later, while building, can still name the
    // node.
    node.fieldPath = path;
    if (!json.is_object()) {
        errors.push_back(file + ": " + (path.empty() ? std::string("(root)") : path) + ": expected an object");
        return;
    }
    static const std::pair<const char*, unsigned> kOverrideKeys[] = {
        {"name", TemplateNode::kName},     {"tag", TemplateNode::kTag},           {"layer", TemplateNode::kLayer},
        {"active", TemplateNode::kActive}, {"position", TemplateNode::kPosition}, {"rotation", TemplateNode::kRotation},
        {"scale", TemplateNode::kScale}};
    // Records which keys the JSON really holds. The values alone cannot tell: a node that writes
    // "layer": 0 and one that leaves it out may both end up with 0, but only the first should
    // override a placed template's layer.
    for (const auto& [key, bit] : kOverrideKeys) {
        if (json.contains(key)) node.overrides |= bit;
    }
    // The null argument is the list for pending references: a node header has no Ref fields, so
    // nothing is left to resolve later.
    ReadFieldsInto(
        json, [&](FieldVisitor& v) { node.Fields(v); }, file, path, errors, nullptr,
        Ignoring({"components", "children"}));
    // An out-of-range layer is reported and replaced by 0, so the build stage only meets 0 to 31.
    if (node.layer < 0 || node.layer > 31) {
        errors.push_back(file + ": " + Join(path, "layer") + ": expected a layer number in 0..31");
        node.layer = 0;
    }

    if (auto it = json.find("components"); it != json.end()) {
        const std::string listPath = Join(path, "components");
        if (!it->is_array()) {
            errors.push_back(file + ": " + listPath + ": expected an array of components");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const nlohmann::json& c = (*it)[i];
                const std::string cPath = listPath + "[" + std::to_string(i) + "]";
                // The order matters: indexing a const JSON object with a missing key is not
                // allowed, so contains() has to come before c["type"].
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    errors.push_back(file + ": " + cPath + ": expected an object with a \"type\" string");
                    continue;
                }
                TemplateNode::ComponentEntry entry;
                entry.type = c["type"].get<std::string>();
                entry.fieldPath = cPath;
                // The lookup happens at load time, so component types must be registered before
                // the templates that use them are loaded. An unknown type is left out of the node
                // and is therefore reported once, not again at each build.
                if (!ComponentRegistry::Has(entry.type)) {
                    errors.push_back(file + ": " + cPath + ".type: unknown component type '" + entry.type + "'");
                    continue;
                }
                // A value of the wrong kind is reported, and the entry keeps its default; the
                // component itself is still added.
                if (auto e = c.find("enabled"); e != c.end()) {
                    if (e->is_boolean()) {
                        entry.enabled = e->get<bool>();
                    } else {
                        errors.push_back(file + ": " + cPath + ".enabled: expected true or false");
                    }
                }
                // The whole JSON object is kept, because its fields are read afresh into a new
                // component at each build.
                entry.fields = c;
                // Skipped entries shift the later ones down in this list, but fieldPath keeps the
                // index from the file: if components[1] is rejected, the next entry still reports
                // as components[2].
                node.components.push_back(std::move(entry));
            }
        }
    }
    if (auto it = json.find("children"); it != json.end()) {
        const std::string listPath = Join(path, "children");
        if (!it->is_array()) {
            errors.push_back(file + ": " + listPath + ": expected an array of objects");
        } else {
            // Sized once up front, so each child compiles straight into its final slot and the
            // slot number matches the index in the file. A child that is not an object leaves a
            // default node there, along with its error.
            node.children.resize(it->size());
            for (size_t i = 0; i < it->size(); ++i) {
                CompileNode((*it)[i], file, listPath + "[" + std::to_string(i) + "]", node.children[i], errors);
            }
        }
    }
    // A placed node takes its content from the other template, so its own lists are reported and
    // dropped. BuildPlaced can then apply the header alone.
    if (!node.templatePath.empty() && (!node.components.empty() || !node.children.empty())) {
        errors.push_back(file + ": " + Join(path, "template") +
                         ": a placed template takes no \"components\" or \"children\" of its own");
        node.components.clear();
        node.children.clear();
    }
}

std::unique_ptr<CompiledTemplate> CompileTemplate(const nlohmann::json& json, const std::string& file,
                                                  std::vector<std::string>& errors) {
    auto compiled = std::make_unique<CompiledTemplate>();
    compiled->file = file;
    // The root has an empty path, so its fields are reported as plain "layer" or "components[0]".
    // The result is never null: a malformed file gives a partial tree plus entries in errors.
    CompileNode(json, file, "", compiled->root, errors);
    return compiled;
}

std::unique_ptr<CompiledScene> CompileScene(const nlohmann::json& json, const std::string& file,
                                            std::vector<std::string>& errors) {
    auto compiled = std::make_unique<CompiledScene>();
    compiled->file = file;
    if (!json.is_object()) {
        errors.push_back(file + ": (root): expected an object with \"objects\"");
        return compiled;
    }
    // Unknown keys are reported but do not stop the scene from compiling.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() != "objects") errors.push_back(file + ": " + it.key() + ": unknown field");
    }
    auto objects = json.find("objects");
    if (objects == json.end() || !objects->is_array()) {
        errors.push_back(file + ": objects: expected an array of objects");
        return compiled;
    }
    compiled->roots.resize(objects->size());
    for (size_t i = 0; i < objects->size(); ++i) {
        CompileNode((*objects)[i], file, "objects[" + std::to_string(i) + "]", compiled->roots[i], errors);
    }
    return compiled;
}

// ---- building -------------------------------------------------------------------------------

class TemplateBuilder {
public:
    // `checkAssets`: also check every asset a component field names (the content checker).
    TemplateBuilder(World& world, std::vector<std::string>& errors, bool checkAssets = false)
        : _world(world), _errors(errors), _checkAssets(checkAssets) {}

    // Builds `node` (and, for a placed template, that template) as a detached tree.
    std::unique_ptr<GameObject> Build(const TemplateNode& node, const std::string& file, int depth) {
        // A node either places a template or describes its own object; the two never mix. From
        // here on templatePath is empty.
        if (!node.templatePath.empty()) return BuildPlaced(node, file, depth);
        auto go = _world.NewConstructing(node.name);
        ApplyHeader(*go, node, /*onlyOverrides=*/false);
        for (const auto& entry : node.components) {
            std::unique_ptr<Component> component = ComponentRegistry::Create(entry.type);
            if (!component) continue;  // reported when compiled
            // Ownership passes to the game object, so the raw pointer is kept for the field
            // reading below.
            Component* c = go->AddComponent(std::move(component));
            // Applied by hand because the field reader is told to ignore "enabled", just like
            // "type".
            c->SetEnabled(entry.enabled);
            JsonReadOptions options = Ignoring({"type", "enabled"});
            options.checkAssets = _checkAssets;
            // A Ref field may name an object that is not built yet, such as a later sibling, so it
            // is queued in _pending and set by ResolveReferences once the tree stands.
            ReadFieldsInto(
                entry.fields, [c](FieldVisitor& v) { c->Fields(v); }, file, entry.fieldPath, _errors, &_pending,
                std::move(options));
        }
        for (const auto& child : node.children) {
            // Depth is passed on unchanged, since an ordinary child is not a nested template. A
            // child that could not be built is left out, and its siblings are still built.
            if (auto built = Build(child, file, depth)) _world.AdoptChild(*go, std::move(built));
        }
        return go;
    }

    // Resolves the references gathered so far against the tree at `root`, or against the
    // scene's root objects when `root` is null.
    void ResolveReferences(GameObject* root, const std::vector<GameObject*>& sceneRoots, const std::string& file) {
        for (const PendingReference& p : _pending) {
            // An empty path means no target on purpose: the reference is cleared without an error.
            if (p.path.empty()) {
                p.ref->Reset();
                continue;
            }
            GameObject* target = nullptr;
            if (root) {
                // Paths are relative to the root and leave out its name: "Body/Head" starts at the
                // root's child "Body".
                target = p.path == "." ? root : FindIn(root, p.path);
            } else {
                // In a scene the first segment names a root: "Runner/Body/Head" gives first
                // "Runner" and searches for "Body/Head" below it. Without a slash, find returns
                // npos, substr takes the whole path, and the root itself is the target.
                const size_t slash = p.path.find('/');
                const std::string first = p.path.substr(0, slash);
                for (GameObject* r : sceneRoots) {
                    if (r->name() != first) continue;
                    target = slash == std::string::npos ? r : FindIn(r, p.path.substr(slash + 1));
                    // Several roots may share a name, so the search goes on until one of them
                    // holds the rest of the path.
                    if (target) break;
                }
            }
            Object* picked = nullptr;
            if (target) {
                // The picker turns the named game object into what the field holds, such as its
                // transform or a component. With no picker registered for the type, picked stays
                // null and the error below reports it.
                if (RefPicker picker = RefTargets::Find(*p.target)) picked = picker(target);
            }
            if (!target) {
                _errors.push_back(file + ": " + p.fieldPath + ": no object at path '" + p.path + "'");
            } else if (!picked) {
                _errors.push_back(file + ": " + p.fieldPath + ": object '" + p.path + "' has no " +
                                  DescribeType(*p.target));
            }
            // Runs after a failure too: a null picked clears the field, so it does not keep an
            // earlier target.
            p.ref->SetObject(picked);
        }
        // The entries point into components of this tree, so none may stay behind for a later
        // call.
        _pending.clear();
    }

private:
    static GameObject* FindIn(GameObject* root, const std::string& path) {
        Transform* t = root->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }

    static std::string DescribeType(const std::type_info& type) {
        std::string name = type.name();
        // Itanium names look like "N6engine9TransformE"; keep the last identifier.
        std::string last, digits;
        size_t i = 0;
        // Reads a decimal length, then takes that many characters as an identifier. In the
        // example, N is skipped, 6 yields "engine", 9 yields "Transform" and E is skipped, so last
        // ends as "Transform". A name without digits leaves last empty and is returned whole.
        while (i < name.size()) {
            if (std::isdigit(static_cast<unsigned char>(name[i]))) {
                size_t len = 0;
                while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])))
                    len = len * 10 + static_cast<size_t>(name[i++] - '0');
                last = name.substr(i, len);
                i += len;
            } else {
                ++i;
            }
        }
        return "component of type " + (last.empty() ? name : last);
    }

    // Applies the node's header; with `onlyOverrides`, just the keys the node wrote itself.
    static void ApplyHeader(GameObject& go, const TemplateNode& node, bool onlyOverrides) {
        // For an object's own header every key applies, defaults included. For a placed template
        // only the written keys do: a node with just "template" and "name" renames the copy and
        // keeps its tag, layer and pose.
        auto wants = [&](unsigned bit) { return !onlyOverrides || (node.overrides & bit); };
        if (wants(TemplateNode::kName)) go.SetName(node.name);
        if (wants(TemplateNode::kTag)) go.SetTag(node.tag);
        if (wants(TemplateNode::kLayer)) go.SetLayer(node.layer);
        if (wants(TemplateNode::kActive)) go.SetActive(node.active);
        Transform& t = go.transform();
        // The pose is written as local values, so it is relative to whatever parent the object
        // gets.
        if (wants(TemplateNode::kPosition)) t.SetLocalPosition(node.position);
        if (wants(TemplateNode::kRotation)) t.SetLocalEulerAngles(node.rotation);
        if (wants(TemplateNode::kScale)) t.SetLocalScale(node.scale);
    }

    std::unique_ptr<GameObject> BuildPlaced(const TemplateNode& node, const std::string& file, int depth) {
        // Stops a template that places itself among its children. Depth starts at 0 and grows by
        // one with each placement, so sixteen levels (0 to 15) are built and the next is refused
        // with an error.
        if (depth >= kMaxNesting) {
            _errors.push_back(file + ": " + Join(node.fieldPath, "template") + ": templates nested deeper than " +
                              std::to_string(kMaxNesting) + " (does '" + node.templatePath + "' place itself?)");
            return nullptr;
        }
        const ObjectTemplate* placed = Resources::Load<ObjectTemplate>(node.templatePath);
        if (!placed) {
            _errors.push_back(file + ": " + Join(node.fieldPath, "template") + ": no object template at '" +
                              node.templatePath + "'");
            return nullptr;
        }
        // The placed template resolves its own references against its own root.
        TemplateBuilder inner(_world, _errors, _checkAssets);
        // Passing the placed template's own file makes errors inside it name that file, not the
        // one that places it.
        auto go = inner.Build(placed->compiled->root, placed->compiled->file, depth + 1);
        inner.ResolveReferences(go.get(), {}, placed->compiled->file);
        // The overrides go on before the outer tree resolves its references, so outer paths must
        // use the name given by the placing node.
        ApplyHeader(*go, node, /*onlyOverrides=*/true);
        return go;
    }

    World& _world;
    // Shared with the builders of nested templates, so their problems end up in the caller's one
    // list.
    std::vector<std::string>& _errors;
    bool _checkAssets;
    // Filled by Build and emptied by ResolveReferences. The entries hold raw pointers to Ref
    // fields inside the built components, so the tree must stay alive between the two calls.
    std::vector<PendingReference> _pending;
};

// ---- public entry points ----------------------------------------------------------------------

static void LogAll(const std::vector<std::string>& errors) {
    for (const auto& e : errors) spdlog::error("{}", e);
}

// `wake` false leaves the tree unawakened: checking content must not run game code (a
// bootstrapper's Awake would boot the whole game inside the checker).
static GameObject* BuildAndPlace(World& world, const CompiledTemplate& compiled, const InstantiateOptions& options,
                                 std::vector<std::string>& errors, bool wake = true) {
    // A build that does not wake is a content check, so the same flag turns on the asset checks.
    TemplateBuilder builder(world, errors, /*checkAssets=*/!wake);
    std::unique_ptr<GameObject> root = builder.Build(compiled.root, compiled.file, 0);
    // Happens when the root node itself places a template that cannot be built; the reason is
    // already in errors.
    if (!root) return nullptr;
    builder.ResolveReferences(root.get(), {}, compiled.file);
    GameObject* go = root.get();
    // The raw pointer was taken first because ownership moves to the world here. An explicit
    // position makes keeping the template's world pose pointless, so it switches that off.
    world.PlaceBuilt(std::move(root), options.parent, options.worldPositionStays && !options.position);
    // These are world values, so they are set once the parent is in place; set earlier, they would
    // not account for the parent's transform.
    if (options.position) go->transform().SetPosition(*options.position);
    if (options.rotation) go->transform().SetRotation(*options.rotation);
    // Waking comes last, so that Awake sees resolved references, the parent and the final pose.
    if (wake) world.FinishConstruction(*go);
    return go;
}

GameObject* Instantiate(const ObjectTemplate& tmpl, const InstantiateOptions& options) {
    std::vector<std::string> errors;
    // Data problems do not make the call fail: they are logged, and the object is still returned.
    // Null comes back only when no root could be built.
    GameObject* go = BuildAndPlace(World::Current(), *tmpl.compiled, options, errors);
    LogAll(errors);
    return go;
}

GameObject* Instantiate(const ObjectTemplate& tmpl, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    InstantiateOptions options;
    options.position = position;
    options.rotation = rotation;
    options.parent = parent;
    return Instantiate(tmpl, options);
}

GameObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent) {
    InstantiateOptions options;
    options.parent = parent;
    // The template's pose is then taken as local to the parent: a position of (0, 1, 0) means one
    // unit up from the parent, not from the world origin.
    options.worldPositionStays = false;
    return Instantiate(tmpl, options);
}

GameObject* Instantiate(const std::string& templatePath, const InstantiateOptions& options) {
    const ObjectTemplate* tmpl = Resources::Load<ObjectTemplate>(templatePath);
    if (!tmpl) {
        spdlog::error("Instantiate: no object template at '{}'", templatePath);
        return nullptr;
    }
    // Here *tmpl selects the overload that takes a template, so building and logging happen in one
    // place.
    return Instantiate(*tmpl, options);
}

static bool BuildCompiledScene(World& world, const CompiledScene& scene, std::vector<std::string>& errors,
                               bool wake = true) {
    // One builder serves all roots, so references from every root gather in a single list and are
    // resolved together.
    TemplateBuilder builder(world, errors, /*checkAssets=*/!wake);
    std::vector<std::unique_ptr<GameObject>> built;
    for (const TemplateNode& node : scene.roots) {
        // A root that fails to build is skipped, and the others still go into the scene.
        if (auto go = builder.Build(node, scene.file, 0)) built.push_back(std::move(go));
    }
    std::vector<GameObject*> roots;
    // The world takes ownership in the placing loop, which leaves the entries of built null; these
    // pointers remain for waking.
    for (auto& go : built) roots.push_back(go.get());
    // Done only after every root is built, so an object may refer to one in a root that comes
    // later in the file.
    builder.ResolveReferences(nullptr, roots, scene.file);
    for (auto& go : built) world.PlaceBuilt(std::move(go), nullptr, true);
    // Wake everything only once the whole scene stands, so Awake can see every object.
    if (wake) {
        for (GameObject* go : roots) world.FinishConstruction(*go);
    }
    // Errors in single objects do not count as failure; they are in the list for the caller to log
    // or return.
    return true;
}

// The prefix must match the one under which RegisterObjectAssetKinds registers scenes.
static std::string ScenePath(const std::string& sceneName) { return "Scenes/" + sceneName; }

bool SceneExists(const std::string& sceneName) { return Resources::Exists(ScenePath(sceneName)); }

bool BuildScene(World& world, const std::string& sceneName) {
    const SceneAsset* scene = Resources::Load<SceneAsset>(ScenePath(sceneName));
    // The only case that reports false: the scene asset could not be loaded.
    if (!scene) return false;
    std::vector<std::string> errors;
    const bool ok = BuildCompiledScene(world, *scene->compiled, errors);
    LogAll(errors);
    return ok;
}

void UseSceneFiles(World& world) {
    // Hands the world two callbacks, one to ask whether a scene exists and one to build it, so the
    // world needs no knowledge of the file format.
    world.SetSceneSource({[](const std::string& name) { return SceneExists(name); },
                          [](World& w, const std::string& name) { return BuildScene(w, name); }});
}

std::unique_ptr<ObjectTemplate> ResourceLoader<ObjectTemplate>::Load(const nlohmann::json& json,
                                                                     const std::string& file,
                                                                     std::vector<std::string>& errors) {
    auto tmpl = std::make_unique<ObjectTemplate>();
    // The result is returned even when errors were added, holding whatever part of the tree could
    // be compiled. It is shared as const, so every instance is built from the same unchanged tree.
    tmpl->compiled = CompileTemplate(json, file, errors);
    return tmpl;
}

std::unique_ptr<SceneAsset> ResourceLoader<SceneAsset>::Load(const nlohmann::json& json, const std::string& file,
                                                             std::vector<std::string>& errors) {
    auto scene = std::make_unique<SceneAsset>();
    scene->compiled = CompileScene(json, file, errors);
    return scene;
}

void ResourceLoader<ObjectTemplate>::Check(const nlohmann::json& json, const std::string& file,
                                           std::vector<std::string>& errors) {
    for (auto& e : CheckTemplate(json, file)) errors.push_back(std::move(e));
}

void ResourceLoader<SceneAsset>::Check(const nlohmann::json& json, const std::string& file,
                                       std::vector<std::string>& errors) {
    for (auto& e : CheckScene(json, file)) errors.push_back(std::move(e));
}

std::vector<std::string> CheckTemplate(const nlohmann::json& json, const std::string& file) {
    std::vector<std::string> errors;
    auto compiled = CompileTemplate(json, file, errors);
    World scratch;
    InstantiateOptions options;
    // Compile errors come first in the list, followed by those from building. The objects belong
    // to the scratch world and go away with it on return, so the returned pointer is not kept.
    BuildAndPlace(scratch, *compiled, options, errors, /*wake=*/false);
    return errors;
}

std::vector<std::string> CheckScene(const nlohmann::json& json, const std::string& file) {
    std::vector<std::string> errors;
    auto compiled = CompileScene(json, file, errors);
    World scratch;
    // As with templates, nothing is woken, so the check reads fields and resolves references
    // without running Awake.
    BuildCompiledScene(scratch, *compiled, errors, /*wake=*/false);
    return errors;
}

void RegisterObjectAssetKinds() {
    AssetCatalog::Register<ObjectTemplate>("Templates/");
    AssetCatalog::Register<SceneAsset>("Scenes/");
}

}  // namespace engine
