// The crypto helpers in the browser build, which has no libcrypto (Base64 is portable and shared
// with the desktop). AES and HMAC are not available: the only users are the
// SDK key list, whose adapters then fail with this reason and the game plays on without ads,
// analytics or attribution, and the analytics upload, which is offline in the browser anyway.
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Hmac.h"

namespace engine {

namespace {

std::optional<std::string> NoCipherInTheBrowserWeb(std::string* error) {
    if (error) *error = "AES is not available in the browser build";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AesCbc::Encrypt(std::string_view, std::string_view, std::string_view, std::string* error) {
    return NoCipherInTheBrowserWeb(error);
}

std::optional<std::string> AesCbc::Decrypt(std::string_view, std::string_view, std::string_view, std::string* error) {
    return NoCipherInTheBrowserWeb(error);
}

// Empty: nothing signed in the browser build is ever sent (HttpClient is offline there).
std::string Hmac::Sha256(std::string_view, std::string_view) { return std::string(); }

}  // namespace engine
