// SpriteRenderer: a textured, tinted rectangle in the world, centred on its object. Flat sprites
// face -Z (towards a camera looking along +Z, like the built-in Quad); billboards turn to face the
// camera. Drawn in the transparent pass with its material (a shared Sprite material by default;
// a Ring material turns it into a ring fill read from "_Arc2").
#pragma once

#include <string>

#include "platform/render/Renderer.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() : Renderer(RendererKind::Sprite) {}

    std::string textureName;  // a built-in texture ("Circle", ...), used when no texture was set by code
    Color color;
    Vector2 size{1.f, 1.f};  // world units before the object's scale
    bool billboard = false;
    Vector2 uvMin{0.f, 0.f};  // top-left of the texture region
    Vector2 uvMax{1.f, 1.f};

    TextureId texture() const;
    void SetTexture(TextureId id) { _texture = id; }

    // The material drawn with: slot 0, else the shared default sprite material.
    const Material& DrawMaterial();
    static const MaterialPtr& DefaultMaterial();

    Bounds localBounds() const override;
    void Fields(FieldVisitor& v) override;

private:
    TextureId _texture = 0;
};

}  // namespace engine
