// What the finish rating reads of the world: a runner's look (implemented by EntityBuilder) and
// the growth of the egg on pet-growing levels (implemented by the heroine's pet controller).
// Both are held as weak handles by the rating, so an implementer must be a component.
#pragma once

#include "core/data/AppearanceTypes.h"

namespace game {

// The rating's questions about one runner's look.
class IRatedLook {
public:
    virtual ~IRatedLook() = default;
    // She wears a cloth of `category` that belongs to outfit `type`.
    virtual bool CheckCloth(ClothCategory category, OutfitType type) const = 0;
    virtual bool CheckColor(SkinColorType colorType) const = 0;
    // The part has its normal scale and position (the torso: it is present).
    virtual bool CheckBodyPart(BodyPart part) const = 0;
    // The rewarded outfit upgrade was taken on this level.
    virtual bool WasOutfitUpgraded() const = 0;
};

// The egg carried on a pet-growing level.
class IEggGrowth {
public:
    virtual ~IEggGrowth() = default;
    // (egg's local scale x - 1) / (largest growth - 1): 0 for an ungrown egg, 1 when fully grown.
    virtual float EggGrowthResult() const = 0;
};

}  // namespace game
