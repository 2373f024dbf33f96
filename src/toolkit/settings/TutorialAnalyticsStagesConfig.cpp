/*
 * Looks up what an SDK reports for a tutorial stage, falling back to the stage's own name.
 */
#include "toolkit/settings/TutorialAnalyticsStagesConfig.h"

#include "platform/assets/Resources.h"

namespace game {

const TutorialAnalyticsStagesConfig& TutorialAnalyticsStagesConfig::Instance() {
    // Static because callers get a reference, which must outlive this call.
    static const TutorialAnalyticsStagesConfig empty;
    // Asked for on every call and not cached here, so a read after Release loads the asset again.
    const auto* asset = engine::Resources::Load<TutorialAnalyticsStagesConfig>(ResourcePath);
    return asset ? *asset : empty;
}

std::string TutorialAnalyticsStagesConfig::GetValueByNameOfEvent(const std::string& stageName,
                                                                 TutorialAnalyticsStageData::SDK sdk) const {
    for (const TutorialAnalyticsStage& stage : _stages) {
        if (stage.StageName != stageName) continue;
        for (const TutorialAnalyticsStageData& data : stage.StageData) {
            if (data.SDKValue == sdk) return data.Value;
        }
        // Ends the search at the first stage of this name; a later duplicate is not consulted even
        // if it has a record for the SDK.
        return stageName;
    }
    return stageName;
}

void TutorialAnalyticsStagesConfig::Release() { engine::Resources::Unload(ResourcePath); }

}  // namespace game
