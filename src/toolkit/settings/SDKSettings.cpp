/*
 * Holds the shared copy of the SDK settings asset and reads the encrypted key list inside it.
 * Instance fills the copy on first use, and Release resets it. Key lookups go through Decrypt,
 * which decrypts _textKeys and gives the plain text to ParseKeyList; the resulting map is returned
 * to the caller and not kept.
 */
#include "toolkit/settings/SDKSettings.h"

#include <stdexcept>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "toolkit/settings/Encryption.h"

namespace game {

namespace {

const SDKSettings* g_testSdkSettings = nullptr;
bool g_sdkSettingsLoaded = false;

SDKSettings& LoadedSdkSettings() {
    static SDKSettings settings;
    return settings;
}

}  // namespace

SDKSettings& SDKSettings::Instance() {
    if (g_testSdkSettings) return const_cast<SDKSettings&>(*g_testSdkSettings);
    if (!g_sdkSettingsLoaded) {
        // Marks the attempt, not its success: after a failed load the defaults are served without
        // a retry until Release.
        g_sdkSettingsLoaded = true;
        const SDKSettings* asset = engine::Resources::Load<SDKSettings>(ResourcePath);
        LoadedSdkSettings() = asset ? *asset : SDKSettings();
        if (!asset) spdlog::error("SDKSettings: {} did not load; ads and SDK keys use their defaults", ResourcePath);
    }
    return LoadedSdkSettings();
}

void SDKSettings::Release() {
    if (!g_sdkSettingsLoaded) return;
    g_sdkSettingsLoaded = false;
    LoadedSdkSettings() = SDKSettings();
    engine::Resources::Unload(ResourcePath);
}

// The pointer is kept, not copied, so the installed object must outlive its use.
void SDKSettings::SetForTests(const SDKSettings* settings) { g_testSdkSettings = settings; }

std::map<std::string, std::string> SDKSettings::ParseKeyList(const std::string& text) {
    // With exceptions turned off, malformed text yields a discarded value that is not an object,
    // so it ends in the same error as a wrong shape.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("keys") || !json["keys"].is_array()) {
        throw std::runtime_error("the key list is not a JSON object with a \"keys\" array");
    }
    std::map<std::string, std::string> keys;
    size_t index = 0;
    for (const nlohmann::json& entry : json["keys"]) {
        const std::string where = "keys[" + std::to_string(index++) + "]";
        // The type checks come before get, which would otherwise throw a JSON exception that
        // Decrypt's runtime_error handler does not catch.
        if (!entry.is_object() || !entry.contains("_keyName") || !entry["_keyName"].is_string() ||
            !entry.contains("_key") || !entry["_key"].is_string()) {
            throw std::runtime_error(where + ": expected {\"_keyName\": string, \"_key\": string}");
        }
        const std::string name = entry["_keyName"].get<std::string>();
        // emplace leaves an existing name untouched and reports it, so a repeat is an error. The
        // message gives the position, counted from 0, and the name, but not the key.
        if (!keys.emplace(name, entry["_key"].get<std::string>()).second) {
            throw std::runtime_error(where + ": the key name " + name + " appears twice");
        }
    }
    return keys;
}

std::map<std::string, std::string> SDKSettings::Decrypt() const {
    std::string error;
    const std::optional<std::string> plain = Encryption::AESDecryption(_textKeys, &error);
    if (!plain) throw std::runtime_error(std::string(ResourcePath) + ": _textKeys: does not decrypt (" + error + ")");
    try {
        return ParseKeyList(*plain);
    } catch (const std::runtime_error& e) {
        // Puts the asset path and field in front, so the message leads to the place to edit.
        throw std::runtime_error(std::string(ResourcePath) + ": _textKeys: " + e.what());
    }
}

// Compares in name order, so if two names hold the same key the alphabetically first is returned.
std::string SDKSettings::NameOfKey(const std::string& key) const {
    try {
        for (const auto& [name, value] : Decrypt()) {
            if (value == key) return name;
        }
    } catch (const std::runtime_error&) {
        // An unreadable list names nothing.
    }
    return "unknown";
}

// A name that is not listed gives "", but an unreadable list still throws, unlike in NameOfKey.
std::string SDKSettings::GetKey(const std::string& keyName) const {
    const std::map<std::string, std::string> keys = Decrypt();
    auto it = keys.find(keyName);
    return it == keys.end() ? std::string() : it->second;
}

}  // namespace game
