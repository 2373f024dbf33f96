// AdQaScript: how our house-ad mediation back-end behaves, so QA and tests can walk every path:
// read from DATA_DIR/ad-qa.json (all members optional) or set directly by a test.
//     { "initDelaySeconds": 1.0, "initNeverCompletes": false, "fillRate": 1.0, "fillPattern": "",
//       "loadLatencySeconds": 0.5, "displayFails": false, "clickOnShow": false,
//       "watchSeconds": 5.0, "closeAfterSeconds": -1, "rewardBeforeHide": true,
//       "network": true, "seed": 1 }
// (without "network" the real reachability decides)
// fillPattern, when not empty, overrides fillRate: one character per load request in turn, '1'
// fills and '0' does not ("10" fills and fails by turns).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AdQaScript {
    double initDelaySeconds = 1.0;
    bool initNeverCompletes = false;
    double fillRate = 1.0;
    std::string fillPattern;
    double loadLatencySeconds = 0.5;
    bool displayFails = false;
    bool clickOnShow = false;
    double watchSeconds = 5.0;        // length of a full-screen creative
    double closeAfterSeconds = -1.0;  // >= 0: the viewer closes the ad this early
    bool rewardBeforeHide = true;     // the reward callback comes before the hidden one
    // true: the network counts as there, false: as gone, none: the real reachability decides.
    // --offline wins over either.
    std::optional<bool> network;
    uint64_t seed = 1;

    static constexpr const char* FileName = "ad-qa.json";

    // A missing file gives the defaults. Problems go to `errors` ("file: member: expected ...");
    // a faulty member keeps its default.
    static AdQaScript Load(const std::filesystem::path& file, std::vector<std::string>& errors);
};

}  // namespace engine
