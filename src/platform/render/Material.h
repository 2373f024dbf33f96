// Material: how a surface is shaded (a shader kind, a colour, a main texture, named float,
// colour and texture properties). Authored as JSON under "Materials/" and shared by every
// renderer that names it (Material::Shared); renderers make their own copies on demand
// (Renderer::material()). Held through MaterialPtr, so a copy lives as long as someone uses it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/assets/Reflection.h"
#include "platform/assets/Resources.h"
#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace engine {

enum class ShaderKind {
    Lit,       // toon: the sun in two soft-edged tones, ambient, a rim light on the silhouette, fog
    Unlit,     // colour x texture, fog
    Sprite,    // unlit, alpha blended, camera-facing or flat quads
    Particle,  // unlit, alpha blended; a soft round dot when there is no texture
    Ring,      // a ring fill: float "_Arc2" is the empty arc in degrees, clockwise from the top
    Water,     // a still pool's surface: the colour deepens to the sky's towards the horizon, and the
               // texture (default "Ripples") drifts over it in two layers, in world space
};

template <>
struct EnumNames<ShaderKind> {
    static constexpr std::pair<ShaderKind, const char*> values[] = {
        {ShaderKind::Lit, "Lit"},           {ShaderKind::Unlit, "Unlit"}, {ShaderKind::Sprite, "Sprite"},
        {ShaderKind::Particle, "Particle"}, {ShaderKind::Ring, "Ring"},   {ShaderKind::Water, "Water"}};
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
public:
    static constexpr const char* kAssetKind = "material";

    Material() = default;
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    Color color;
    // A built-in texture by name ("White", "SoftDisc", "Circle", "Ring", "Checker"), an image of a
    // model file ("Models/Characters/Heroine.glb#Face"), or empty.
    std::string texture;
    Vector2 textureScale{1.f, 1.f};
    Vector2 textureOffset{0.f, 0.f};
    bool transparent = false;  // alpha blended after the opaque pass (always for Sprite, Particle, Ring)
    bool twoSided = false;     // no back-face culling
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;

    void Fields(FieldVisitor& v);

    // The main texture: one set by code, else the built-in named by `texture`, else 0 (white).
    TextureId mainTexture() const;
    void SetMainTexture(TextureId id) { _mainTexture = id; }

    // Named properties; "_Color" and "_MainTex" are the colour and the main texture.
    float GetFloat(const std::string& property, float fallback = 0.f) const;
    void SetFloat(const std::string& property, float value);
    bool HasFloat(const std::string& property) const { return floats.count(property) != 0; }
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& value);
    TextureId GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, TextureId id);

    bool isTransparent() const {
        return transparent || shader == ShaderKind::Sprite || shader == ShaderKind::Particle ||
               shader == ShaderKind::Ring;
    }

    // The shared material of the asset at `path` ("Materials/Skin"): one object per path, so a
    // change through it shows on every renderer that shares it. Null (logged) when it cannot load.
    static MaterialPtr Shared(const std::string& path);
    // A fresh copy of `source` (name + " (Instance)").
    static MaterialPtr Instantiate(const Material& source);
    // The white Lit material drawn when a renderer has none.
    static const MaterialPtr& Default();

private:
    TextureId _mainTexture = 0;
    // The image of a model file named by `texture`, and the name it was looked up for.
    mutable TextureId _modelTexture = 0;
    mutable std::string _modelTextureName;
    std::map<std::string, TextureId> _textures;
};

// Textures drawn by code, by name, made on first use: "White", "SoftDisc" (radial fade),
// "Circle" (anti-aliased disc), "Ring", "Checker", and the tiling ground and surface patterns of
// ProceduralTextures ("Meadow", "Road", "Ripples", ...). 0 for unknown names.
class BuiltinTextures {
public:
    static TextureId Get(const std::string& name);
    static bool Knows(const std::string& name);
    // Every known name, comma separated (for messages).
    static std::string NameList();
};

// A material file is a record, and its texture must be one of the built-in names or an image a
// model holds: a misspelt one would otherwise draw plain white without a word until the game runs.
template <>
struct ResourceLoader<Material> {
    static std::unique_ptr<Material> Load(const nlohmann::json& json, const std::string& file,
                                          std::vector<std::string>& errors);
};

}  // namespace engine
