// Enumerations of the heroine's looks: gate actions, body parts, skin colours, aspects,
// cloth categories, outfit themes and pets. Their integer values are stored in saves and
// authored data and never change.
#pragma once

#include "core/data/EnumNames.h"

namespace game {

// SpawnObject starts with Add, not with Unset, so an authored object whose record leaves the
// action out is an adding one.
enum class ActionType { Unset = 0, Color = 1, Add = 2, Multiply = 3, Change = 4, PartAdd = 5, Remove = 6 };
// BodySetupData lists values of this enumeration as the parts a heroine starts without.
enum class BodyPart { Unset = 0, Skin = 1, Head = 2, Legs = 3, Arms = 4, Torso = 5, Neck = 6, Hands = 7 };
// There is no Unset here: a zero or value-initialised SexType already means Woman, so zero cannot
// be used to detect a missing choice.
enum class SexType { Woman = 0, Man = 1 };
// The numbers do not form a scale from light to dark: Default is 1, Dark is 3 and Light is 8.
// Compare these values for equality only, and give a new colour the next free number, 17.
enum class SkinColorType {
    Unset = 0, Default = 1, Middle = 2, Dark = 3, Green = 4, Gray = 5, Right = 6, Wrong = 7, Light = 8,
    TrueGreen = 9, TrueBlue = 10, TruePink = 11, TrueBlack = 12, TrueYellow = 13, TrueOrange = 14, TrueRed = 15,
    TruePurple = 16,
};
enum class AspectType { Unset = 0, Clean = 1, Dirt = 2, Stink = 3, Scent = 4 };
// The numbers run from 0 to 10 without a gap, so a new category takes 11; putting one in the
// middle would shift the meaning of stored values.
enum class ClothCategory {
    Unset = 0, Underwear = 1, Costume = 2, Top = 3, Bottom = 4, Shoes = 5, Hair = 6, HeadAccessory = 7,
    BackAccessory = 8, Necklace = 9, FaceAccessory = 10,
};
// LevelMetaData uses Unset for a goal or alternative outfit that the level does not name.
enum class OutfitType {
    Unset = 0, Barbie = 1, Angel = 2, Ariel = 3, Batwoman = 4, HQuinn = 5, Jasmin = 6, Jin = 7, Medusa = 8, Nun = 9,
    Summer = 10, Vampire = 11, Wednesday = 12, Winter = 13, Cocktail = 14, Office = 15, Manager = 16, Sporty = 17,
    PinkHero = 18, ManagerColour = 19, CuteVampire = 20,
};
// Unset is also what LevelMetaData holds for a level that names no pet.
enum class PetID { Unset = 0, Dragon = 1, Turtle = 2, Wolf = 3, Dinosaur = 4, Reindeer = 5, Dog = 6, Ferret = 7 };

}  // namespace game

// The table stands outside namespace game because it specialises a template of namespace engine,
// which is why the type is written with its full name. Each entry pairs a value with its own
// spelling: GAME_ENUM_VALUE(Color) becomes the pair of V::Color and "Color". Renaming an
// enumerator therefore also changes the text that assets must use.
GAME_ENUM_NAMES(game::ActionType, GAME_ENUM_VALUE(Unset), GAME_ENUM_VALUE(Color), GAME_ENUM_VALUE(Add),
                GAME_ENUM_VALUE(Multiply), GAME_ENUM_VALUE(Change), GAME_ENUM_VALUE(PartAdd), GAME_ENUM_VALUE(Remove));
GAME_ENUM_NAMES(game::BodyPart, GAME_ENUM_VALUE(Unset), GAME_ENUM_VALUE(Skin), GAME_ENUM_VALUE(Head),
                GAME_ENUM_VALUE(Legs), GAME_ENUM_VALUE(Arms), GAME_ENUM_VALUE(Torso), GAME_ENUM_VALUE(Neck),
                GAME_ENUM_VALUE(Hands));
GAME_ENUM_NAMES(game::SexType, GAME_ENUM_VALUE(Woman), GAME_ENUM_VALUE(Man));
// The table is kept by hand beside the enum. An enumerator added above but not here still
// compiles, yet it has no name in the table.
GAME_ENUM_NAMES(game::SkinColorType, GAME_ENUM_VALUE(Unset), GAME_ENUM_VALUE(Default), GAME_ENUM_VALUE(Middle),
                GAME_ENUM_VALUE(Dark), GAME_ENUM_VALUE(Green), GAME_ENUM_VALUE(Gray), GAME_ENUM_VALUE(Right),
                GAME_ENUM_VALUE(Wrong), GAME_ENUM_VALUE(Light), GAME_ENUM_VALUE(TrueGreen), GAME_ENUM_VALUE(TrueBlue),
                GAME_ENUM_VALUE(TruePink), GAME_ENUM_VALUE(TrueBlack), GAME_ENUM_VALUE(TrueYellow),
                GAME_ENUM_VALUE(TrueOrange), GAME_ENUM_VALUE(TrueRed), GAME_ENUM_VALUE(TruePurple));
GAME_ENUM_NAMES(game::AspectType, GAME_ENUM_VALUE(Unset), GAME_ENUM_VALUE(Clean), GAME_ENUM_VALUE(Dirt),
                GAME_ENUM_VALUE(Stink), GAME_ENUM_VALUE(Scent));
GAME_ENUM_NAMES(game::ClothCategory, GAME_ENUM_VALUE(Unset), GAME_ENUM_VALUE(Underwear), GAME_ENUM_VALUE(Costume),
                GAME_ENUM_VALUE(Top), GAME_ENUM_VALUE(Bottom), GAME_ENUM_VALUE(Shoes), GAME_ENUM_VALUE(Hair),
                GAME_ENUM_VALUE(HeadAccessory), GAME_ENUM_VALUE(BackAccessory), GAME_ENUM_VALUE(Necklace),
                GAME_ENUM_VALUE(FaceAccessory));
// The spelling is taken letter by letter, so an asset names these outfits as "HQuinn" or
// "ManagerColour".
GAME_ENUM_NAMES(game::OutfitType, GAME_ENUM_VALUE(Unset), GAME_ENUM_VALUE(Barbie), GAME_ENUM_VALUE(Angel),
                GAME_ENUM_VALUE(Ariel), GAME_ENUM_VALUE(Batwoman), GAME_ENUM_VALUE(HQuinn), GAME_ENUM_VALUE(Jasmin),
                GAME_ENUM_VALUE(Jin), GAME_ENUM_VALUE(Medusa), GAME_ENUM_VALUE(Nun), GAME_ENUM_VALUE(Summer),
                GAME_ENUM_VALUE(Vampire), GAME_ENUM_VALUE(Wednesday), GAME_ENUM_VALUE(Winter),
                GAME_ENUM_VALUE(Cocktail), GAME_ENUM_VALUE(Office), GAME_ENUM_VALUE(Manager), GAME_ENUM_VALUE(Sporty),
                GAME_ENUM_VALUE(PinkHero), GAME_ENUM_VALUE(ManagerColour), GAME_ENUM_VALUE(CuteVampire));
GAME_ENUM_NAMES(game::PetID, GAME_ENUM_VALUE(Unset), GAME_ENUM_VALUE(Dragon), GAME_ENUM_VALUE(Turtle),
                GAME_ENUM_VALUE(Wolf), GAME_ENUM_VALUE(Dinosaur), GAME_ENUM_VALUE(Reindeer), GAME_ENUM_VALUE(Dog),
                GAME_ENUM_VALUE(Ferret));
