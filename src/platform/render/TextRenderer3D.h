// TextRenderer3D: a line (or lines) of text in the world, in the object's XY plane facing -Z
// (readable from a camera looking along +Z), or turned to the camera as a billboard. Uses the
// bundled font; drawn in the transparent pass with its material (a shared Sprite one by default).
// With a maxWidth, lines wrap at spaces to fit it, and a word still too wide shrinks the text.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/WorldFont.h"

namespace engine {

enum class WorldTextAlignment { Left, Center, Right };

template <>
struct EnumNames<WorldTextAlignment> {
    static constexpr std::pair<WorldTextAlignment, const char*> values[] = {{WorldTextAlignment::Left, "Left"},
                                                                            {WorldTextAlignment::Center, "Center"},
                                                                            {WorldTextAlignment::Right, "Right"}};
};

class TextRenderer3D final : public Renderer {
public:
    TextRenderer3D() : Renderer(RendererKind::Text) {}

    std::string text;
    std::string textKey;         // set: the text is this key's in the string table, in the current language
    float characterSize = 0.5f;  // line height in world units, before the object's scale
    Color color;
    WorldTextAlignment alignment = WorldTextAlignment::Center;
    bool billboard = false;
    float maxWidth = 0.f;  // world units before the object's scale; 0: lines as written

    // The line height the last layout used: characterSize, or less when a word did not fit.
    float laidCharacterSize();

    // A text set by code replaces the key's (a language change leaves it alone).
    void SetText(std::string value) {
        text = std::move(value);
        textKey.clear();
    }
    // Takes the key's text from the string table when the language changed since last time.
    void ApplyTextKey();

    // Glyphs in the object's local units (x right, y up; the line's middle at y = 0), laid out
    // again only when the text, size or alignment changed.
    const std::vector<GlyphQuad>& LocalGlyphs();
    TextureId atlas() const;

    const Material& DrawMaterial();
    Bounds localBounds() const override;
    void Fields(FieldVisitor& v) override;

private:
    uint64_t _textKeyGeneration = 0;
    std::vector<GlyphQuad> _glyphs;
    std::string _laidText;
    float _laidSize = -1.f;
    float _laidMaxWidth = -1.f;
    float _fittedSize = 0.f;
    WorldTextAlignment _laidAlignment = WorldTextAlignment::Left;
    Bounds _bounds;
};

}  // namespace engine
