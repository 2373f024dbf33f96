/*
 * Resolves, stores and cycles the text language, with the preference store holding the choice and
 * the string table showing it.
 */
#include "core/settings/LanguageSetting.h"

#include <algorithm>

#include "platform/prefs/PreferenceStore.h"
#include "platform/text/StringTable.h"

namespace game {

std::string LanguageSetting::Chosen(const engine::PreferenceStore& prefs) {
    const std::string stored = prefs.GetString(Key);
    return stored.empty() ? engine::SystemLanguage() : stored;
}

void LanguageSetting::Choose(engine::PreferenceStore& prefs, const std::string& language) {
    // Only sets the value; this class leaves calling Save to others.
    prefs.SetString(Key, language);
    engine::StringTable::Main().SetLanguage(language);
}

void LanguageSetting::ChooseNext(engine::PreferenceStore& prefs) {
    engine::StringTable& table = engine::StringTable::Main();
    const std::vector<std::string> languages = table.AvailableLanguages();
    auto at = std::find(languages.begin(), languages.end(), table.language());
    // With three languages, index 2 gives (2 + 1) % 3 = 0; a current language missing from the
    // list also leads to index 0.
    const size_t next =
        at == languages.end() ? 0 : (static_cast<size_t>(at - languages.begin()) + 1) % languages.size();
    Choose(prefs, languages[next]);
}

}  // namespace game
