// The core enumerations that levels, scenes, sounds and effects are described with. Their
// integer values are part of the saved and authored data and never change.
#pragma once

#include "core/data/EnumNames.h"

namespace game {

// The numeric order carries meaning: LevelMetaData::IsRunnerLevel tests for values below 3, so
// Regular, PetGrow and PetCustomize pass while HomeBuild (3) and None (4) do not. A type numbered
// 5 would also fall outside that group. None is the default of SceneData::autoTransitionTo,
// whereas LevelsStorage::GetLevelType and ScenesData::AutoTransitionTo fall back to Regular when
// they find nothing.
enum class LevelType { Regular = 0, PetGrow = 1, PetCustomize = 2, HomeBuild = 3, None = 4 };
enum class GoalType { Outfit = 0, Theme = 1 };
// Splits Regular levels in two: Double makes LevelMetaData::IsOpponentLevel true, Single makes
// IsFreeChoiceLevel true. For the other level types both tests are false whatever the track.
enum class LevelTrackType { Double = 0, Single = 1 };
// Double is 1 here but 0 in LevelTrackType, so a raw integer must not be carried from one
// enumeration to the other.
enum class SpawnType { Unset = 0, Double = 1, Left = 2, Right = 3 };
enum class BuyState { Free = 0, Buy = 1, Reward = 2 };
// Unlike the other enumerations in this header, this one has no name table below; it would need
// one before configuration assets could write it by name.
enum class LoseCause { Rating = 0, Die = 1 };

// Related ids are not contiguous: the GateScale ids are 5 to 9 plus GateScaleEgg at 39, and the
// cloth ids are 13 to 21 plus ThreeDClothFaceAccessory at 42. Test for a group with the sets in
// ObjectsPool, not with a numeric range. A new id takes an unused number such as 47, an entry in
// the name table below, and a place in each ObjectsPool set whose treatment it needs.
enum class ObjectID {
    Unset = 0, GateColor = 1, GateAddHead = 2, GateAddTorsoMan = 3, GateAddTorsoWoman = 4, GateScaleArms = 5,
    GateScaleHands = 6, GateScaleHead = 7, GateScaleLegs = 8, GateScaleNeck = 9, GateScissors = 10, GateWash = 11,
    GateCloth = 12, ThreeDClothHair = 13, ThreeDClothCostume = 14, ThreeDClothTop = 15, ThreeDClothBottom = 16,
    ThreeDClothShoes = 17, ThreeDClothUnderwear = 18, ThreeDClothBackAccessory = 19, ThreeDClothHeadAccessory = 20,
    ThreeDClothNecklace = 21, Conveyor = 22, ObstacleBomb = 23, ObstacleDirtZombie = 24,
    ObstacleHammerHorizontal = 25, ObstacleHammerVertical = 26, ObstaclePoop = 27, ObstacleSawArms = 28,
    ObstacleSawLegs = 29, ObstacleSkunk = 30, TrickZoneWall = 31, TrickZoneJump = 32, TrickZoneSlide = 33,
    Money = 34, BonusRoad = 35, PositionersStraight = 36, PositionersCurbe = 37, MakeupMirror = 38,
    GateScaleEgg = 39, ThreeDScissors = 40, ThreeDEgg = 41, ThreeDClothFaceAccessory = 42,
    TrickZoneSwimmingPool = 43, PositionersSnakeMove = 44, GateMoney = 45, GateUpgradeOutfit = 46,
};

// SoundsData::GetSound searches its list for a matching id, so the order of the authored sounds
// need not follow these numbers. An id without an entry yields null.
enum class SoundID {
    None = 0, Click = 1, Achieve = 2, Whoosh = 3, Collect = 4, Win = 5, RunnerBGM = 6, MoneyGot = 7, Explode = 8,
    RateStep = 9, Lose = 10, HomeBGM = 11, WalkStep = 12, RouletteTick = 13, CuteAchieve = 14, CoinsCollect = 15,
    Dog = 16, CuteMonster = 17, Ferret = 18, Reindeer = 19, Turtle = 20, Ascending = 21, WaterSplash = 22, Swim = 23,
};

// The value is a direct index into FxSettings::fxDatas, so the authored list must keep this order:
// GateExplosion (9) reads fxDatas[9]. All effects are reachable only with 20 entries; with 10
// entries, GateExplosion still resolves but PoolStart (10) gives null. Add new effects at the end,
// since an insertion would shift the entries behind it.
enum class FxEnum {
    None = 0, BombExplosion = 1, Stink = 2, Dirt = 3, FairyAttack = 4, MoneyCollect = 5, EggCollect = 6,
    GateCollect = 7, Item3dCollect = 8, GateExplosion = 9, PoolStart = 10, Swim = 11, SmileEmoji = 12,
    FinishConfetti = 13, SummerUpgrade = 14, VampireUpgrade = 15, MedusaUpgrade = 16, OfficeUpgrade = 17,
    CocktailUpgrade = 18, TurtleSwim = 19,
};

// Tag and layer names the runner tests contacts with.
struct TagsAndLayers {
    static constexpr const char* PlayerTag = "Player";
    static constexpr const char* OpponentTag = "Opponent";
    static constexpr const char* BodyTag = "Body";
    static constexpr const char* CustomizerTag = "Customizer";
    static constexpr const char* ObstacleTag = "Obstacle";
    static constexpr const char* TrickZoneTag = "TrickZone";
    static constexpr const char* MoneyTag = "Money";
    static constexpr const char* BonusRoadTag = "BonusRoad";
    static constexpr const char* MakeupMirrorTag = "MakeupMirror";
    static constexpr const char* PositionerTag = "Positioner";
    static constexpr const char* HomePlacementTag = "HomePlacement";
    static constexpr const char* HomeFillItemTag = "HomeFillItem";
    static constexpr const char* OutfitUpgraderTag = "OutfitUpgrader";
    // Layer names start here. PlayerLayer and OpponentLayer have the same text as PlayerTag and
    // OpponentTag but are separate constants, so changing a tag leaves the layer untouched.
    static constexpr const char* UILayer = "UI";
    static constexpr const char* PlayerLayer = "Player";
    static constexpr const char* OpponentLayer = "Opponent";
    static constexpr const char* PlayerRoadLayer = "PlayerRoad";
    static constexpr const char* OpponentRoadLayer = "OpponentRoad";
};

}  // namespace game

// These tables stand outside namespace game because each one specialises engine::EnumNames, which
// must be done from a namespace enclosing engine. They sit next to the enumerations so that the
// specialisation is seen before any code uses it. GAME_ENUM_VALUE(Regular) becomes the pair of
// V::Regular and "Regular", so the text is the enumerator's exact spelling, and renaming an
// enumerator also changes the name that assets have to use.
GAME_ENUM_NAMES(game::LevelType, GAME_ENUM_VALUE(Regular), GAME_ENUM_VALUE(PetGrow), GAME_ENUM_VALUE(PetCustomize),
                GAME_ENUM_VALUE(HomeBuild), GAME_ENUM_VALUE(None));
GAME_ENUM_NAMES(game::GoalType, GAME_ENUM_VALUE(Outfit), GAME_ENUM_VALUE(Theme));
GAME_ENUM_NAMES(game::LevelTrackType, GAME_ENUM_VALUE(Double), GAME_ENUM_VALUE(Single));
// V is an alias inside each specialisation, so a bare name resolves to the right enumeration:
// Double gives 1 here and 0 in the LevelTrackType table.
GAME_ENUM_NAMES(game::SpawnType, GAME_ENUM_VALUE(Unset), GAME_ENUM_VALUE(Double), GAME_ENUM_VALUE(Left),
                GAME_ENUM_VALUE(Right));
GAME_ENUM_NAMES(game::BuyState, GAME_ENUM_VALUE(Free), GAME_ENUM_VALUE(Buy), GAME_ENUM_VALUE(Reward));
// Each entry pairs a value with its own name, so the order here is free. The compiler does not
// check completeness: an ObjectID left out still builds, but has no name in the table.
GAME_ENUM_NAMES(game::ObjectID, GAME_ENUM_VALUE(Unset), GAME_ENUM_VALUE(GateColor), GAME_ENUM_VALUE(GateAddHead),
                GAME_ENUM_VALUE(GateAddTorsoMan), GAME_ENUM_VALUE(GateAddTorsoWoman), GAME_ENUM_VALUE(GateScaleArms),
                GAME_ENUM_VALUE(GateScaleHands), GAME_ENUM_VALUE(GateScaleHead), GAME_ENUM_VALUE(GateScaleLegs),
                GAME_ENUM_VALUE(GateScaleNeck), GAME_ENUM_VALUE(GateScissors), GAME_ENUM_VALUE(GateWash),
                GAME_ENUM_VALUE(GateCloth), GAME_ENUM_VALUE(ThreeDClothHair), GAME_ENUM_VALUE(ThreeDClothCostume),
                GAME_ENUM_VALUE(ThreeDClothTop), GAME_ENUM_VALUE(ThreeDClothBottom), GAME_ENUM_VALUE(ThreeDClothShoes),
                GAME_ENUM_VALUE(ThreeDClothUnderwear), GAME_ENUM_VALUE(ThreeDClothBackAccessory),
                GAME_ENUM_VALUE(ThreeDClothHeadAccessory), GAME_ENUM_VALUE(ThreeDClothNecklace),
                GAME_ENUM_VALUE(Conveyor), GAME_ENUM_VALUE(ObstacleBomb), GAME_ENUM_VALUE(ObstacleDirtZombie),
                GAME_ENUM_VALUE(ObstacleHammerHorizontal), GAME_ENUM_VALUE(ObstacleHammerVertical),
                GAME_ENUM_VALUE(ObstaclePoop), GAME_ENUM_VALUE(ObstacleSawArms), GAME_ENUM_VALUE(ObstacleSawLegs),
                GAME_ENUM_VALUE(ObstacleSkunk), GAME_ENUM_VALUE(TrickZoneWall), GAME_ENUM_VALUE(TrickZoneJump),
                GAME_ENUM_VALUE(TrickZoneSlide), GAME_ENUM_VALUE(Money), GAME_ENUM_VALUE(BonusRoad),
                GAME_ENUM_VALUE(PositionersStraight), GAME_ENUM_VALUE(PositionersCurbe), GAME_ENUM_VALUE(MakeupMirror),
                GAME_ENUM_VALUE(GateScaleEgg), GAME_ENUM_VALUE(ThreeDScissors), GAME_ENUM_VALUE(ThreeDEgg),
                GAME_ENUM_VALUE(ThreeDClothFaceAccessory), GAME_ENUM_VALUE(TrickZoneSwimmingPool),
                GAME_ENUM_VALUE(PositionersSnakeMove), GAME_ENUM_VALUE(GateMoney), GAME_ENUM_VALUE(GateUpgradeOutfit));
GAME_ENUM_NAMES(game::SoundID, GAME_ENUM_VALUE(None), GAME_ENUM_VALUE(Click), GAME_ENUM_VALUE(Achieve),
                GAME_ENUM_VALUE(Whoosh), GAME_ENUM_VALUE(Collect), GAME_ENUM_VALUE(Win), GAME_ENUM_VALUE(RunnerBGM),
                GAME_ENUM_VALUE(MoneyGot), GAME_ENUM_VALUE(Explode), GAME_ENUM_VALUE(RateStep), GAME_ENUM_VALUE(Lose),
                GAME_ENUM_VALUE(HomeBGM), GAME_ENUM_VALUE(WalkStep), GAME_ENUM_VALUE(RouletteTick),
                GAME_ENUM_VALUE(CuteAchieve), GAME_ENUM_VALUE(CoinsCollect), GAME_ENUM_VALUE(Dog),
                GAME_ENUM_VALUE(CuteMonster), GAME_ENUM_VALUE(Ferret), GAME_ENUM_VALUE(Reindeer),
                GAME_ENUM_VALUE(Turtle), GAME_ENUM_VALUE(Ascending), GAME_ENUM_VALUE(WaterSplash), GAME_ENUM_VALUE(Swim));
// Swim appears in this table as 11 and in the SoundID table as 23; the two share only their
// spelling.
GAME_ENUM_NAMES(game::FxEnum, GAME_ENUM_VALUE(None), GAME_ENUM_VALUE(BombExplosion), GAME_ENUM_VALUE(Stink),
                GAME_ENUM_VALUE(Dirt), GAME_ENUM_VALUE(FairyAttack), GAME_ENUM_VALUE(MoneyCollect),
                GAME_ENUM_VALUE(EggCollect), GAME_ENUM_VALUE(GateCollect), GAME_ENUM_VALUE(Item3dCollect),
                GAME_ENUM_VALUE(GateExplosion), GAME_ENUM_VALUE(PoolStart), GAME_ENUM_VALUE(Swim),
                GAME_ENUM_VALUE(SmileEmoji), GAME_ENUM_VALUE(FinishConfetti), GAME_ENUM_VALUE(SummerUpgrade),
                GAME_ENUM_VALUE(VampireUpgrade), GAME_ENUM_VALUE(MedusaUpgrade), GAME_ENUM_VALUE(OfficeUpgrade),
                GAME_ENUM_VALUE(CocktailUpgrade), GAME_ENUM_VALUE(TurtleSwim));
