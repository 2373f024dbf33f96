// UserConsent: the player's answer to the consent question, kept under "AcceptedConcent" in the
// preference store: 1 accepted, 0 declined, no entry when the player was never asked. Changed is
// raised with the new answer whenever one is given, so whatever depends on it follows at once.
#pragma once

#include "platform/runtime/Event.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class UserConsent {
public:
    static constexpr const char* PreferenceKey = "AcceptedConcent";

    // `prefs` null: whichever store is the main one when it is read (a new run in the same
    // process opens a new one).
    explicit UserConsent(engine::PreferenceStore* prefs = nullptr);

    bool IsAnswered() const;
    // False when declined and when never answered: nothing is shared without a yes.
    bool IsAccepted() const;
    // Stores the answer (and saves the store, so the choice survives a crash) and raises Changed.
    void Answer(bool accepted);

    engine::Event<bool> Changed;

private:
    engine::PreferenceStore& Store() const;

    engine::PreferenceStore* _prefs;
};

}  // namespace game
