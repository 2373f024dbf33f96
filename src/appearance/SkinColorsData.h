// SkinColorsData: the skin colour of each skin type and the tint of its gate icon.
#pragma once

#include <vector>

#include "core/data/AppearanceTypes.h"
#include "platform/math/Math.h"

namespace game {

struct SkinColor {
    SkinColorType type = SkinColorType::Unset;
    engine::Color color;
    engine::Color iconColor;
    void Fields(engine::FieldVisitor& v) {
        v.Field("type", type);
        v.Field("color", color);
        v.Field("iconColor", iconColor);
    }
};

struct SkinColorsData {
    static constexpr const char* kAssetKind = "skin colours";
    std::vector<SkinColor> skinColors;
    void Fields(engine::FieldVisitor& v) { v.Field("skinColors", skinColors); }

    // (0, 0, 0, 0) when no entry has that type.
    engine::Color GetColor(SkinColorType type) const {
        for (const SkinColor& c : skinColors) {
            if (c.type == type) return c.color;
        }
        return {0, 0, 0, 0};
    }
    engine::Color GetIconColor(SkinColorType type) const {
        for (const SkinColor& c : skinColors) {
            if (c.type == type) return c.iconColor;
        }
        return {0, 0, 0, 0};
    }
};

}  // namespace game
