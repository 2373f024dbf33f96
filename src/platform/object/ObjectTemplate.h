// Object templates and scene files: JSON trees of game objects with their components.
//
//   { "name": "Runner", "tag": "Player", "layer": 8, "active": true,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "Spinner", "enabled": true, "speed": 90, "target": "Body/Head" } ],
//     "children": [ { "name": "Body", ... }, { "template": "Characters/Hat", "name": "Hat" } ] }
//
// Component fields sit beside "type" and are read through the component's Fields(). A field
// holding a Ref names another object of the same tree by its path from the template root
// ("Body/Head"; "." is the root itself). A node with "template" places another template there,
// with its name, tag, layer, active flag and pose overridden by the node. A scene file is
// { "objects": [ nodes... ] } under "Scenes/<name>"; its references start at a root's name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/object/World.h"

namespace engine {

struct CompiledTemplate;
struct CompiledScene;

class ObjectTemplate {
public:
    static constexpr const char* kAssetKind = "object template";
    std::shared_ptr<const CompiledTemplate> compiled;
};

class SceneAsset {
public:
    static constexpr const char* kAssetKind = "scene";
    std::shared_ptr<const CompiledScene> compiled;
};

// Loading compiles the tree; checking also builds it in a scratch world, so component fields
// and references are checked too.
template <>
struct ResourceLoader<ObjectTemplate> {
    static std::unique_ptr<ObjectTemplate> Load(const nlohmann::json& json, const std::string& file,
                                                std::vector<std::string>& errors);
    static void Check(const nlohmann::json& json, const std::string& file, std::vector<std::string>& errors);
};

template <>
struct ResourceLoader<SceneAsset> {
    static std::unique_ptr<SceneAsset> Load(const nlohmann::json& json, const std::string& file,
                                            std::vector<std::string>& errors);
    static void Check(const nlohmann::json& json, const std::string& file, std::vector<std::string>& errors);
};

using TemplateRef = AssetRef<ObjectTemplate>;

struct InstantiateOptions {
    std::optional<Vector3> position;     // world position; the template's own when absent
    std::optional<Quaternion> rotation;  // world rotation; the template's own when absent
    Transform* parent = nullptr;         // null: root of the active scene
    bool worldPositionStays = true;      // with a parent and no position: keep the template's pose as world pose
};

// Builds a live copy of `tmpl` in the current world. Problems in the data are logged (one line
// each, `file: field: problem`) and skipped; the rest of the tree is still built.
GameObject* Instantiate(const ObjectTemplate& tmpl, const InstantiateOptions& options = {});
GameObject* Instantiate(const ObjectTemplate& tmpl, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent);
// By resource path; null (and an error line) when there is no such template.
GameObject* Instantiate(const std::string& templatePath, const InstantiateOptions& options = {});

// Builds every object of a scene file into the world's active scene. False when the scene
// asset is missing or unreadable.
bool BuildScene(World& world, const std::string& sceneName);
bool SceneExists(const std::string& sceneName);
// Installs BuildScene as the world's scene source.
void UseSceneFiles(World& world);

// Claims "Templates/" for object templates and "Scenes/" for scene files in the asset catalog.
void RegisterObjectAssetKinds();

// Builds into a scratch world and returns every problem, for the asset checker and tests.
std::vector<std::string> CheckTemplate(const nlohmann::json& root, const std::string& file);
std::vector<std::string> CheckScene(const nlohmann::json& root, const std::string& file);

}  // namespace engine
