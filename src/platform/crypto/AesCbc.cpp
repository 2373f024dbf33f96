/*
 * Encrypts and decrypts byte strings through OpenSSL's EVP interface, keeping no state between
 * calls. Both public methods run the same routine, which checks the sizes, starts the cipher,
 * processes the input, finishes the padding and trims the result. A failure at any of these checks
 * returns nullopt with a short message.
 */
#include "platform/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> Crypt(bool encrypt, std::string_view input, std::string_view key, std::string_view iv,
                                 std::string* error) {
    auto fail = [error](const char* what) -> std::optional<std::string> {
        if (error) *error = what;
        return std::nullopt;
    };
    if (key.size() != AesCbc::KeySize) return fail("the AES key must be 32 bytes");
    if (iv.size() != AesCbc::IvSize) return fail("the AES initialisation vector must be 16 bytes");
    // Encryption does accept empty input: padding turns it into one full block, so a valid
    // ciphertext is never empty.
    if (!encrypt && (input.empty() || input.size() % 16 != 0)) return fail("the ciphertext is not whole AES blocks");

    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return fail("out of memory");
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) {
        return fail("the cipher could not start");
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::string out(input.size() + 16, '\0');
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                         reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) != 1) {
        return fail("the cipher failed");
    }
    int tail = 0;
    // Decryption holds back the last block until this call, which checks and removes its padding.
    // For 32 bytes of ciphertext, the update writes 16 and this adds 0 to 15.
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &tail) != 1) {
        return fail(encrypt ? "the cipher failed" : "bad padding (wrong key or damaged data)");
    }
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

}  // namespace

std::optional<std::string> AesCbc::Encrypt(std::string_view plain, std::string_view key, std::string_view iv,
                                           std::string* error) {
    return Crypt(true, plain, key, iv, error);
}

std::optional<std::string> AesCbc::Decrypt(std::string_view cipher, std::string_view key, std::string_view iv,
                                           std::string* error) {
    return Crypt(false, cipher, key, iv, error);
}

}  // namespace engine
