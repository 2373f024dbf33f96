// Application: process-wide services. The back-end and frame loop report focus changes and the
// end of the run (NotifyFocus, NotifyQuit) and read what game code asked for (QuitRequested,
// targetFrameRate); game code subscribes to OnFocusChanged / OnQuitting, asks to quit, and opens
// links with OpenURL.
//
// Defaults at start-up: focused, internet reachable, 60 frames per second, no persistent data
// path, URLs handed to xdg-open (UrlOpener::System()). Headless runs install UrlOpener::Logging().
// Single-threaded like the rest of the engine, except RequestQuit, which any thread or a signal
// handler may call. Do not subscribe to the events during static initialisation.
#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/UrlOpener.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

class Application {
public:
    static constexpr int DefaultFrameRate = 60;
    static constexpr int UnlimitedFrameRate = -1;

    // Raised with the new state, only when it changes.
    static Event<bool> OnFocusChanged;
    // Raised once, when the run ends: save what must survive.
    static Event<> OnQuitting;

    // Called by the back-end. Raises OnFocusChanged only if `focused` differs from the current state.
    static void NotifyFocus(bool focused);
    // Called by the frame loop as the run ends. Raises OnQuitting the first time only (also when a
    // handler calls it again) and makes QuitRequested() true.
    static void NotifyQuit();
    static bool isFocused();
    static bool isQuitting();

    // Game code asks the loop to stop after the current frame.
    static void RequestQuit();
    static bool QuitRequested();

    // Frames per second the loop aims for; UnlimitedFrameRate (-1) means as fast as possible.
    // Any value <= 0 is stored as -1.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // False when started with --offline: code that would use the network stays quiet.
    static bool internetReachable();
    static void SetInternetReachable(bool reachable);

    // Where saves, preferences and the log live; set once at start-up.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    // Hands `url` to the installed opener if UrlOpener allows it (see UrlOpener.h); a refused URL
    // is logged as a warning and not opened. Returns true if the opener took it.
    static bool OpenURL(std::string_view url);
    // An empty handler makes OpenURL refuse everything.
    static void SetUrlOpener(UrlOpener::Handler opener);

    // Full screen. The window back-end installs the switch (it is given the state asked for and
    // returns the state reached); without one, as headless, asking changes nothing.
    static bool isFullscreen();
    static void SetFullscreen(bool fullscreen);
    static void ToggleFullscreen() { SetFullscreen(!isFullscreen()); }
    static void SetFullscreenSwitch(std::function<bool(bool)> fullscreenSwitch, bool current);

    // Back to the start-up defaults, except that URLs go to UrlOpener::Logging() so tests never
    // start a browser. Drops every handler of both events.
    static void ResetForTests();
    // A new run of the frame loop in the same process: not quitting, focused; subscriptions,
    // settings and the URL opener are kept.
    static void BeginRun();
};

}  // namespace engine
