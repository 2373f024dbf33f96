/*
 * Reads the endpoint settings from a JSON file into a struct that starts with its defaults. Load
 * looks at each member separately, so one bad entry adds an error and leaves the others in effect.
 */
#include "platform/sdk/network/SdkEndpoints.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

bool IsHttpUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

SdkEndpoints SdkEndpoints::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    SdkEndpoints endpoints;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened yields the defaults and no error, as the file is optional.
    if (!in) return endpoints;
    const std::string label = file.string();
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        errors.push_back(label + ": (root): expected a JSON object");
        return endpoints;
    }
    for (const auto& [key, value] : json.items()) {
        // Maps the key to the field it fills; null means the key is not one of the URLs.
        std::string* target = key == "analyticsCollectorUrl"     ? &endpoints.analyticsCollectorUrl
                              : key == "attributionCollectorUrl" ? &endpoints.attributionCollectorUrl
                              : key == "remoteConfigUrl"         ? &endpoints.remoteConfigUrl
                                                                 : nullptr;
        if (target) {
            // The type test has to come first, because get<std::string>() throws on a value of
            // another type.
            if (!value.is_string() || !IsHttpUrl(value.get<std::string>())) {
                errors.push_back(label + ": " + key + ": expected an http:// or https:// URL");
            } else {
                *target = value.get<std::string>();
            }
        } else if (key == "timeoutMs") {
            // Numbers in quotes and fractions such as 5000.0 fail the integer test; 99 and 60001
            // fail the range, while 100 and 60000 pass.
            if (!value.is_number_integer() || value.get<long>() < 100 || value.get<long>() > 60000) {
                errors.push_back(label + ": timeoutMs: expected an integer from 100 to 60000");
            } else {
                endpoints.timeoutMs = value.get<long>();
            }
        } else {
            errors.push_back(label + ": " + key + ": unknown member");
        }
    }
    return endpoints;
}

}  // namespace engine
