// AppsFlyerInit: starts the attribution SDK with its developer key and reports every paid ad
// impression of the mediation SDK to it as ad revenue. An empty key leaves it unstarted.
#pragma once

#include <vector>

#include "platform/runtime/Event.h"
#include "toolkit/startup/ISDKInit.h"

namespace engine {
class AdMediation;
class AttributionBackend;
struct AdInfo;
}  // namespace engine

namespace game {

class AppsFlyerInit final : public ISDKInit {
public:
    AppsFlyerInit(engine::AttributionBackend& attribution, engine::AdMediation& mediation)
        : _attribution(attribution), _mediation(mediation) {}

    engine::Task InitializeAsync() override;
    void DebugInitilize() override;
    const char* Name() const override { return "AppsFlyerInit"; }

private:
    void OnRevenuePaid(const engine::AdInfo& info);

    engine::AttributionBackend& _attribution;
    engine::AdMediation& _mediation;
    std::vector<engine::Subscription> _revenue;
};

}  // namespace game
