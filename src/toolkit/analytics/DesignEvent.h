// DesignEvent: an analytics event, a name and its parameters in the order they were added. Every
// event carries the player's A/B group ("ab_group", always the first parameter), which remote
// configuration sets. DesignEventBasic builds the catalogue's events; each builder returns a
// DesignEventExtended, which can add the connection status. CurrentBalanceEvent carries the
// balances apart from its parameters.
#pragma once

#include <map>
#include <string>

#include "toolkit/analytics/DesignEventKeys.h"
#include "toolkit/events/Extensions.h"

namespace game {

class DesignEvent {
public:
    // The remote "ab_testing" value once remote configuration has answered; "none" until then.
    static std::string ABTestingGroup;

    DesignEvent();
    explicit DesignEvent(std::string eventName);
    virtual ~DesignEvent() = default;

    std::string EventName;
    OrderedStringMap Values;

    // Sets the value, replacing an existing one in its place.
    DesignEvent& AddKeyValue(const std::string& key, const std::string& value);
    void AddABTestGroup();
    // The value under `key`, or null.
    const std::string* Find(const std::string& key) const;
    std::map<std::string, std::string> ToMap() const;
};

class DesignEventExtended : public DesignEvent {
public:
    using DesignEvent::DesignEvent;
    // "connection" = "1" when the network is reachable, else "0".
    DesignEventExtended& AddConnectionStatus();
};

class DesignEventBasic : public DesignEvent {
public:
    struct LevelData {
        int levelNumber = 0;
        int cycleNumber = 0;
        int levelIndex = 1;
        std::string levelType;
        int levelStartCount = 0;
    };

    static DesignEventExtended LevelStart(const LevelData& level);
    static DesignEventExtended LevelFinish(const LevelData& level, int levelTime, DesignEventEnums::LevelResult result);
    static DesignEventExtended Tutorial(const std::string& tutorialName, const std::string& step);
    static DesignEventExtended TutorialComplete();
    // "stage_start", "stage_complete", "stage_fail" by `eventName`.
    static DesignEventExtended Stage(const std::string& eventName, const std::string& stageName, int stageNumber);
    static DesignEventExtended ExtraLevel(const std::string& eventName, const std::string& levelName, int levelNumber);
    static DesignEventExtended CurrencyTransition(CurrencyType type, const CurrencyAnalyticsData& data);
    static DesignEventExtended RewardButtonAppear(const std::string& adPlacement);
    // The video_ads_* events; `result` as the catalogue gives it.
    static DesignEventExtended VideoAds(const std::string& eventName, const std::string& adType,
                                        const std::string& adPlacement, const std::string& result);
};

class CurrentBalanceEvent : public DesignEventBasic {
public:
    CurrentBalanceEvent() { EventName = "CurrentBalance"; }
    std::map<std::string, std::string> ValuesOfCurrency;
    CurrentBalanceEvent& SetValues(std::map<std::string, std::string> values) {
        ValuesOfCurrency = std::move(values);
        return *this;
    }
};

}  // namespace game
