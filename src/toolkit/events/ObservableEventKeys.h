// The payload keys of the toolkit's events.
#pragma once

namespace game::ObservableEventKeys {

// Payload maps are searched by exact text, so raiser and handler should share these constants;
// with a key that differs, EventsObserver::Get quietly returns its fallback.
inline constexpr const char* LevelIndex = "level_index";
inline constexpr const char* LevelCycleNumber = "level_cycle_number";
inline constexpr const char* LevelNumber = "level_number";
inline constexpr const char* LevelType = "level_type";
inline constexpr const char* LevelTime = "level_time";
inline constexpr const char* LevelName = "level_name";
inline constexpr const char* LevelCount = "level_count";
inline constexpr const char* TutorialName = "tutorial_name";
inline constexpr const char* TutorialStep = "tutorial_step";
inline constexpr const char* StageName = "stage_name";
inline constexpr const char* StageNumber = "stage_number";
// LoadingSCreenView1 stores this value as std::string. A handler has to read it with
// Get<std::string>, since any_cast does not convert from or to const char*.
inline constexpr const char* AdPlacement = "ad_placement";
inline constexpr const char* AdAvailabilityStatus = "ad_availability_status";
inline constexpr const char* AdMaxSDKAdInfo = "ad_max_sdk_ad_info";
inline constexpr const char* AdMaxSDKErrorInfo = "ad_max_sdk_error_info";
inline constexpr const char* AdMaxSDKReward = "ad_max_sdk_reward";
// The text does not follow the constant's name: the key is "ad_reward_result", so a search of
// payloads or logs for "ad_reward_collected" finds nothing.
inline constexpr const char* AdRewardCollected = "ad_reward_result";
// Close in wording to the key above but a separate entry, so one payload can carry both.
inline constexpr const char* AdWatchResult = "ad_watch_result";
inline constexpr const char* AdType = "ad_type";
inline constexpr const char* CurrencyType = "currency_type";
inline constexpr const char* CurrencyName = "currency_name";
inline constexpr const char* CurrencyChangeValue = "currency_change_value";
inline constexpr const char* CurrencyInitialAmount = "currency_initial_amount";
inline constexpr const char* CurrencyTransitionType = "currency_transition_type";
inline constexpr const char* CurrencyPlacement = "currency_placement";
inline constexpr const char* ExtraLevelName = "extra_level_name";
inline constexpr const char* ExtraLevelNumber = "extra_level_number";

}  // namespace game::ObservableEventKeys
