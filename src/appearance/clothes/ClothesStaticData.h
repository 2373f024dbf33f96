// ClothesStaticData: the fixed rules of the wardrobe. Which worn categories a new cloth takes
// off (and whose default pieces it hides), which outfits wear a tail instead of legs, and which
// outfits' shoes cover the bare feet. Read by the cloth provider and its tests.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>

#include "core/data/AppearanceTypes.h"

namespace game::ClothesStaticData {

// The categories whose worn clothes `category` removes, in table order; empty for Unset.
inline std::span<const ClothCategory> ReplaceableClothes(ClothCategory category) {
    using C = ClothCategory;
    static constexpr C kUnderwear[] = {C::Underwear};
    static constexpr C kCostume[] = {C::Costume, C::Top, C::Bottom};
    static constexpr C kTop[] = {C::Top, C::Costume};
    static constexpr C kBottom[] = {C::Bottom, C::Costume};
    static constexpr C kShoes[] = {C::Shoes};
    static constexpr C kHair[] = {C::Hair};
    static constexpr C kHeadAccessory[] = {C::HeadAccessory};
    static constexpr C kBackAccessory[] = {C::BackAccessory};
    static constexpr C kNecklace[] = {C::Necklace};
    static constexpr C kFaceAccessory[] = {C::FaceAccessory};
    switch (category) {
        case C::Underwear: return kUnderwear;
        case C::Costume: return kCostume;
        case C::Top: return kTop;
        case C::Bottom: return kBottom;
        case C::Shoes: return kShoes;
        case C::Hair: return kHair;
        case C::HeadAccessory: return kHeadAccessory;
        case C::BackAccessory: return kBackAccessory;
        case C::Necklace: return kNecklace;
        case C::FaceAccessory: return kFaceAccessory;
        case C::Unset: break;
    }
    return {};
}

// True when wearing `worn` covers `category` (the same one, or one that `worn` replaces).
inline bool Covers(ClothCategory worn, ClothCategory category) {
    if (worn == category) return true;
    const auto row = ReplaceableClothes(worn);
    return std::find(row.begin(), row.end(), category) != row.end();
}

// Outfits whose bottom replaces the legs (a fish or snake tail).
inline bool IsTailSkin(OutfitType type) {
    return type == OutfitType::Ariel || type == OutfitType::Jin || type == OutfitType::Medusa;
}

// Outfits whose shoes hide the bare feet.
inline bool IsWithoutFootSkin(OutfitType type) {
    for (OutfitType t : {OutfitType::Nun, OutfitType::Summer, OutfitType::Vampire, OutfitType::Manager,
                         OutfitType::Sporty, OutfitType::HQuinn, OutfitType::CuteVampire, OutfitType::ManagerColour}) {
        if (t == type) return true;
    }
    return false;
}

}  // namespace game::ClothesStaticData
