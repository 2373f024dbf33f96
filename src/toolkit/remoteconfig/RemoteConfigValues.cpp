/*
 * Gives the toolkit its remote settings through static getters that pair a key with a built-in
 * default. Each read goes to the shared manager pointer at the moment of the call and nothing is
 * cached, so a value can change between two reads. Whole numbers pass through ReadCount, which
 * also refuses negatives; flags and the one string are taken as the manager returns them. Until
 * SetManager is given a manager, the getters return their defaults.
 */
#include "toolkit/remoteconfig/RemoteConfigValues.h"

#include <map>

#include <spdlog/spdlog.h>

#include "toolkit/remoteconfig/RemoteConfigManager.h"
#include "toolkit/startup/TavroGamesLoger.h"

namespace game {

namespace {

// Not owned: nothing here deletes it, so whoever sets it must set null or another manager before
// destroying it.
RemoteConfigManager* g_remoteValuesManager = nullptr;

}  // namespace

void RemoteConfigValues::SetManager(RemoteConfigManager* manager) { g_remoteValuesManager = manager; }
RemoteConfigManager* RemoteConfigValues::Manager() { return g_remoteValuesManager; }

// Zero is accepted, so a remote 0 is used as it is and does not fall back to the default.
int RemoteConfigValues::ReadCount(const char* key, int defaultValue) {
    if (!g_remoteValuesManager) return defaultValue;
    const int value = g_remoteValuesManager->TryGetValue<int>(key, defaultValue);
    if (value >= 0) return value;
    // Pacing reads these at every decision: say it once per bad value, not once per frame.
    static std::map<std::string, int> warned;
    // Remembers the last bad value for each key. Reading -5, -5, -7 warns at the first -5, stays
    // silent at the second and warns again at -7. Good values return earlier and do not clear the
    // entry, so -5, 30, -5 warns once.
    auto [it, added] = warned.emplace(key, value);
    if (added || it->second != value) {
        it->second = value;
        spdlog::warn("RemoteConfigValues: remote {} = {} is below 0; using the default {}", key, value, defaultValue);
    }
    return defaultValue;
}

bool RemoteConfigValues::ReadBool(const char* key, bool defaultValue) {
    return g_remoteValuesManager ? g_remoteValuesManager->TryGetValue<bool>(key, defaultValue) : defaultValue;
}

// The key strings here are repeated in Init for the log, so renaming a key means changing both
// places.
int RemoteConfigValues::inters_cd() { return ReadCount("inters_cd", 30); }
int RemoteConfigValues::inters_cd_rv() { return ReadCount("inters_cd_rv", 30); }
int RemoteConfigValues::inters_level() { return ReadCount("inters_level", 2); }
int RemoteConfigValues::inters_seconds() { return ReadCount("inters_seconds", 150); }
int RemoteConfigValues::app_open_launch() { return ReadCount("app_open_launch", 1); }
int RemoteConfigValues::app_open_delay() { return ReadCount("app_open_delay", 30); }
int RemoteConfigValues::app_open_cd() { return ReadCount("app_open_cd", 30); }
// Only a missing manager is handled here; with one set, "none" is passed along as the default for
// it to fall back on.
std::string RemoteConfigValues::ab_testing() {
    return g_remoteValuesManager ? g_remoteValuesManager->TryGetValue<std::string>("ab_testing", "none") : "none";
}
bool RemoteConfigValues::IsDebug() { return ReadBool("IsDebug", false); }
bool RemoteConfigValues::inters_uselvls() { return ReadBool("inters_uselvls", true); }
bool RemoteConfigValues::appOpen_cold_enabled() { return ReadBool("appOpen_cold_enabled", true); }
bool RemoteConfigValues::appOpen_soft_enabled() { return ReadBool("appOpen_soft_enabled", true); }

// Logs the values in effect, after defaults and the negative check, because it calls the same
// getters as everyone else. Called before SetManager, it logs the built-in defaults.
void RemoteConfigValues::Init() {
    auto line = [](const char* key, const std::string& value) {
        TavroGamesLoger::DebugLog(std::string("[RemoteConfigValues] inited local value (") + key + "): " + value);
    };
    // Writes flags as "True" and "False", spellings that RemoteValueParser::ParseBool also reads.
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    line("inters_cd", std::to_string(inters_cd()));
    line("inters_cd_rv", std::to_string(inters_cd_rv()));
    line("inters_level", std::to_string(inters_level()));
    line("inters_seconds", std::to_string(inters_seconds()));
    line("app_open_launch", std::to_string(app_open_launch()));
    line("app_open_delay", std::to_string(app_open_delay()));
    line("app_open_cd", std::to_string(app_open_cd()));
    line("ab_testing", ab_testing());
    line("IsDebug", flag(IsDebug()));
    line("inters_uselvls", flag(inters_uselvls()));
    line("appOpen_cold_enabled", flag(appOpen_cold_enabled()));
    line("appOpen_soft_enabled", flag(appOpen_soft_enabled()));
}

}  // namespace game
