/*
 * Binds component types to the names by which the component registry finds them, and asset types
 * to path prefixes in the asset catalog. Both functions consist of registry calls and hold no
 * state of their own, so a further render component or asset kind needs one more line in the
 * matching function.
 */
#include "platform/render/RenderModule.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer3D.h"

namespace engine {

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
    AssetCatalog::Register<Material>("Materials/");
    AssetCatalog::Register<RenderSettings>("Rendering/");
}

}  // namespace engine
