// StringTable: every text a player reads, by key, in the player's language. The tables are
// content: Strings/<language>.json under the content root, each one JSON object of
// "Key": "text" pairs; Strings/en.json is the reference every other language falls back to.
//
//     label->SetText(engine::Localize("Pause.Title"));                    // "PAUSED" / "PAUSA"
//     label->SetText(engine::LocalizeFormat("Level.Label", {"7"}));       // "LEVEL {0}" -> "LEVEL 7"
//
// Adopting it for a new text: put the English under a new key in Strings/en.json (and the other
// languages' files), then read it with Localize(key) in code or give the template's Text a "key"
// instead of a "text". A key no table has is logged once and shown as the key itself, so a
// missing text is visible but never breaks a screen. Texts the game logs or stores (progress
// keys, event names, log lines) never go through here.
//
// A broken language file is reported with its file and, for a bad entry, its key; the game
// then uses English for what is broken. Keys are case-sensitive; "{0}", "{1}" ... in a text are
// the places LocalizeFormat fills. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/runtime/Event.h"

namespace engine {

class StringTable {
public:
    static constexpr const char* English = "en";
    static constexpr const char* Folder = "Strings";

    // The game's table. Until Load is called it loads English from the content root (or the
    // source tree's content) on first use, so tests and tools read English.
    static StringTable& Main();

    // Raised after the language changed (Load or SetLanguage): keyed labels refresh themselves.
    Event<> OnLanguageChanged;

    // Reads English and `language` from `root`/Strings. A language without a file, or with a
    // broken one, is logged and English is used. False when English itself cannot be read.
    bool Load(const std::filesystem::path& root, std::string_view language);
    // Loads `language` from the root of the last Load (English when it has no usable file).
    void SetLanguage(std::string_view language);

    // The text of `key`: in the language, else in English, else the key itself (logged once).
    const std::string& Get(std::string_view key);
    // The text of `key` in the language or in English; null when no table has it (not logged:
    // for names that may or may not have a translation).
    const std::string* Find(std::string_view key);
    // Get, with "{0}" to "{9}" replaced by `args` in order, in one pass (what an argument brings
    // in is never filled again); a place with no argument stays as written.
    std::string Format(std::string_view key, std::initializer_list<std::string_view> args);

    // The language in use ("en" when the one asked for could not be loaded).
    const std::string& language() const { return _language; }
    // The languages with a table under the last Load's root, English first.
    std::vector<std::string> AvailableLanguages() const;
    // Counts language changes, for labels that check instead of subscribing.
    uint64_t generation() const { return _generation; }

    // Back to "nothing loaded" (tests).
    void Reset();

private:
    using Table = std::unordered_map<std::string, std::string>;
    bool ReadTable(const std::filesystem::path& file, Table& out) const;
    void EnsureLoaded();

    std::filesystem::path _root;
    Table _english;
    Table _current;
    std::string _language = English;
    bool _loaded = false;
    uint64_t _generation = 0;
    std::unordered_set<std::string> _missing;  // keys reported once; also what Get returns for them
};

// The content check of one table (a resource path under Strings/): valid JSON, an object of
// texts; for a language other than English, exactly English's keys with the same "{n}" places;
// for English, a text for every label's textKey in the templates and scenes.
// Registered for the Strings/ folder by RegisterStringTableAssets.
std::vector<std::string> CheckStringTable(const std::string& path);
void RegisterStringTableAssets();

// StringTable::Main().Get(key): the one call every screen uses.
const std::string& Localize(std::string_view key);
std::string LocalizeFormat(std::string_view key, std::initializer_list<std::string_view> args);
// The key's text when a table has one, else `fallback` (content names shown as written).
std::string LocalizeOr(std::string_view key, std::string_view fallback);

// The system's language from the locale (LC_ALL, then LC_MESSAGES, then LANG): "es_ES.UTF-8"
// gives "es"; "C", "POSIX" or nothing gives "en".
std::string SystemLanguage();

// The same from given values (empty or null: not set), for tests.
std::string LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace engine
