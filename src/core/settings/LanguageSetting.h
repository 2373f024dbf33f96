// LanguageSetting: the player's choice of language for the game's texts, kept in the preference
// store under "Language" (a device setting like the window's size, not part of the progress).
// Unset, the game follows the system's locale. The settings drop-down's language row cycles
// through the languages the content has a table for.
#pragma once

#include <string>

namespace engine {
class PreferenceStore;
}

namespace game {

class LanguageSetting {
public:
    static constexpr const char* Key = "Language";

    // The stored choice, or the system's language when there is none.
    static std::string Chosen(const engine::PreferenceStore& prefs);
    // Stores `language` and switches the texts to it.
    static void Choose(engine::PreferenceStore& prefs, const std::string& language);
    // The language after the current one among those with a table (wrapping round), chosen.
    static void ChooseNext(engine::PreferenceStore& prefs);
};

}  // namespace game
