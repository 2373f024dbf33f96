/*
 * Chooses the texture and material a world sprite is drawn with. A texture id set by code wins
 * over the built-in name, and a filled slot 0 wins over the shared default material.
 */
#include "platform/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Fields(FieldVisitor& v) {
    v.Field("texture", textureName);
    v.Field("color", color);
    v.Field("size", size);
    v.Field("billboard", billboard);
    v.Field("uvMin", uvMin);
    v.Field("uvMax", uvMax);
    Renderer::Fields(v);
}

TextureId SpriteRenderer::texture() const {
    if (_texture != 0) return _texture;
    return textureName.empty() ? 0 : BuiltinTextures::Get(textureName);
}

const MaterialPtr& SpriteRenderer::DefaultMaterial() {
    // Built on the first call and shared by sprites and texts without a material, so changing it
    // affects them all.
    static const MaterialPtr material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Default Sprite";
        m->shader = ShaderKind::Sprite;
        return m;
    }();
    return material;
}

const Material& SpriteRenderer::DrawMaterial() {
    const auto& slots = sharedMaterials();
    if (!slots.empty() && slots[0]) return *slots[0];
    return *DefaultMaterial();
}

// Extents are half sizes: a 2 x 1 sprite gives (1, 0.5), with a thin depth.
Bounds SpriteRenderer::localBounds() const { return {Vector3(0.f), Vector3(size.x * 0.5f, size.y * 0.5f, 0.01f)}; }

}  // namespace engine
