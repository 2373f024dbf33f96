// Application: the process-wide state behind the static functions, and the guards that keep a
// throwing event handler or URL opener from taking the game down.
#include "platform/runtime/Application.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <exception>
#include <string>
#include <utility>

namespace engine {

// Keeps one process-wide state object plus a separate atomic quit flag, and the static functions
// read and write these. Focus and quit reports update the state first and then raise their event
// through a guard that logs exceptions instead of passing them on. A quit request only sets the
// flag, which the loop has to poll. Opening a URL goes through the refusal check, then the
// installed opener, and each failure on that path ends in a log line and false.
Event<bool> Application::OnFocusChanged;
Event<> Application::OnQuitting;

namespace {

struct ApplicationState {
    bool focused = true;
    bool quitting = false;
    int targetFrameRate = Application::DefaultFrameRate;
    bool internetReachable = true;
    std::filesystem::path persistentDataPath;
    UrlOpener::Handler urlOpener = UrlOpener::System();
    bool fullscreen = false;
    std::function<bool(bool)> fullscreenSwitch;
};

// Built on the first call, so code that runs earlier than this file's own globals still gets a
// constructed state.
ApplicationState& AppShared() {
    static ApplicationState state;
    return state;
}

// Lock-free, so RequestQuit can be called from a signal handler.
std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

template <class Raise>
void RaiseGuarded(const char* eventName, Raise&& raise) {
    try {
        raise();
    } catch (const std::exception& e) {
        spdlog::error("A handler of {} threw: {}", eventName, e.what());
    } catch (...) {
        spdlog::error("A handler of {} threw a non-standard exception", eventName);
    }
}

}  // namespace

void Application::NotifyFocus(bool focused) {
    ApplicationState& s = AppShared();
    if (s.focused == focused) return;
    // Stored before the event is raised, so a handler that reads isFocused() sees the new value
    // and a nested call with the same value returns above.
    s.focused = focused;
    RaiseGuarded("Application::OnFocusChanged", [focused] { OnFocusChanged.Raise(focused); });
}

void Application::NotifyQuit() {
    ApplicationState& s = AppShared();
    quitRequested.store(true);
    if (s.quitting) return;
    // Set before raising: a handler that calls NotifyQuit again stops at the check above instead
    // of recursing.
    s.quitting = true;
    RaiseGuarded("Application::OnQuitting", [] { OnQuitting.Raise(); });
}

bool Application::isFocused() { return AppShared().focused; }
bool Application::isQuitting() { return AppShared().quitting; }

void Application::RequestQuit() { quitRequested.store(true); }
bool Application::QuitRequested() { return quitRequested.load(); }

int Application::targetFrameRate() { return AppShared().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
    // 144 is kept as 144, while 0 and -30 both become -1.
    AppShared().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : UnlimitedFrameRate;
}

bool Application::internetReachable() { return AppShared().internetReachable; }
void Application::SetInternetReachable(bool reachable) { AppShared().internetReachable = reachable; }

std::filesystem::path Application::persistentDataPath() { return AppShared().persistentDataPath; }
void Application::SetPersistentDataPath(std::filesystem::path path) {
    AppShared().persistentDataPath = std::move(path);
}

bool Application::OpenURL(std::string_view url) {
    // Checked before the opener is looked up, so a refused URL reports its reason even when no
    // opener is installed.
    if (const auto reason = UrlOpener::WhyRefused(url)) {
        spdlog::warn("OpenURL refused ({}): \"{}\"", *reason, UrlOpener::Printable(url));
        return false;
    }
    const UrlOpener::Handler& opener = AppShared().urlOpener;
    if (!opener) {
        spdlog::warn("OpenURL refused (no opener installed): {}", url);
        return false;
    }
    // A copy: the opener may replace itself through SetUrlOpener.
    const UrlOpener::Handler current = opener;
    try {
        if (current(std::string(url))) return true;
        spdlog::warn("OpenURL could not open {}", url);
    } catch (const std::exception& e) {
        spdlog::error("OpenURL failed for {}: {}", url, e.what());
    } catch (...) {
        spdlog::error("OpenURL failed for {}: non-standard exception", url);
    }
    return false;
}

void Application::SetUrlOpener(UrlOpener::Handler opener) { AppShared().urlOpener = std::move(opener); }

bool Application::isFullscreen() { return AppShared().fullscreen; }

void Application::SetFullscreen(bool fullscreen) {
    ApplicationState& s = AppShared();
    if (!s.fullscreenSwitch || s.fullscreen == fullscreen) return;
    // Keeps the state reached, not the one asked for: if the switch answers false to true, a later
    // SetFullscreen(true) tries again.
    s.fullscreen = s.fullscreenSwitch(fullscreen);
}

void Application::SetFullscreenSwitch(std::function<bool(bool)> fullscreenSwitch, bool current) {
    ApplicationState& s = AppShared();
    s.fullscreenSwitch = std::move(fullscreenSwitch);
    // Tests the member because the parameter has been moved from. An empty switch forces false
    // whatever `current` says.
    s.fullscreen = s.fullscreenSwitch ? current : false;
}

void Application::BeginRun() {
    ApplicationState& state = AppShared();
    // If this stayed true, the next NotifyQuit would return early and the new run would end
    // without OnQuitting.
    state.quitting = false;
    state.focused = true;
    quitRequested.store(false);
}

void Application::ResetForTests() {
    OnFocusChanged.Clear();
    OnQuitting.Clear();
    AppShared() = ApplicationState{};
    // Must follow the reset above, which puts UrlOpener::System() back.
    AppShared().urlOpener = UrlOpener::Logging();
    quitRequested.store(false);
}

}  // namespace engine
