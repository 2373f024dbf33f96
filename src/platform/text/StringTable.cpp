// StringTable: reading and checking the language files, the fall-back chain, the locale.
#include "platform/text/StringTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetErrors.h"
#include "platform/assets/Resources.h"

#ifndef STYLESPRINT_ENGINE_DATA
// Used by Load's second attempt at reading English. A build can define its own path; without one,
// the folder is "assets", taken relative to the working directory.
#define STYLESPRINT_ENGINE_DATA "assets"
#endif

namespace engine {

namespace {

// Joins root, folder and file name, so "es" gives root/Strings/es.json. The language goes into the
// path unchecked here; SetLanguage runs IsLanguageCode on it first.
std::filesystem::path LanguageFile(const std::filesystem::path& root, std::string_view language) {
    return root / StringTable::Folder / (std::string(language) + ".json");
}

// Language codes are short lower-case words ("en", "es", "pt-br"): anything else is not a file
// name to build, so a stored setting cannot point the reader elsewhere.
bool IsLanguageCode(std::string_view code) {
    // The length limit is inclusive: 16 characters pass, 17 do not.
    if (code.empty() || code.size() > 16) return false;
    for (char c : code) {
        // Digits, dots, slashes and upper case all fail, so "pt-br" passes and "pt-BR" does not.
        // The cast matters because std::islower is undefined for negative char values, which bytes
        // above 127 can be.
        if (!(std::islower(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    }
    return true;
}

}  // namespace

StringTable& StringTable::Main() {
    static StringTable table;
    return table;
}

// Returns false without touching `out` when the file cannot be opened, parsed or is not an object.
// A file that cannot be opened is not logged here, so the callers report that case in their own
// words.
bool StringTable::ReadTable(const std::filesystem::path& file, Table& out) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions turned off, a syntax error comes back as a discarded value, which has to be
    // tested before the value is used.
    const nlohmann::json json = nlohmann::json::parse(buffer.str(), nullptr, /*allow_exceptions=*/false);
    const std::string name = std::string(Folder) + "/" + file.filename().string();
    if (json.is_discarded()) {
        spdlog::error("{}: not valid JSON; expected an object of \"Key\": \"text\" pairs", name);
        return false;
    }
    if (!json.is_object()) {
        spdlog::error("{}: expected an object of \"Key\": \"text\" pairs", name);
        return false;
    }
    out.clear();
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            spdlog::error("{}: field '{}': expected a text; English is used for it", name, key);
            // One bad entry does not reject the file. Its key stays out of the table, so Find goes
            // on to the English text for that key alone.
            continue;
        }
        out.emplace(key, value.get<std::string>());
    }
    return true;
}

bool StringTable::Load(const std::filesystem::path& root, std::string_view language) {
    _root = root;
    // Must be set before SetLanguage runs below: that calls EnsureLoaded, which would otherwise
    // start a second Load from the default root.
    _loaded = true;
    _english.clear();
    _current.clear();
    // Forgetting the reported keys lets a key that is still missing after this load be logged
    // again. It also ends the life of the references Get returned for such keys.
    _missing.clear();
    bool englishRead = ReadTable(LanguageFile(root, English), _english);
    if (!englishRead) {
        // Content without its own tables (test content, tools) still reads the game's English.
        const std::filesystem::path shipped = std::filesystem::path(STYLESPRINT_ENGINE_DATA);
        if (shipped != root) englishRead = ReadTable(LanguageFile(shipped, English), _english);
        // Moving the root along with English makes SetLanguage and AvailableLanguages look for the
        // other languages beside the English file that was really read.
        if (englishRead) _root = shipped;
    }
    if (!englishRead) spdlog::error("{}/{}.json: cannot be read; texts show their keys", Folder, English);
    SetLanguage(language);
    // Reports on English only. A requested language that could not be used still gives true, and
    // language() tells which one was chosen.
    return englishRead;
}

// Empties the current table, then fills it only if the code is valid, the file exists and it can
// be read; any other outcome leaves English. References that Get or Find returned from the old
// language's table are invalid afterwards.
void StringTable::SetLanguage(std::string_view language) {
    EnsureLoaded();
    std::string chosen = English;
    _current.clear();
    // English needs no second copy: _current stays empty and each lookup falls through to
    // _english.
    if (language != English) {
        if (!IsLanguageCode(language)) {
            spdlog::error("language '{}': expected a language code such as \"es\"; English is used", language);
        } else if (!std::filesystem::exists(LanguageFile(_root, language))) {
            spdlog::warn("{}/{}.json: no table for this language; English is used", Folder, language);
        } else if (ReadTable(LanguageFile(_root, language), _current)) {
            chosen = std::string(language);
        } else {
            _current.clear();
            spdlog::warn("{}/{}.json: unusable; English is used", Folder, language);
        }
    }
    // Assigned from the copy in `chosen` only after `language` has been read for the last time
    // before the log line, which prints the language in use and not the one asked for.
    _language = chosen;
    // Counted before the event is raised, so a listener that reads generation() already sees the
    // new number. Both happen even if the language stays the same.
    ++_generation;
    spdlog::info("texts: language '{}' ({} texts, {} in English)", _language,
                 _language == English ? _english.size() : _current.size(), _english.size());
    OnLanguageChanged.Raise();
}

void StringTable::EnsureLoaded() {
    if (_loaded) return;
    _loaded = true;
    Load(Resources::Root(), English);
}

const std::string* StringTable::Find(std::string_view key) {
    EnsureLoaded();
    // The tables are keyed by std::string, so the view is copied once for both lookups.
    const std::string name(key);
    if (auto it = _current.find(name); it != _current.end()) return &it->second;
    if (auto it = _english.find(name); it != _english.end()) return &it->second;
    return nullptr;
}

const std::string& StringTable::Get(std::string_view key) {
    if (const std::string* text = Find(key)) return *text;
    const std::string name(key);
    // The set serves two ends: `added` is true only the first time, which limits the warning to
    // one per key, and the stored string outlives this call, so a reference to it can be returned.
    // Elements of an unordered_set keep their address when it grows.
    auto [it, added] = _missing.insert(name);
    if (added) spdlog::warn("texts: no text for key '{}' in {}/{}.json; the key is shown", name, Folder, English);
    return *it;
}

std::string StringTable::Format(std::string_view key, std::initializer_list<std::string_view> args) {
    const std::string& text = Get(key);
    // One pass over the text: what an argument brings in is never read as a place itself.
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Only a single digit between braces counts as a place, so "{12}" and "{x}" are copied as
        // written. The size test keeps the two look-ahead reads inside the text.
        if (c == '{' && at + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1])) &&
            text[at + 2] == '}') {
            const size_t index = static_cast<size_t>(text[at + 1] - '0');
            if (index < args.size()) {
                out.append(*(args.begin() + index));
                // Skips the digit and the closing brace; the loop's own step skips the opening
                // one. In "LEVEL {0}" the place starts at 6, `at` becomes 8, then 9, and the loop
                // ends.
                at += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::vector<std::string> StringTable::AvailableLanguages() const {
    std::vector<std::string> languages{English};
    std::error_code ec;
    std::vector<std::string> others;
    // With an error code passed in, a missing folder gives an empty loop instead of an exception,
    // and the result is English alone.
    for (const auto& entry : std::filesystem::directory_iterator(_root / Folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string code = entry.path().stem().string();
        if (code != English && IsLanguageCode(code)) others.push_back(code);
    }
    // Directory order is unspecified, so sorting gives a stable list after English.
    std::sort(others.begin(), others.end());
    languages.insert(languages.end(), others.begin(), others.end());
    return languages;
}

void StringTable::Reset() {
    _root.clear();
    _english.clear();
    _current.clear();
    _missing.clear();
    _language = English;
    _loaded = false;
    // Counts on instead of returning to zero, so a label comparing generations notices the reset.
    // OnLanguageChanged is not raised here.
    ++_generation;
}

namespace {

// The "{n}" places of a text, in order of n, as one string to compare.
std::string PlacesOf(const std::string& text) {
    std::string places;
    for (int n = 0; n < 10; ++n) {
        // Each place is noted once, wherever it stands: "{1} of {0}" and "{0}/{1}, {0}" both give
        // "01". Translations may therefore reorder or repeat places.
        if (text.find("{" + std::to_string(n) + "}") != std::string::npos) places += static_cast<char>('0' + n);
    }
    return places;
}

// Every label's "textKey" in the templates and scenes must have an English text, or the label
// would show its key.
void CheckTextKeysOfContent(const nlohmann::json& english, std::vector<std::string>& problems) {
    for (const char* folder : {"Templates/", "Scenes/"}) {
        for (const std::string& asset : Resources::List(folder)) {
            nlohmann::json json;
            std::vector<std::string> unreadable;
            if (!Resources::ReadJson(asset, json, unreadable)) continue;  // its own checker says why
            // An explicit stack walks the whole tree, so a textKey is found at any depth. The
            // pointers stay valid because `json` is not changed during the walk.
            std::vector<const nlohmann::json*> open{&json};
            while (!open.empty()) {
                const nlohmann::json* node = open.back();
                open.pop_back();
                if (node->is_object()) {
                    const auto key = node->find("textKey");
                    if (key != node->end() && key->is_string() && !english.contains(key->get<std::string>())) {
                        problems.push_back(ErrorLine(Resources::FileLabel(asset), "textKey",
                                                     "'" + key->get<std::string>() + "' has no text in " +
                                                         std::string(StringTable::Folder) + "/" + StringTable::English +
                                                         ".json"));
                    }
                }
                if (node->is_structured()) {
                    for (const auto& child : *node) open.push_back(&child);
                }
            }
        }
    }
}

}  // namespace

std::vector<std::string> CheckStringTable(const std::string& path) {
    std::vector<std::string> problems;
    nlohmann::json json;
    if (!Resources::ReadJson(path, json, problems)) return problems;
    const std::string file = Resources::FileLabel(path);
    if (!json.is_object()) {
        problems.push_back(ErrorLine(file, "", "expected an object of \"Key\": \"text\" pairs"));
        return problems;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) problems.push_back(ErrorLine(file, key, "expected a text"));
    }
    const std::string englishPath = std::string(StringTable::Folder) + "/" + StringTable::English;
    // Resource paths carry no ".json" here. English is the reference itself, so it is checked
    // against the content's labels and not against a language table.
    if (path == englishPath) {
        CheckTextKeysOfContent(json, problems);
        return problems;
    }
    nlohmann::json english;
    std::vector<std::string> englishProblems;
    if (!Resources::ReadJson(englishPath, english, englishProblems) || !english.is_object()) {
        problems.push_back(
            ErrorLine(file, "", "no readable " + Resources::FileLabel(englishPath) + " to compare with"));
        return problems;
    }
    for (const auto& [key, value] : english.items()) {
        if (!json.contains(key)) {
            // The contains test above comes first because operator[] on a non-const object would
            // insert a null for an absent key. Non-text values are skipped here; the loops over
            // each file's own table report them.
            problems.push_back(ErrorLine(file, key, "missing: the English text would show"));
        } else if (value.is_string() && json[key].is_string() &&
                   PlacesOf(value.get<std::string>()) != PlacesOf(json[key].get<std::string>())) {
            problems.push_back(ErrorLine(file, key, "expected the same {0}, {1} ... places as in English"));
        }
    }
    for (const auto& [key, value] : json.items()) {
        if (!english.contains(key)) problems.push_back(ErrorLine(file, key, "not a key of the English table"));
    }
    return problems;
}

void RegisterStringTableAssets() {
    AssetCatalog::Register(std::string(StringTable::Folder) + "/", "string table", CheckStringTable);
}

const std::string& Localize(std::string_view key) { return StringTable::Main().Get(key); }

std::string LocalizeFormat(std::string_view key, std::initializer_list<std::string_view> args) {
    return StringTable::Main().Format(key, args);
}

std::string LocalizeOr(std::string_view key, std::string_view fallback) {
    // Uses Find and not Get, so a key without a text is neither logged nor remembered as missing.
    const std::string* text = StringTable::Main().Find(key);
    return text ? *text : std::string(fallback);
}

std::string LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    const char* chosen = nullptr;
    // The first value that is set and not empty wins, even if it then turns out to be unusable;
    // later ones are not tried.
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value && *value) {
            chosen = value;
            break;
        }
    }
    if (!chosen) return StringTable::English;
    std::string code;
    // Stops at the territory, encoding or modifier: "pt_BR.UTF-8" gives "pt", and "C.UTF-8" gives
    // "c", which becomes English below. A hyphen does not stop it, so "pt-BR" gives "pt-br".
    for (const char* c = chosen; *c && *c != '_' && *c != '.' && *c != '@'; ++c) {
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    if (code.empty() || code == "c" || code == "posix" || !IsLanguageCode(code)) return StringTable::English;
    return code;
}

std::string SystemLanguage() {
    return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace engine
