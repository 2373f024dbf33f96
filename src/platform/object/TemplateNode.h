// The compiled form of templates and scenes: node headers parsed and checked once at load,
// component entries with their field JSON kept for reflection at each instantiation.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/JsonReader.h"
#include "platform/assets/Reflection.h"

namespace engine {

struct TemplateNode {
    enum Override : unsigned {
        kName = 1,
        kTag = 2,
        kLayer = 4,
        kActive = 8,
        kPosition = 16,
        kRotation = 32,
        kScale = 64,
    };
    struct ComponentEntry {
        std::string type;
        bool enabled = true;
        nlohmann::json fields;  // the whole entry; "type" and "enabled" are skipped when reading
        std::string fieldPath;  // "children[0].components[1]", for messages
    };

    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position{0.f};
    Vector3 rotation{0.f};  // Euler degrees
    Vector3 scale{1.f};
    std::string templatePath;  // a placed template, when not empty
    unsigned overrides = 0;    // which header keys the JSON wrote
    std::vector<ComponentEntry> components;
    std::vector<TemplateNode> children;
    std::string fieldPath;

    void Fields(FieldVisitor& v);
};

struct CompiledTemplate {
    std::string file;
    TemplateNode root;
};

struct CompiledScene {
    std::string file;
    std::vector<TemplateNode> roots;
};

std::unique_ptr<CompiledTemplate> CompileTemplate(const nlohmann::json& json, const std::string& file,
                                                  std::vector<std::string>& errors);
std::unique_ptr<CompiledScene> CompileScene(const nlohmann::json& json, const std::string& file,
                                            std::vector<std::string>& errors);

}  // namespace engine
