// GameAnalyticsInit: starts the game-analytics SDK with its game and secret keys and feeds it the
// mediation SDK's impression-level revenue. Either key empty leaves it unstarted.
#pragma once

#include <vector>

#include "platform/runtime/Event.h"
#include "toolkit/startup/ISDKInit.h"

namespace engine {
class AdMediation;
class GameAnalyticsBackend;
}  // namespace engine

namespace game {

class GameAnalyticsInit final : public ISDKInit {
public:
    GameAnalyticsInit(engine::GameAnalyticsBackend& analytics, engine::AdMediation& mediation)
        : _analytics(analytics), _mediation(mediation) {}

    engine::Task InitializeAsync() override;
    void DebugInitilize() override;
    const char* Name() const override { return "GameAnalyticsInit"; }

    static constexpr const char* BuildNumber = "1.0";

private:
    engine::GameAnalyticsBackend& _analytics;
    engine::AdMediation& _mediation;
    std::vector<engine::Subscription> _impressions;
};

}  // namespace game
