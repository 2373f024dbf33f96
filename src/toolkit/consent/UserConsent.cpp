#include "toolkit/consent/UserConsent.h"

#include "platform/prefs/PreferenceStore.h"

namespace game {

UserConsent::UserConsent(engine::PreferenceStore* prefs) : _prefs(prefs ? prefs : &engine::PreferenceStore::Main()) {}

bool UserConsent::IsAnswered() const { return _prefs->HasKey(PreferenceKey); }

bool UserConsent::IsAccepted() const { return _prefs->GetInt(PreferenceKey, 0) == 1; }

void UserConsent::Answer(bool accepted) {
    _prefs->SetInt(PreferenceKey, accepted ? 1 : 0);
    _prefs->Save();
    Changed.Raise(accepted);
}

}  // namespace game
