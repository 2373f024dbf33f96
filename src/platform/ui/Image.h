// Image: a tinted sprite (or a plain colour when it has none). Simple stretches the sprite over
// the rect; Sliced keeps the sprite's 9-slice borders at their size (shrinking them when the
// rect is too small); Filled draws only a fraction: Horizontal, Vertical, or Radial360 swept
// from an origin (Bottom, Right, Top, Left) clockwise or not. The sprite is named ("Pill",
// "RoundedRect/32", "Coin", see Sprites) or set at run time as a texture.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<ImageType, const char*> values[] = {
        {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> values[] = {{FillMethod::Horizontal, "Horizontal"},
                                                                    {FillMethod::Vertical, "Vertical"},
                                                                    {FillMethod::Radial360, "Radial360"}};
};

class Image : public Graphic {
public:
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int kOriginBottom = 0, kOriginRight = 1, kOriginTop = 2, kOriginLeft = 3;

    std::string sprite;                       // empty: plain colour
    ImageType imageType = ImageType::Simple;  // "type" names the component in templates
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1.f;  // sliced borders: sprite pixels per canvas unit

    void Fields(FieldVisitor& v) override;
    void Populate(UiDrawContext& context) override;

    // A run-time texture instead of the named sprite (0 returns to the named sprite).
    void SetTexture(TextureId texture, Vector4 border = {0.f, 0.f, 0.f, 0.f});
    // The sprite drawn now (null: plain colour).
    const SpriteInfo* activeSprite();

private:
    void DrawSimple(UiDrawContext& ctx, const UiRect& r, const Color& c, TextureId tex);
    void DrawSliced(UiDrawContext& ctx, const UiRect& r, const Color& c, const SpriteInfo& s);
    void DrawFilled(UiDrawContext& ctx, const UiRect& r, const Color& c, TextureId tex);
    void DrawRadial(UiDrawContext& ctx, const UiRect& r, const Color& c, TextureId tex, float amount);

    std::string _resolvedName;
    const SpriteInfo* _resolved = nullptr;
    SpriteInfo _runtime;
};

}  // namespace engine
