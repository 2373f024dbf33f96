// SDKSettings: the toolkit's settings asset "TavroGames/SdkKeySettings": the encrypted SDK key
// list and the ad, consent, rate-us and remote-configuration settings. Instance() loads it on
// first read; Release() drops it so the next read loads it again.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/assets/Reflection.h"

namespace game {

struct AdsSettings {
    bool automaticInterOnComleteLevel = false;
    bool isEnabled = true;
    std::string loadingScreenPrefab;      // resource path of the cold-start loading screen
    std::string loadingScreenSoftPrefab;  // resource path of the return-to-app loading screen
    bool AgeRestrictedUser = false;
    bool DoNotSell = true;

    void Fields(engine::FieldVisitor& v) {
        v.Field("automaticInterOnComleteLevel", automaticInterOnComleteLevel);
        v.Field("isEnabled", isEnabled);
        v.Field("loadingScreenPrefab", loadingScreenPrefab);
        v.Field("loadingScreenSoftPrefab", loadingScreenSoftPrefab);
        v.Field("AgeRestrictedUser", AgeRestrictedUser);
        v.Field("DoNotSell", DoNotSell);
    }
};

struct UserConcentSettings {
    std::string _userConsentUIPrefab;
    std::string _privacyPolicyLink;

    const std::string& userConsentUIPrefab() const { return _userConsentUIPrefab; }
    const std::string& privacyPolicyLink() const { return _privacyPolicyLink; }
    void Fields(engine::FieldVisitor& v) {
        v.Field("_userConsentUIPrefab", _userConsentUIPrefab);
        v.Field("_privacyPolicyLink", _privacyPolicyLink);
    }
};

struct RateUsSettings {
    bool IsEnabled = true;
    bool FirstLevelAutoShow = true;
    bool AutoShow = true;
    int NLevelToShow = 7;
    int NLaunchesToShow = 3;
    std::string ViewPrefab;
    // Where a five-star rating sends the player for a review: the game's store page (http or
    // https; anything else is refused when opened).
    std::string StorePageUrl;

    void Fields(engine::FieldVisitor& v) {
        v.Field("IsEnabled", IsEnabled);
        v.Field("FirstLevelAutoShow", FirstLevelAutoShow);
        v.Field("AutoShow", AutoShow);
        v.Field("NLevelToShow", NLevelToShow);
        v.Field("NLaunchesToShow", NLaunchesToShow);
        v.Field("ViewPrefab", ViewPrefab);
        v.Field("StorePageUrl", StorePageUrl);
    }
};

struct RemoteConfigSettings {
    // Flags; only GameAnalytics changes what the toolkit does.
    enum SDK : int { Firebase = 1, GameAnalytics = 2, Brondel = 4, DevToDev = 8 };
    int SelectedSDK = GameAnalytics;

    bool Has(SDK flag) const { return (SelectedSDK & flag) != 0; }
    void Fields(engine::FieldVisitor& v) { v.Field("SelectedSDK", SelectedSDK); }
};

class SDKSettings {
public:
    static constexpr const char* kAssetKind = "SDK settings";
    static constexpr const char* ResourcePath = "TavroGames/SdkKeySettings";

    // Loads the asset on first read; a missing or broken asset gives the defaults (logged) and
    // an empty key list.
    static SDKSettings& Instance();
    static void Release();

    const AdsSettings& adsSettings() const { return _adsSettings; }
    const UserConcentSettings& userConcentSettings() const { return _userConcentSettings; }
    const RateUsSettings& rateUsSettings() const { return _rateUsSettings; }
    const RemoteConfigSettings& remoteConfigSettings() const { return _remoteConfigSettings; }

    // The whole key list by key name. Throws std::runtime_error (never with a key in its text)
    // when the list does not decrypt, is not the expected JSON, or names a key twice.
    std::map<std::string, std::string> Decrypt() const;
    // One key, or "" when the list does not name it. Decrypts afresh on every call.
    std::string GetKey(const std::string& keyName) const;
    // The name under which the list holds `key` ("MAX_InterKey"), or "unknown": what reports of
    // an ad unit write instead of the unit itself, so no key of the list is ever written out.
    std::string NameOfKey(const std::string& key) const;

    // Parses decrypted key-list text; the same rules as Decrypt.
    static std::map<std::string, std::string> ParseKeyList(const std::string& json);

    void Fields(engine::FieldVisitor& v) {
        v.Field("_textKeys", _textKeys);
        v.Field("_adsSettings", _adsSettings);
        v.Field("_userConcentSettings", _userConcentSettings);
        v.Field("_rateUsSettings", _rateUsSettings);
        v.Field("_remoteConfigSettings", _remoteConfigSettings);
    }

    std::string _textKeys;  // Base64 of the AES ciphertext of the key-list JSON
    AdsSettings _adsSettings;
    UserConcentSettings _userConcentSettings;
    RateUsSettings _rateUsSettings;
    RemoteConfigSettings _remoteConfigSettings;

    // Tests install a settings object of their own; null goes back to loading the asset.
    static void SetForTests(const SDKSettings* settings);
};

}  // namespace game
