// Enumerations of the meta game: shop categories, home items and their categories, and the
// relationship ladder. Their integer values are stored in saves and never change.
#pragma once

#include "core/data/EnumNames.h"

namespace game {

// There is no empty value: zero is DanceAnimation, so a zeroed ShopCategory already names a real
// category.
enum class ShopCategory { DanceAnimation = 0, Ken = 1 };
enum class HomeItemCategory { None = 0, Filling = 1, Wall = 2, Floor = 3 };
// The numbers have gaps: 9, 10, 12, 13, 15 and 16 belong to no item. Do not loop over the range or
// use an id as a position in a packed list; SmallBed, for instance, is the tenth enumerator but
// has the value 11. A new item takes 43.
enum class HomeItemID {
    None = 0, Money = 1, WallPink = 2, FloorBrown = 3, Piano = 4, PianoCarpet = 5, RedTable = 6, KitchenTable = 7,
    SimpleTV = 8, SmallBed = 11, SimpleCloset = 14, SucculentPlant = 17, AloePlant = 18, CactusPlant = 19, Lamp = 20,
    Sofa = 21, Armchair = 22, FloorBeige = 23, PCDesk = 24, PinkChair = 25, RoundCarpet = 26, PCChair = 27,
    Window = 28, SimpleChair = 29, Billiard = 30, VendingMachine = 31, Tredmill = 32, YogaCarpet = 33,
    GymWeights = 34, MakeupMirror = 35, DecorativeLampRV = 36, FruitBucket = 37, PlantsShelf = 38,
    WallMirrorRV = 39, FireplaceRV = 40, Cupboard = 41, BeanBag = 42,
};
// None is the highest value, not zero. A zeroed variable therefore means Friends, and a check such
// as "at least BestFriends" also lets None through unless it is ruled out first.
enum class RelationshipType {
    Friends = 0, GoodFriends = 1, BestFriends = 2, RomanticallyInterested = 3, BoyfriendAndGirlfriend = 4,
    JoyfulDating = 5, None = 6,
};

}  // namespace game

GAME_ENUM_NAMES(game::ShopCategory, GAME_ENUM_VALUE(DanceAnimation), GAME_ENUM_VALUE(Ken));
GAME_ENUM_NAMES(game::HomeItemCategory, GAME_ENUM_VALUE(None), GAME_ENUM_VALUE(Filling), GAME_ENUM_VALUE(Wall),
                GAME_ENUM_VALUE(Floor));
// Entries pair each name with its value, so the gaps in the numbering need no filler here. The
// spelling is what assets write, "Tredmill" included; correcting it would break assets that use
// the name.
GAME_ENUM_NAMES(game::HomeItemID, GAME_ENUM_VALUE(None), GAME_ENUM_VALUE(Money), GAME_ENUM_VALUE(WallPink),
                GAME_ENUM_VALUE(FloorBrown), GAME_ENUM_VALUE(Piano), GAME_ENUM_VALUE(PianoCarpet),
                GAME_ENUM_VALUE(RedTable), GAME_ENUM_VALUE(KitchenTable), GAME_ENUM_VALUE(SimpleTV),
                GAME_ENUM_VALUE(SmallBed), GAME_ENUM_VALUE(SimpleCloset), GAME_ENUM_VALUE(SucculentPlant),
                GAME_ENUM_VALUE(AloePlant), GAME_ENUM_VALUE(CactusPlant), GAME_ENUM_VALUE(Lamp), GAME_ENUM_VALUE(Sofa),
                GAME_ENUM_VALUE(Armchair), GAME_ENUM_VALUE(FloorBeige), GAME_ENUM_VALUE(PCDesk),
                GAME_ENUM_VALUE(PinkChair), GAME_ENUM_VALUE(RoundCarpet), GAME_ENUM_VALUE(PCChair),
                GAME_ENUM_VALUE(Window), GAME_ENUM_VALUE(SimpleChair), GAME_ENUM_VALUE(Billiard),
                GAME_ENUM_VALUE(VendingMachine), GAME_ENUM_VALUE(Tredmill), GAME_ENUM_VALUE(YogaCarpet),
                GAME_ENUM_VALUE(GymWeights), GAME_ENUM_VALUE(MakeupMirror), GAME_ENUM_VALUE(DecorativeLampRV),
                GAME_ENUM_VALUE(FruitBucket), GAME_ENUM_VALUE(PlantsShelf), GAME_ENUM_VALUE(WallMirrorRV),
                GAME_ENUM_VALUE(FireplaceRV), GAME_ENUM_VALUE(Cupboard), GAME_ENUM_VALUE(BeanBag));
// None comes last here as in the enum, but the order of entries does not matter to the pairs,
// since each carries its own value.
GAME_ENUM_NAMES(game::RelationshipType, GAME_ENUM_VALUE(Friends), GAME_ENUM_VALUE(GoodFriends),
                GAME_ENUM_VALUE(BestFriends), GAME_ENUM_VALUE(RomanticallyInterested),
                GAME_ENUM_VALUE(BoyfriendAndGirlfriend), GAME_ENUM_VALUE(JoyfulDating), GAME_ENUM_VALUE(None));
