// The parameter keys of the analytics events, the enumerations they carry and the record of a
// currency change.
#pragma once

#include <string>

namespace game {

namespace DesignEventKeys {
// These strings are sent as the parameter names, so changing a string renames the parameter for
// whatever reads the events, while a constant's own name stays inside the code.
inline constexpr const char* LevelIndex = "level_index";
inline constexpr const char* LevelCycleNumber = "level_cycle_number";
// TrackersProgression looks this key up by its literal text, not through the constant. Change both
// together, or level progression events go out with an empty level number.
inline constexpr const char* LevelNumber = "level_number";
inline constexpr const char* LevelType = "level_type";
inline constexpr const char* LevelTime = "level_time";
inline constexpr const char* LevelName = "level_name";
// The text is "level_count", without the "start" of the constant's name.
inline constexpr const char* LevelStartCount = "level_count";
inline constexpr const char* TutorialName = "tutorial_name";
inline constexpr const char* TutorialStep = "tutorial_step";
inline constexpr const char* StageName = "stage_name";
inline constexpr const char* StageNumber = "stage_number";
inline constexpr const char* AdPlacement = "ad_placement";
inline constexpr const char* AdType = "ad_type";
// Shares its name with the enum game::CurrencyType, so keep the DesignEventKeys:: prefix; a
// using-directive for the namespace would make the plain name ambiguous.
inline constexpr const char* CurrencyType = "currency_type";
inline constexpr const char* CurrencyName = "currency_name";
inline constexpr const char* CurrencyChangeValue = "currency_change_value";
inline constexpr const char* CurrencyInitialAmount = "currency_initial_amount";
inline constexpr const char* CurrencyTransitionType = "currency_transition_type";
inline constexpr const char* CurrencyPlacement = "currency_placement";
inline constexpr const char* ExtraLevelName = "extra_level_name";
inline constexpr const char* ExtraLevelNumber = "extra_level_number";
// Used by both LevelFinish and VideoAds, with different sets of values, so read it together with
// the event name.
inline constexpr const char* Result = "result";
}  // namespace DesignEventKeys

namespace DesignEventEnums {
enum class LevelResult { Win = 0, Lose = 1, GameClosed = 2, Leave = 3 };
}

enum class CurrencyType { None = 0, Soft = 1, Hard = 2 };
enum class CurrencyTransactionType { Income = 0, Outcome = 1 };

// Whether the currency is hard or soft is not part of the record; CurrencyTransition takes that as
// a separate argument.
struct CurrencyAnalyticsData {
    std::string Place;
    std::string CurrencyName;
    int CurrencyChangeValue = 0;
    int CurrencyInitialAmount = 0;
    CurrencyTransactionType TransactionType = CurrencyTransactionType::Income;
};

}  // namespace game
