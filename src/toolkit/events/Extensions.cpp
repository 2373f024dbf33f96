/*
 * Turns names and string pairs into the text forms used for analytics and logs.
 */
#include "toolkit/events/Extensions.h"

#include <cctype>

#include <nlohmann/json.hpp>

namespace game {

namespace {

std::string LowerAscii(const std::string& text) {
    std::string out = text;
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string Extensions::ToJson(const OrderedStringMap& map) {
    // Starting from an object makes an empty map give {} instead of null. A repeated key keeps its
    // first place and takes the last value: a=1, b=2, a=3 gives {"a":"3","b":"2"}.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map) json[key] = value;
    return json.dump();
}

std::string Extensions::FormatToLowerWithUnderscore(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isupper(c)) {
            // Each capital is split off on its own, so "AdID" becomes "ad_i_d".
            if (i > 0 && text[i - 1] != '_') out += '_';
            out += static_cast<char>(std::tolower(c));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Extensions::FormatToLowerStringWithColon(const OrderedStringMap& map) {
    std::string out;
    for (const auto& [key, value] : map) out += LowerAscii(key) + ":" + LowerAscii(value) + ", ";
    return out;
}

}  // namespace game
