// sdk-keys: the designer's tool for the encrypted SDK key list.
//   sdk-keys encrypt KEYS.json --asset assets/TavroGames/SdkKeySettings.json
//       encrypts a plain key file ({"keys": [{"_keyName": "MAX_SdkKey", "_key": "..."}, ...]})
//       with the build's AES key and writes it into the asset's "_textKeys" (or prints it with
//       no --asset). Keep the plain file outside the repository.
//   sdk-keys check assets/TavroGames/SdkKeySettings.json
//       decrypts the asset's list and prints the key names it holds, never their values.
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "toolkit/settings/Encryption.h"
#include "toolkit/settings/SDKSettings.h"

namespace {

// Fails only when the file cannot be opened, and then leaves `text` as it was. An empty file still
// returns true, with empty text, so callers have to judge the content themselves.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

int Encrypt(const std::string& keysPath, const std::string& assetPath) {
    std::string plain;
    if (!ReadFile(keysPath, plain)) {
        std::cerr << keysPath << ": cannot be read\n";
        return 1;
    }
    try {
        // Called only for the exception it throws on a bad list; the result is dropped. Running it
        // first means a malformed key file ends here with exit code 1, before the asset is
        // touched.
        game::SDKSettings::ParseKeyList(plain);
    } catch (const std::exception& e) {
        std::cerr << keysPath << ": " << e.what() << "\n";
        return 1;
    }
    std::string error;
    // Encrypts the file's text exactly as read, not a re-serialised form of the parsed list.
    const auto cipher = game::Encryption::AESEncryption(plain, &error);
    if (!cipher) {
        std::cerr << "sdk-keys: " << error << "\n";
        return 1;
    }
    // Only the cipher text goes to stdout here, while errors go to stderr, so the output can be
    // redirected.
    if (assetPath.empty()) {
        std::cout << *cipher << "\n";
        return 0;
    }
    std::string assetText;
    // An asset that cannot be opened is not an error: the object stays empty and the write below
    // creates a file holding just `_textKeys`. The ordered type keeps an existing asset's fields
    // in their order.
    nlohmann::ordered_json asset = nlohmann::ordered_json::object();
    if (ReadFile(assetPath, assetText)) {
        // With exceptions off, bad JSON yields a discarded value, which fails the is_object test,
        // so the command stops before the file is truncated.
        asset = nlohmann::ordered_json::parse(assetText, nullptr, false);
        if (!asset.is_object()) {
            std::cerr << assetPath << ": (root): expected a JSON object\n";
            return 1;
        }
    }
    asset["_textKeys"] = *cipher;
    std::ofstream out(assetPath, std::ios::trunc | std::ios::binary);
    out << asset.dump(2) << "\n";
    if (!out) {
        std::cerr << assetPath << ": cannot be written\n";
        return 1;
    }
    std::cout << "sdk-keys: " << assetPath << ": key list written\n";
    return 0;
}

int Check(const std::string& assetPath) {
    std::string text;
    if (!ReadFile(assetPath, text)) {
        std::cerr << assetPath << ": cannot be read\n";
        return 1;
    }
    const nlohmann::json asset = nlohmann::json::parse(text, nullptr, false);
    // The order matters: the const operator[] needs the key to exist, so contains has to come
    // first.
    if (!asset.is_object() || !asset.contains("_textKeys") || !asset["_textKeys"].is_string()) {
        std::cerr << assetPath << ": _textKeys: expected the encrypted key list as a string\n";
        return 1;
    }
    game::SDKSettings settings;
    settings._textKeys = asset["_textKeys"].get<std::string>();
    try {
        // Decrypt runs once, before the first name is printed. The key is only tested for
        // emptiness.
        for (const auto& [name, key] : settings.Decrypt()) {
            std::cout << name << (key.empty() ? " (empty)" : "") << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"sdk-keys: the encrypted SDK key list"};
    cli.require_subcommand(1);
    std::string keys, asset, checkAsset;
    CLI::App* encrypt = cli.add_subcommand("encrypt", "encrypt a plain key file");
    encrypt->add_option("keys", keys, "the plain key file")->required();
    encrypt->add_option("--asset", asset, "the SDK settings asset to write the list into");
    CLI::App* check = cli.add_subcommand("check", "list the key names of an asset's key list");
    check->add_option("asset", checkAsset, "the SDK settings asset")->required();
    CLI11_PARSE(cli, argc, argv);
    // Tests whether the subcommand was parsed; the bare pointer would be true either way. Exactly
    // one subcommand is required, so otherwise it was check.
    if (*encrypt) return Encrypt(keys, asset);
    return Check(checkAsset);
}
