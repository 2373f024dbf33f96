/*
 * Hands the renderer's component types and asset folders to two registries; the one logic of its
 * own is a material check that follows a texture reference into a model file.
 */
#include "platform/render/RenderModule.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetErrors.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/GltfModel.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer3D.h"

namespace engine {

// The strings are what templates and scenes refer to, so changing one breaks content that uses the
// old name.
void RegisterRenderComponents() {
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<TextRenderer3D>("TextRenderer3D");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<RenderEnvironment>("RenderEnvironment");
}

void RegisterRenderAssetKinds() {
    // A material's texture may be an image of a model file: that file must hold it.
    AssetCatalog::Register("Materials/", Material::kAssetKind, [](const std::string& path) {
        std::vector<std::string> errors = Resources::Validate<Material>(path);
        nlohmann::json json;
        std::vector<std::string> ignored;
        // Messages from this second read are dropped. The type tests come first because
        // get<std::string>() throws on a value that is not a string.
        if (Resources::ReadJson(path, json, ignored) && json.is_object() && json.contains("texture") &&
            json["texture"].is_string()) {
            const std::string texture = json["texture"].get<std::string>();
            std::vector<std::string> problems;
            // "tree.glb#0" reaches CheckPart, while "wood.png" stops at the find. Problems count
            // only when CheckPart returns false, and each is reported against the material's file,
            // not the model's.
            if (texture.find(".glb#") != std::string::npos && !GltfModel::CheckPart(texture, "texture", problems)) {
                for (const std::string& p : problems)
                    errors.push_back(ErrorLine(Resources::FileLabel(path), "texture", p));
            }
        }
        return errors;
    });
    AssetCatalog::Register<RenderSettings>("Rendering/");
}

}  // namespace engine
