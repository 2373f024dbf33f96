#include "toolkit/settings/TutorialAnalyticsStagesConfig.h"

#include "platform/assets/Resources.h"

namespace game {

const TutorialAnalyticsStagesConfig& TutorialAnalyticsStagesConfig::Instance() {
    static const TutorialAnalyticsStagesConfig empty;
    const auto* asset = engine::Resources::Load<TutorialAnalyticsStagesConfig>(ResourcePath);
    return asset ? *asset : empty;
}

void TutorialAnalyticsStagesConfig::Release() { engine::Resources::Unload(ResourcePath); }

}  // namespace game
