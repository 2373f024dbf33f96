// The game application: command-line contract, start-up (log, random, content root, preference
// store, world, backends) and the frame loop until quit. main() is a thin shell around it so
// tests can run the whole game headless in-process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayLevelLog.h"

namespace engine {
class IFrameSystem;
}

namespace app {

struct AppOptions {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;  // default: $XDG_DATA_HOME/stylesprint
    std::filesystem::path assetsDir;               // default: the installed content, else the source tree's assets/
    int64_t frames = -1;                           // negative: until quit
    std::string scene = "Init";
    std::optional<uint64_t> seed;
    bool offline = false;
    std::string logLevel = "info";
    bool gles = false;
    std::string screenshot;        // PNG of the last frame (--frames), empty: none
    bool autoplay = false;         // a built-in player plays level after level (headless)
    int levels = 0;                // with autoplay: quit after this many levels were left (0: no limit)
    float autoplaySkill = 0.8f;    // with autoplay: how often it heads for the right gate of a pair
    std::filesystem::path record;  // write the run's replay here at quit; empty: none
    std::filesystem::path replay;  // play this replay back headless instead of a player; empty: none
    // Developer builds only (no such flags otherwise): open the developer panel at start, and
    // show this object in its scene explorer once it exists.
    bool devPanel = false;
    std::string devSelect;
    bool autoplayShop = false;  // with autoplay: buy a dance in the shop once the balance covers one
    float autoplayRead = 0.5f;  // with autoplay: seconds a screen is looked at before pressing
    bool fixedStep = false;     // in a window too, each frame is 1/60 s of game time
    int windowWidth = 540;      // the window's size at start (it may be resized); without --window
    int windowHeight = 960;     // the size and position the window had when the game last quit
    bool windowGiven = false;   // --window was given: its size wins over the remembered one
    bool fullscreen = false;    // start full screen (F11 or Alt+Enter switch at any time)
    std::string language;       // texts in this language for the run; empty: the setting, else the system's
    // The model viewer (scene ModelViewer): the model, the outfit put on it and the one state to
    // play; a model given alone opens the viewer.
    std::string view, viewOutfit, viewState;
    // Joins the frame loop after every other system (tests watch whole frames through it).
    engine::IFrameSystem* frameWatcher = nullptr;
};

// Parses argv into `options`. Returns an exit code when the program should stop right away
// (help, or a bad flag, already reported), or nullopt to go on.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);

// Where the player's data lives when --data-dir is not given.
std::filesystem::path DefaultDataDir();

struct AppResult {
    int exitCode = 0;
    int64_t frames = 0;
    std::string finalScene;
    double msPerFrame = 0.0;       // mean wall time of a whole frame (game work and drawing)
    double logicMsPerFrame = 0.0;  // the game work's share of it
    // With autoplay: levels left and how they ended.
    int levels = 0, won = 0, lost = 0, died = 0;
    std::vector<game::AutoplayLevel> playedLevels;  // one per level left, in order
    std::vector<game::AutoplayPayout> payouts;      // one per won level's pay-out, in order
    int boughtDance = -1;                           // with autoplayShop: the dance bought, or -1
    std::vector<std::string> winDances;             // the dance of each won level, in order
    // With --replay: whether it played back to the recorded result, and the line that says so.
    bool replayMatched = false;
    std::string replayReport;
};

AppResult RunApp(const AppOptions& options);

}  // namespace app
