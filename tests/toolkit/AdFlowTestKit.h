// A started toolkit over scripted SDK back-ends, for the ad flows: the house-ad mediation starts
// in 0.1 s and fills every load after 0.1 s, a full-screen ad plays 2 s, and bus events can be
// recorded by name.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/sdk/SdkBackends.h"
#include "toolkit/ToolkitTestKit.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/events/EventsObserver.h"
#include "toolkit/startup/TavroToolKit.h"

namespace game::testkit {

// Records every raise of one bus event.
class BusProbe {
public:
    explicit BusProbe(std::string name) : _name(std::move(name)) {
        EventsObserver::Instance().SubscribeToEvent(_name, EventHandler::Of<&BusProbe::On>(this));
    }
    ~BusProbe() { EventsObserver::Instance().UnsubscribeFromEvent(_name, EventHandler::Of<&BusProbe::On>(this)); }
    BusProbe(const BusProbe&) = delete;
    BusProbe& operator=(const BusProbe&) = delete;

    void On(const EventPayload& data) { raises.push_back(data); }
    size_t Count() const { return raises.size(); }
    template <class T>
    T Last(const std::string& key, T fallback = {}) const {
        return raises.empty() ? fallback : EventsObserver::Get<T>(raises.back(), key, fallback);
    }

    std::vector<EventPayload> raises;

private:
    std::string _name;
};

class AdFlowFixture : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        script.initDelaySeconds = 0.1;
        script.loadLatencySeconds = 0.1;
        script.watchSeconds = 2.0;
        Renew();
    }
    // A new toolkit over new SDK back-ends (an SDK that has not started yet), for the next case.
    void Renew() {
        probes.clear();
        toolkit.reset();
        _backends = std::make_unique<engine::SdkBackends>();
        _backends->Configure({}, &prefs);
    }
    engine::SdkBackends& sdk() { return *_backends; }
    void TearDown() override {
        probes.clear();
        toolkit.reset();
        _backends.reset();
        ToolkitFixture::TearDown();
    }

    // Starts the toolkit and waits until its ads are in place and loaded.
    void Start() {
        sdk().ads.SetScript(script);
        toolkit = std::make_unique<TavroToolKit>(sdk());
        toolkit->Initilize();
        ASSERT_TRUE(LoopUntil([&] { return toolkit->IsStartUpFinished(); }));
        Seconds(0.5);  // the loads
    }
    // Whole frames of the frame loop (components' updates too), 1/60 s each.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) loop.RunFrame(1.0 / 60.0);
    }
    template <class F>
    bool LoopUntil(F&& done, double limitSeconds = 20.0) {
        for (int i = 0; i < static_cast<int>(limitSeconds * 60.0) && !done(); ++i) loop.RunFrame(1.0 / 60.0);
        return done();
    }
    AdManager& ads() { return *toolkit->adManager(); }
    BusProbe& Probe(const std::string& name) { return *probes.emplace_back(std::make_unique<BusProbe>(name)); }

    engine::FrameLoop loop{world};
    engine::AdQaScript script;
    std::unique_ptr<engine::SdkBackends> _backends;
    std::unique_ptr<TavroToolKit> toolkit;
    std::deque<std::unique_ptr<BusProbe>> probes;
};

}  // namespace game::testkit
