// TrackersEnum: the tracker kinds a settings asset lists per analytics category, stored as these
// numbers (names are accepted too). A kind's name is also the class name of the tracker it selects.
#pragma once

#include <string>
#include <utility>

#include "platform/assets/Reflection.h"

namespace game {

// Identifies trackers by fixed numbers, while the table below pairs each number with its name for
// code that needs text. The numbers are what assets hold, so changing one leaves existing assets
// pointing at a value that is no longer declared; renaming a value also means changing its string
// in the table. The numbers follow no order and leave wide gaps, so code must walk the table
// instead of counting from one value to the next. None of them is 0, so a zero-initialised
// TrackersEnum matches no entry and ValueName gives "0" for it.
enum class TrackersEnum : int {
    DTDCustomEventTracker = 99660204,
    DTDHardCurrencyTracker = 576413733,
    DTDLevelCompleteTracker = 281728680,
    DTDLevelFailTracker = 186647500,
    DTDLevelStartTracker = 1306727243,
    // The one name here that does not end in "Tracker". Code that adds or strips that ending to
    // get from a value to a class name would go wrong on it. It is also the smallest number in the
    // list.
    DTDSendCurrentBalance = 66530333,
    DTDSoftCurrencyTracker = 930340268,
    DTDTutorialCompleteTracker = 1044284146,
    DTDTutorialStepTracker = 1489890260,
    // Spelled with "Events" in the plural, unlike the other design event entries, so its name
    // cannot be built from a prefix and a shared ending.
    AppsFlyerDesignEventsTracker = 1866364436,
    DummyEventTracker = 1739974963,
    FBDesignEventTracker = 688108261,
    GADesignEventTracker = 1446381564,
    GALevelFailTracker = 613684303,
    // Says "Finish", as BrondelLevelFinishTracker does, where DTDLevelCompleteTracker and
    // BrondelExtraLevelCompleteTracker say "Complete". Copy the exact name when looking one up.
    GALevelFinishTracker = 138813668,
    GALevelStartTracker = 685160795,
    NoInternetTracker = 1816235781,
    BrondelDesignEventTracker = 1066145098,
    BrondelExtraLevelCompleteTracker = 793121740,
    BrondelExtraLevelFailTracker = 1436705024,
    BrondelExtraLevelStartTracker = 1762296994,
    BrondelHardCurrencyTracker = 379165515,
    BrondelLevelFailTracker = 1561413368,
    BrondelLevelFinishTracker = 1318038374,
    BrondelLevelStartTracker = 583287750,
    BrondelRewardButtonAppearTracker = 1297809923,
    BrondelSoftCurrencyTracker = 1596347813,
    BrondelStageCompleteTracker = 1751926389,
    // The largest number in the list. It stays below 2147483647, the limit of a 32-bit int, and a
    // new value must do so too, because the enum is stored as int and ValueName casts to int.
    BrondelStageFailTracker = 1868712139,
    BrondelStageStartTracker = 1039850282,
    BrondelTutorialCompleteTracker = 833205160,
    BrondelTutorialStepTracker = 907998543,
};

// The value's name, or its decimal digits when it is not a declared value.
std::string ValueName(TrackersEnum value);

}  // namespace game

// Stands outside namespace game because a specialisation must be declared in a namespace that
// encloses the engine's template. It stays in this header, next to the enum, so that code naming
// EnumNames<TrackersEnum> sees this table and not the general template; a use compiled before the
// specialisation was declared would be ill-formed.
template <>
struct engine::EnumNames<game::TrackersEnum> {
    // Holds one row per enumerator, in the same order. The compiler takes the array's size from
    // the rows and does not compare them with the enum, so a value added above without a row here
    // still builds. Without its row, for example, GALevelStartTracker would come out of ValueName
    // as "685160795" instead of its name. The strings are not checked against the enumerators
    // either. Being constexpr, the array is implicitly inline and needs no definition in a .cpp
    // file.
    static constexpr std::pair<game::TrackersEnum, const char*> values[] = {
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::DTDCustomEventTracker, "DTDCustomEventTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::DTDHardCurrencyTracker,
                                                   "DTDHardCurrencyTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::DTDLevelCompleteTracker,
                                                   "DTDLevelCompleteTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::DTDLevelFailTracker, "DTDLevelFailTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::DTDLevelStartTracker, "DTDLevelStartTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::DTDSendCurrentBalance, "DTDSendCurrentBalance"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::DTDSoftCurrencyTracker,
                                                   "DTDSoftCurrencyTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::DTDTutorialCompleteTracker,
                                                   "DTDTutorialCompleteTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::DTDTutorialStepTracker,
                                                   "DTDTutorialStepTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::AppsFlyerDesignEventsTracker,
                                                   "AppsFlyerDesignEventsTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::DummyEventTracker, "DummyEventTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::FBDesignEventTracker, "FBDesignEventTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::GADesignEventTracker, "GADesignEventTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::GALevelFailTracker, "GALevelFailTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::GALevelFinishTracker, "GALevelFinishTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::GALevelStartTracker, "GALevelStartTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::NoInternetTracker, "NoInternetTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelDesignEventTracker,
                                                   "BrondelDesignEventTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelExtraLevelCompleteTracker,
                                                   "BrondelExtraLevelCompleteTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelExtraLevelFailTracker,
                                                   "BrondelExtraLevelFailTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelExtraLevelStartTracker,
                                                   "BrondelExtraLevelStartTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelHardCurrencyTracker,
                                                   "BrondelHardCurrencyTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelLevelFailTracker,
                                                   "BrondelLevelFailTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelLevelFinishTracker,
                                                   "BrondelLevelFinishTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelLevelStartTracker,
                                                   "BrondelLevelStartTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelRewardButtonAppearTracker,
                                                   "BrondelRewardButtonAppearTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelSoftCurrencyTracker,
                                                   "BrondelSoftCurrencyTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelStageCompleteTracker,
                                                   "BrondelStageCompleteTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelStageFailTracker,
                                                   "BrondelStageFailTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelStageStartTracker,
                                                   "BrondelStageStartTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelTutorialCompleteTracker,
                                                   "BrondelTutorialCompleteTracker"),
        std::pair<game::TrackersEnum, const char*>(game::TrackersEnum::BrondelTutorialStepTracker,
                                                   "BrondelTutorialStepTracker"),
    };
};
