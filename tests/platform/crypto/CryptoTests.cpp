// Base64 and AES-256-CBC over OpenSSL: round trips, strict decoding, wrong keys and sizes, and
// the HMAC the analytics back-end signs its batches with.
#include <gtest/gtest.h>

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Hmac.h"

namespace engine {
namespace {

// Passes short fixed strings through the codec, the cipher and the HMAC, and compares what comes
// back with the input or with known text. Decode, Encrypt and Decrypt report refusal as an empty
// optional, which keeps it apart from an empty string.
TEST(Base64Test, RoundTripsAndRefusesWhatIsNotBase64) {
    // "f" encodes with two '=', "fo" with one, "foo" with none. The explicit length 10 keeps the
    // last string from ending at its leading zero byte.
    for (std::string bytes : {std::string(), std::string("f"), std::string("fo"), std::string("foo"),
                              std::string("\0\xff\x10 binary", 10)}) {
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    }
    EXPECT_EQ(Base64::Encode("foob"), "Zm9vYg==");
    EXPECT_EQ(Base64::Decode("  Zm9vYg==\n"), "foob");
    for (const char* bad : {"Zm9vYg=", "Zm9v!g==", "Zm=vYg==", "Zm9vYg===", "Z"}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

TEST(AesCbcTest, RoundTripsWithTheKeyAndFailsWithAnother) {
    const std::string key(32, 'k'), iv(16, 'i');
    const std::string plain = R"({"keys":[{"_keyName":"A","_key":"B"}]})";
    const auto cipher = AesCbc::Encrypt(plain, key, iv);
    ASSERT_TRUE(cipher.has_value());
    // The 38 bytes of plain text gain 10 of padding, giving 48, three blocks.
    EXPECT_EQ(cipher->size() % 16, 0u);
    EXPECT_GT(cipher->size(), plain.size());  // PKCS7 always pads
    EXPECT_EQ(AesCbc::Decrypt(*cipher, key, iv), plain);
    std::string error;
    // CBC itself cannot tell a wrong key; the bad padding it leaves does.
    EXPECT_FALSE(AesCbc::Decrypt(*cipher, std::string(32, 'x'), iv, &error).has_value());
    EXPECT_FALSE(error.empty());
    // 15 bytes are less than one block.
    EXPECT_FALSE(AesCbc::Decrypt(cipher->substr(0, 15), key, iv).has_value());
    EXPECT_FALSE(AesCbc::Encrypt(plain, std::string(31, 'k'), iv).has_value());
    EXPECT_FALSE(AesCbc::Encrypt(plain, key, std::string(8, 'i')).has_value());
}

TEST(HmacTest, MatchesTheKnownSha256Vector) {
    // RFC 4231, test case 2.
    const std::string mac = Hmac::Sha256("Jefe", "what do ya want for nothing?");
    EXPECT_EQ(Base64::Encode(mac), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

}  // namespace
}  // namespace engine
