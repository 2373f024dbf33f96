// The encrypted SDK key list: a round trip through the build's cipher, absent and duplicate
// names, a list that does not decrypt, and the shipped asset naming every key the toolkit asks for.
#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "toolkit/ToolkitTestKit.h"
#include "toolkit/settings/Encryption.h"
#include "toolkit/settings/SDKSettings.h"

namespace game {
namespace {

TEST(SDKSettingsTest, KeyListRoundTripAndAnAbsentName) {
    SDKSettings settings;
    settings._textKeys = testkit::EncryptKeyList(testkit::TestKeys());
    for (const auto& [name, key] : testkit::TestKeys()) EXPECT_EQ(settings.GetKey(name), key) << name;
    // A name that is not in the list gives an empty string and no exception. Callers can't tell it
    // from a key that is stored empty.
    EXPECT_EQ(settings.GetKey("MAX_NoSuchKey"), "");
    // Equal sizes, together with the loop above, show that decryption neither drops an entry nor
    // adds one.
    EXPECT_EQ(settings.Decrypt().size(), testkit::TestKeys().size());
}

TEST(SDKSettingsTest, BadListsAreErrorsThatNeverQuoteAKey) {
    // This text is put inside two of the encrypted lists, so it is present in the decrypted data
    // when the error is raised. A message that quoted its input would give it away.
    const std::string secret = "do-not-print-me-123";
    struct Case {
        const char* what;
        std::string textKeys;
        const char* fragment;
    };
    // Each row gets one step further than the one before: Base64, the cipher, the JSON, the fields
    // of an entry, and the uniqueness of names. The fragment tells which step refused the list, so
    // a row that fails for another reason does not pass.
    const Case cases[] = {
        {"not Base64", "***", "does not decrypt"},
        {"not the build's cipher", "AAAAAAAAAAAAAAAAAAAAAA==", "does not decrypt"},
        {"not JSON", *Encryption::AESEncryption("{\"keys\": [" + secret), "\"keys\" array"},
        {"an entry without a key", *Encryption::AESEncryption(R"({"keys":[{"_keyName":"A"}]})"), "keys[0]"},
        {"a name twice",
         *Encryption::AESEncryption(R"({"keys":[{"_keyName":"A","_key":")" + secret +
                                    R"("},{"_keyName":"A","_key":"y"}]})"),
         "appears twice"},
    };
    for (const Case& c : cases) {
        SDKSettings settings;
        settings._textKeys = c.textKeys;
        try {
            // The lists are broken as a whole, so asking for one key is enough to raise the error.
            // A normal return is reported as a failure, and the loop goes on to the next row.
            settings.GetKey("A");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // The message has to name the asset and the field, so that whoever edits the content
            // knows where to look.
            EXPECT_NE(message.find("TavroGames/SdkKeySettings: _textKeys"), std::string::npos)
                << c.what << ": " << message;
            EXPECT_NE(message.find(c.fragment), std::string::npos) << c.what << ": " << message;
            EXPECT_EQ(message.find(secret), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(SDKSettingsTest, TheShippedAssetNamesEveryKeyTheToolkitAsksFor) {
    // The resource root is shared by the whole process, so it is set back at the end of the test.
    engine::Resources::SetRoot(STYLESPRINT_ASSETS);
    const SDKSettings* asset = engine::Resources::Load<SDKSettings>(SDKSettings::ResourcePath);
    ASSERT_NE(asset, nullptr);
    const auto keys = asset->Decrypt();
    for (const char* name : {"MAX_SdkKey", "MAX_InterKey", "MAX_RewardedKey", "MAX_AppOpenKey", "MAX_BannerKey",
                             "AF_SdkKey", "GA_GameKey", "GA_SecretKey"}) {
        // The count is asserted first because at() throws on a missing name, which would hide
        // which key is absent.
        ASSERT_EQ(keys.count(name), 1u) << name;
        EXPECT_FALSE(keys.at(name).empty()) << name;
    }
    EXPECT_TRUE(asset->adsSettings().isEnabled);
    EXPECT_TRUE(asset->remoteConfigSettings().Has(RemoteConfigSettings::GameAnalytics));
    engine::Resources::SetRoot("");
}

}  // namespace
}  // namespace game
