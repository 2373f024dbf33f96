// TextPreset: a theme's lettering on its goal card (Gameplay/Runner/Text Presets/), the colour
// and weight of the card's theme name, title and description. A theme without one keeps the
// card's own lettering (light on a dark theme colour, so it stays readable).
#pragma once

#include "platform/assets/Reflection.h"
#include "platform/math/Math.h"

namespace game {

struct TextPreset {
    static constexpr const char* kAssetKind = "text preset";
    static constexpr const char* Folder = "Gameplay/Runner/Text Presets/";

    engine::Color color{1.f, 1.f, 1.f, 1.f};  // the alpha of each label is kept
    bool bold = true;

    void Fields(engine::FieldVisitor& v) {
        v.Field("color", color);
        v.Field("bold", bold);
    }
};

}  // namespace game
