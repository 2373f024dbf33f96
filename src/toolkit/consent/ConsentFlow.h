// ConsentFlow: asks the player for consent and passes the answer on to the SDK back-ends.
//
// On the first start (no stored answer) the toolkit start-up asks and waits for the answer before
// any SDK adapter runs; a stored answer is used at once. The answer, and every later change (the
// settings drop-down's "Privacy" entry asks again), reaches the back-ends immediately: the ad
// mediation hears the player's answer together with the age-restricted and do-not-sell flags of
// the ad settings, and the analytics and attribution back-ends send their events off the device
// only while the player has said yes (they still keep their local journal). Until the player has
// answered, the answer counts as no.
//
// When the consent view cannot be made (no template set, or one that does not load), that is
// logged as an error and the start-up goes on as if the player had declined, without storing an
// answer, so the question comes again on the next start.
#pragma once

#include <string>

#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "toolkit/consent/UserConsent.h"

namespace engine {
struct SdkBackends;
class PreferenceStore;
}  // namespace engine

namespace game {

class UserConsentUI;

class ConsentFlow {
public:
    // Consent view above every other canvas, house ads included.
    static constexpr int ViewSortingOrder = 31000;

    // Applies the current answer to the back-ends at once. `prefs` null: the main store.
    ConsentFlow(engine::SdkBackends& backends, engine::PreferenceStore* prefs = nullptr);
    ~ConsentFlow();
    ConsentFlow(const ConsentFlow&) = delete;
    ConsentFlow& operator=(const ConsentFlow&) = delete;

    // The flow of the running toolkit, or null (used by the settings' "Privacy" entry).
    static ConsentFlow* Current();

    UserConsent& consent() { return _consent; }
    // True once the player has answered, or when there is no view to ask with (see above).
    bool IsSettled() const { return _consent.IsAnswered() || _noView; }

    // Shows the consent view (the template and privacy link of the SDK settings) unless it is
    // showing already; the player's answer is stored and applied.
    void Ask();
    bool IsAsking() const;
    UserConsentUI* view() const;

    // Passes the current answer and the ad settings' flags to the back-ends.
    void Apply();

private:
    engine::SdkBackends& _backends;
    UserConsent _consent;
    engine::Ref<UserConsentUI> _view;
    engine::Subscription _changed;
    bool _noView = false;
};

}  // namespace game
