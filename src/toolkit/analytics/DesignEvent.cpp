/*
 * Builds analytics events as a name plus an ordered list of text pairs. Both constructors put the
 * A/B group in first; a builder then adds its parameters through AddKeyValue, which keeps the keys
 * unique, and returns the event by value. Trackers read the finished event through Find, ToMap or
 * the list itself. Numbers are stored as decimal text.
 */
#include "toolkit/analytics/DesignEvent.h"

#include "toolkit/startup/ApplicationStatus.h"

namespace game {

// Shared by all events but copied into each one at construction, so a later change does not reach
// events already built.
std::string DesignEvent::ABTestingGroup = "none";

DesignEvent::DesignEvent() { AddABTestGroup(); }

DesignEvent::DesignEvent(std::string eventName) : EventName(std::move(eventName)) { AddABTestGroup(); }

// Scans the list from the front, which is what keeps a key from appearing twice. Adding "result"
// as "Win" and then as "Lose" leaves one pair, at its first position, holding "Lose".
DesignEvent& DesignEvent::AddKeyValue(const std::string& key, const std::string& value) {
    for (auto& [k, v] : Values) {
        if (k == key) {
            v = value;
            return *this;
        }
    }
    Values.emplace_back(key, value);
    return *this;
}

// Calling this again on a built event overwrites the group with the current ABTestingGroup and
// leaves the pair where it is.
void DesignEvent::AddABTestGroup() { AddKeyValue("ab_group", ABTestingGroup); }

// The result points into Values, so use it before the list changes or the event is destroyed.
const std::string* DesignEvent::Find(const std::string& key) const {
    for (const auto& [k, v] : Values) {
        if (k == key) return &v;
    }
    return nullptr;
}

// The map sorts by key, so the order of adding is lost here; code that needs that order has to
// read Values.
std::map<std::string, std::string> DesignEvent::ToMap() const { return {Values.begin(), Values.end()}; }

DesignEventExtended& DesignEventExtended::AddConnectionStatus() {
    // Reachability is read at this call, so the value tells the state when the parameter was
    // added, not when the event is sent.
    AddKeyValue("connection", ApplicationStatus::IsInternetReachable() ? "1" : "0");
    return *this;
}

namespace {

// The parameters LevelStart and LevelFinish have in common, kept in one place so that both events
// describe a level alike.
void DesignEventAddLevel(DesignEvent& e, const DesignEventBasic::LevelData& level) {
    e.AddKeyValue(DesignEventKeys::LevelNumber, std::to_string(level.levelNumber));
    // Joins number and type: level 12 of type "hard" becomes "12_level_hard", and an empty type
    // leaves "12_level_".
    e.AddKeyValue(DesignEventKeys::LevelName, std::to_string(level.levelNumber) + "_level_" + level.levelType);
    e.AddKeyValue(DesignEventKeys::LevelStartCount, std::to_string(level.levelStartCount));
    e.AddKeyValue(DesignEventKeys::LevelType, level.levelType);
    e.AddKeyValue(DesignEventKeys::LevelCycleNumber, std::to_string(level.cycleNumber));
    e.AddKeyValue(DesignEventKeys::LevelIndex, std::to_string(level.levelIndex));
}

}  // namespace

DesignEventExtended DesignEventBasic::LevelStart(const LevelData& level) {
    DesignEventExtended e("level_start");
    DesignEventAddLevel(e, level);
    return e;
}

DesignEventExtended DesignEventBasic::LevelFinish(const LevelData& level, int levelTime,
                                                  DesignEventEnums::LevelResult result) {
    DesignEventExtended e("level_finish");
    DesignEventAddLevel(e, level);
    e.AddKeyValue(DesignEventKeys::LevelTime, std::to_string(levelTime));
    // Only Win is sent as "Win"; Lose, GameClosed and Leave all go out as "Lose".
    e.AddKeyValue(DesignEventKeys::Result, result == DesignEventEnums::LevelResult::Win ? "Win" : "Lose");
    return e;
}

DesignEventExtended DesignEventBasic::Tutorial(const std::string& tutorialName, const std::string& step) {
    DesignEventExtended e("tutorial");
    e.AddKeyValue(DesignEventKeys::TutorialName, tutorialName);
    e.AddKeyValue(DesignEventKeys::TutorialStep, step);
    return e;
}

DesignEventExtended DesignEventBasic::TutorialComplete() { return DesignEventExtended("tutorial_complete"); }

// The event name is used as given, so the caller alone decides which stage event this becomes.
DesignEventExtended DesignEventBasic::Stage(const std::string& eventName, const std::string& stageName,
                                            int stageNumber) {
    DesignEventExtended e(eventName);
    e.AddKeyValue(DesignEventKeys::StageName, stageName);
    e.AddKeyValue(DesignEventKeys::StageNumber, std::to_string(stageNumber));
    return e;
}

DesignEventExtended DesignEventBasic::ExtraLevel(const std::string& eventName, const std::string& levelName,
                                                 int levelNumber) {
    DesignEventExtended e(eventName);
    e.AddKeyValue(DesignEventKeys::ExtraLevelName, levelName);
    e.AddKeyValue(DesignEventKeys::ExtraLevelNumber, std::to_string(levelNumber));
    return e;
}

DesignEventExtended DesignEventBasic::CurrencyTransition(CurrencyType type, const CurrencyAnalyticsData& data) {
    // Two-way choice: every type other than Hard, None included, is reported as soft, in both the
    // event name and the type parameter.
    const bool hard = type == CurrencyType::Hard;
    DesignEventExtended e(hard ? "hard_currency_transition" : "soft_currency_transition");
    e.AddKeyValue(DesignEventKeys::CurrencyType, hard ? "Hard" : "Soft");
    e.AddKeyValue(DesignEventKeys::CurrencyName, data.CurrencyName);
    // The change is written with whatever sign the record holds; the direction travels separately
    // as "Income" or "Outcome" below.
    e.AddKeyValue(DesignEventKeys::CurrencyChangeValue, std::to_string(data.CurrencyChangeValue));
    e.AddKeyValue(DesignEventKeys::CurrencyInitialAmount, std::to_string(data.CurrencyInitialAmount));
    e.AddKeyValue(DesignEventKeys::CurrencyPlacement, data.Place);
    e.AddKeyValue(DesignEventKeys::CurrencyTransitionType,
                  data.TransactionType == CurrencyTransactionType::Income ? "Income" : "Outcome");
    return e;
}

DesignEventExtended DesignEventBasic::RewardButtonAppear(const std::string& adPlacement) {
    DesignEventExtended e("reward_button_appear");
    e.AddKeyValue(DesignEventKeys::AdPlacement, adPlacement);
    return e;
}

DesignEventExtended DesignEventBasic::VideoAds(const std::string& eventName, const std::string& adType,
                                               const std::string& adPlacement, const std::string& result) {
    DesignEventExtended e(eventName);
    e.AddKeyValue(DesignEventKeys::AdType, adType);
    e.AddKeyValue(DesignEventKeys::AdPlacement, adPlacement);
    e.AddKeyValue(DesignEventKeys::Result, result);
    return e;
}

}  // namespace game
