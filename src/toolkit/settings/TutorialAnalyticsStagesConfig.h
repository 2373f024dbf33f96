// TutorialAnalyticsStagesConfig: the settings asset "TavroGames/TutorialAnalyticsStagesConfig":
// tutorial stages by name, with the value each analytics SDK reports for them.
#pragma once

#include <string>
#include <vector>

#include "platform/assets/Reflection.h"

namespace game {

struct TutorialAnalyticsStageData {
    enum class SDK : int { D2D = 0, Firebase = 1, GameAnalytics = 2, Brondel = 3 };
    std::string Value;
    SDK SDKValue = SDK::GameAnalytics;
    void Fields(engine::FieldVisitor& v) {
        v.Field("Value", Value);
        v.Field("SDKValue", SDKValue);
    }
};

struct TutorialAnalyticsStage {
    std::string StageName;
    std::vector<TutorialAnalyticsStageData> StageData;
    void Fields(engine::FieldVisitor& v) {
        v.Field("StageName", StageName);
        v.Field("StageData", StageData);
    }
};

class TutorialAnalyticsStagesConfig {
public:
    static constexpr const char* kAssetKind = "tutorial analytics stages";
    static constexpr const char* ResourcePath = "TavroGames/TutorialAnalyticsStagesConfig";

    // Loaded on first read (an empty list when the asset is missing); Release drops it.
    static const TutorialAnalyticsStagesConfig& Instance();
    static void Release();

    // The value `sdk` reports for the stage `stageName`: the first stage of that name, in it the
    // first record for that SDK; `stageName` itself when either is missing.
    std::string GetValueByNameOfEvent(const std::string& stageName, TutorialAnalyticsStageData::SDK sdk) const;

    std::vector<TutorialAnalyticsStage> _stages;
    void Fields(engine::FieldVisitor& v) { v.Field("_stages", _stages); }
};

}  // namespace game
