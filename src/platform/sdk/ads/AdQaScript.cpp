/*
 * Reads the QA script for the house ads from a JSON file into a struct that starts out with its
 * defaults. Each known member is checked by itself, and only a value that passes replaces its
 * default, so one bad entry leaves the others usable. Problems are appended to the caller's list
 * as text.
 */
#include "platform/sdk/ads/AdQaScript.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace engine {

AdQaScript AdQaScript::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    AdQaScript script;
    std::ifstream in(file, std::ios::binary);
    // A file that can't be opened gives the defaults and adds no error.
    if (!in) return script;
    const std::string label = file.string();
    // With exceptions turned off, broken JSON gives a discarded value, which is no object, so it
    // ends in the same error as a top-level array.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        errors.push_back(label + ": (root): expected a JSON object");
        return script;
    }
    auto number = [&](const std::string& key, const nlohmann::json& v, double& out, double lo, double hi) {
        // Both bounds are allowed. For the message they are cut to a few characters: 3600 becomes
        // 3600.000000 and then 3600.0.
        if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi) {
            errors.push_back(label + ": " + key + ": expected a number from " + std::to_string(lo).substr(0, 4) +
                             " to " + std::to_string(hi).substr(0, 6));
        } else {
            out = v.get<double>();
        }
    };
    auto flag = [&](const std::string& key, const nlohmann::json& v, bool& out) {
        if (!v.is_boolean()) {
            errors.push_back(label + ": " + key + ": expected true or false");
        } else {
            out = v.get<bool>();
        }
    };
    for (const auto& [key, v] : json.items()) {
        if (key == "initDelaySeconds")
            number(key, v, script.initDelaySeconds, 0, 3600);
        else if (key == "initNeverCompletes")
            flag(key, v, script.initNeverCompletes);
        else if (key == "fillRate")
            number(key, v, script.fillRate, 0, 1);
        else if (key == "fillPattern") {
            // The type test comes first because get would throw on a non-string. An empty text
            // passes, as it holds no wrong character.
            if (!v.is_string() || v.get<std::string>().find_first_not_of("01") != std::string::npos) {
                errors.push_back(label + ": fillPattern: expected a text of '0' and '1'");
            } else {
                script.fillPattern = v.get<std::string>();
            }
        } else if (key == "loadLatencySeconds")
            number(key, v, script.loadLatencySeconds, 0, 600);
        else if (key == "displayFails")
            flag(key, v, script.displayFails);
        else if (key == "clickOnShow")
            flag(key, v, script.clickOnShow);
        else if (key == "watchSeconds")
            number(key, v, script.watchSeconds, 0, 600);
        else if (key == "closeAfterSeconds")
            number(key, v, script.closeAfterSeconds, -1, 600);
        else if (key == "rewardBeforeHide")
            flag(key, v, script.rewardBeforeHide);
        else if (key == "network") {
            // Only a target for flag, which is called here for its error message; script.network
            // stays unset then.
            bool on = true;
            if (v.is_boolean())
                script.network = v.get<bool>();
            else
                flag(key, v, on);
        } else if (key == "seed") {
            // Refuses -1 and 1.5 alike.
            if (!v.is_number_unsigned())
                errors.push_back(label + ": seed: expected a whole number >= 0");
            else
                script.seed = v.get<uint64_t>();
        } else {
            errors.push_back(label + ": " + key + ": unknown member");
        }
    }
    return script;
}

}  // namespace engine
