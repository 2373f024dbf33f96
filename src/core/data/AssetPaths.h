// Where the global configuration assets live, by resource path. The static data service loads
// them; demo scenes, tools and tests that need one record read it from the same place.
#pragma once

namespace game {

struct AssetPath {
    static constexpr const char* ScenesData = "Gameplay/_GlobalSettings/Scenes Data";
    static constexpr const char* LevelsStorage = "Gameplay/Level Builder/_LevelsStorage";
    static constexpr const char* MetaSettings = "Gameplay/_GlobalSettings/Meta Settings";
    static constexpr const char* FxSettings = "Gameplay/_GlobalSettings/FxSettings";
    static constexpr const char* SoundsData = "Gameplay/_GlobalSettings/Sounds Data";
    static constexpr const char* EntitiesData = "Gameplay/_GlobalSettings/Entities Data";
    static constexpr const char* LocationStorage = "Gameplay/Runner/Locations/_Location Storage";
    static constexpr const char* HomeData = "Gameplay/HomeBuild/_HomeData";
    static constexpr const char* RelationshipData = "Gameplay/Runner/Relationship Data";
    static constexpr const char* PetsStorage = "Gameplay/Pets/_Pets Storage";
    static constexpr const char* PetsOutfitsStorage = "Gameplay/Pets/Outfits/_PetsOutfitsStorage";
    static constexpr const char* SkinColorsData = "Gameplay/Runner/Customization/Skin Colors Data";
    static constexpr const char* ShopData = "Gameplay/Shop/Shop Data";
    static constexpr const char* OutfitsStorage = "Gameplay/Runner/Outfits/_Outfits Storage";
    static constexpr const char* CustomizersData = "Gameplay/Runner/Customization/Customizers Data";
};

}  // namespace game
