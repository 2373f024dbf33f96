// Registration of the renderer with the engine: component types by name for templates and
// scenes, and the content folders it owns in the asset catalog ("Materials/", "Rendering/").
#pragma once

namespace engine {

// Registers "MeshRenderer", "SkinnedMeshRenderer", "SpriteRenderer", "TextRenderer3D",
// "ParticleSystem", "Light", "Camera" and "RenderEnvironment"; safe to call more than once.
void RegisterRenderComponents();
// Claims "Materials/" (materials) and "Rendering/" (render settings) in the asset catalog.
void RegisterRenderAssetKinds();

}  // namespace engine
