// SdkEndpoints: where the SDK back-ends send and fetch, read from DATA_DIR/sdk-endpoints.json:
//     { "analyticsCollectorUrl": "https://...", "attributionCollectorUrl": "https://...",
//       "remoteConfigUrl": "https://...", "timeoutMs": 5000 }
// Every member is optional; a missing file means "no collector, no remote configuration URL"
// (events are still written under DATA_DIR/analytics/). Only http and https URLs are accepted.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct SdkEndpoints {
    std::string analyticsCollectorUrl;
    std::string attributionCollectorUrl;
    std::string remoteConfigUrl;
    long timeoutMs = 5000;

    static constexpr const char* FileName = "sdk-endpoints.json";

    // Problems go to `errors` as "file: field: what was expected"; the faulty member keeps its
    // default, the rest of the file is used.
    static SdkEndpoints Load(const std::filesystem::path& file, std::vector<std::string>& errors);
};

}  // namespace engine
