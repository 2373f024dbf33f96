/*
 * Reads the answer from the store on each call and keeps no copy, so several objects over one
 * store agree.
 */
#include "toolkit/consent/UserConsent.h"

#include "platform/prefs/PreferenceStore.h"

namespace game {

UserConsent::UserConsent(engine::PreferenceStore* prefs) : _prefs(prefs) {}

engine::PreferenceStore& UserConsent::Store() const { return _prefs ? *_prefs : engine::PreferenceStore::Main(); }

bool UserConsent::IsAnswered() const { return Store().HasKey(PreferenceKey); }

bool UserConsent::IsAccepted() const { return Store().GetInt(PreferenceKey, 0) == 1; }

void UserConsent::Answer(bool accepted) {
    engine::PreferenceStore& store = Store();
    store.SetInt(PreferenceKey, accepted ? 1 : 0);
    if (!store.Directory().empty()) store.Save();  // an in-memory store has nowhere to save
    // Raised after the write, so a handler calling IsAccepted sees the new answer; an unchanged
    // answer raises it too.
    Changed.Raise(accepted);
}

}  // namespace game
