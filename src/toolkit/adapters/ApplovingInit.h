// ApplovingInit: starts the ad-mediation SDK. It waits for the network, runs the consent step
// (which passes the player's stored answer and the privacy flags and starts the SDK with its
// key), and finishes when
// the SDK reports itself initialised; the initialised callback then prepares the ad units.
#pragma once

#include <string>

#include "platform/runtime/Event.h"
#include "toolkit/startup/ISDKInit.h"

namespace engine {
class AdMediation;
class PreferenceStore;
}  // namespace engine

namespace game {

class ApplovingInit final : public ISDKInit {
public:
    static constexpr const char* _consentKey = "AcceptedConcent";

    explicit ApplovingInit(engine::AdMediation& mediation, engine::PreferenceStore* prefs = nullptr);

    engine::Task InitializeAsync() override;
    void DebugInitilize() override;
    const char* Name() const override { return "ApplovingInit"; }

    bool IsInitialized() const { return _isInitialized; }

private:
    // False (and the adapter failed) when the key list cannot be read or has no SDK key.
    bool AfterConsentCallback();
    void OnSdkInitialized();

    engine::AdMediation& _mediation;
    engine::PreferenceStore* _prefs;  // null: the main store of the moment
    engine::Subscription _initialized;
    bool _isInitialized = false;
};

}  // namespace game
