// Start-up costs of the whole game, headless, each measured in a fresh child process so that
// nothing is warm but the file cache: a returning player's start to the end of the first frame
// that shows the main menu, and the frames in which each screen first shows (the frame it
// appears in and the two after it, the worst of them) during a first run autoplayed for three
// levels.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "app/App.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/framework/AnimatedScreen.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/screens/MainMenuScreen.h"

namespace {

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Frames after a screen first appears that still count as its first show.
constexpr int kShowFrames = 3;

// Sees every whole frame end: when the menu first shows, and how long the frames of each
// screen's first show took.
class StartWatcher final : public engine::IFrameSystem {
public:
    explicit StartWatcher(bool quitAtMenu) : _quitAtMenu(quitAtMenu) {}

    void Draw() override {
        const double now = Now();
        const double frame = _last > 0.0 ? now - _last : 0.0;
        _last = now;
        for (auto& [name, show] : shows) {
            if (show.framesLeft > 0) {
                --show.framesLeft;
                show.worst = std::max(show.worst, frame);
            }
        }
        auto* screens = game::ui::UiScreenManager::Instance();
        if (!screens) return;
        for (game::ui::AnimatedScreen* screen : screens->ActiveScreens()) {
            if (menuAt == 0.0 && dynamic_cast<game::ui::MainMenuScreen*>(screen)) {
                menuAt = now;
                if (_quitAtMenu) engine::Application::RequestQuit();
            }
            auto [it, fresh] = shows.try_emplace(screen->gameObject().name());
            if (fresh) {
                it->second.framesLeft = kShowFrames - 1;
                it->second.worst = frame;
            }
        }
    }

    struct Show {
        int framesLeft = 0;
        double worst = 0.0;
    };
    std::map<std::string, Show> shows;
    double menuAt = 0.0;

private:
    bool _quitAtMenu;
    double _last = 0.0;
};

namespace fs = std::filesystem;

// A returning player's data, made by a first run of one autoplayed level (its guide seen, so a
// start goes to the menu).
fs::path MakeReturningPlayer() {
    const fs::path d = fs::temp_directory_path() / ("stylesprint-bench-returning-" + std::to_string(getpid()));
    fs::remove_all(d);
    if (fork() == 0) {
        app::AppOptions options;
        options.headless = true;
        options.dataDir = d;
        options.assetsDir = STYLESPRINT_ASSETS;
        options.seed = 3;
        options.logLevel = "error";
        options.autoplay = true;
        options.levels = 1;
        app::RunApp(options);
        _exit(0);
    }
    int status = 0;
    wait(&status);
    return d;
}

// Runs the game in a child process and returns what it wrote: "menu SECONDS" (from `start`)
// and one "show NAME SECONDS" line per screen. With `returning` (a player's data folder): that
// player's start, quit at the menu; else a first run, autoplayed for three levels.
std::string RunChild(const fs::path& returning, double start) {
    const bool quitAtMenu = !returning.empty();
    const fs::path dir = fs::temp_directory_path() / ("stylesprint-bench-start-" + std::to_string(getpid()));
    fs::remove_all(dir);
    if (quitAtMenu) fs::copy(returning, dir, fs::copy_options::recursive);
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        StartWatcher watcher(quitAtMenu);
        app::AppOptions options;
        options.headless = true;
        options.dataDir = dir;
        options.assetsDir = STYLESPRINT_ASSETS;
        options.seed = 3;
        options.logLevel = "error";
        options.autoplay = !quitAtMenu;
        options.levels = 3;
        options.frames = quitAtMenu ? 600 : -1;  // a start that never shows the menu must end
        options.frameWatcher = &watcher;
        app::RunApp(options);
        std::ostringstream out;
        out << "menu " << (watcher.menuAt - start) << "\n";
        for (const auto& [key, show] : watcher.shows) {
            std::string name = key;
            std::replace(name.begin(), name.end(), ' ', '_');
            out << "show " << name << " " << show.worst << "\n";
        }
        const std::string text = out.str();
        if (write(fds[1], text.data(), text.size()) < 0) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    fs::remove_all(dir);
    return text;
}

void BM_ColdStartToFirstMenuFrame(benchmark::State& state) {
    const fs::path returning = MakeReturningPlayer();
    for (auto _ : state) {
        const double start = Now();
        std::istringstream in(RunChild(returning, start));
        std::string word;
        double menu = -1.0;
        in >> word >> menu;
        if (word != "menu" || menu <= 0.0) {
            state.SkipWithError("the child showed no menu");
            break;
        }
        state.SetIterationTime(menu);
    }
    fs::remove_all(returning);
}
BENCHMARK(BM_ColdStartToFirstMenuFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Time: the worst first-show frame of any screen; counters: each screen's, in milliseconds.
void BM_FirstShowOfEachScreen(benchmark::State& state) {
    std::map<std::string, double> worst;
    for (auto _ : state) {
        std::istringstream in(RunChild({}, Now()));
        std::string line;
        double slowest = 0.0;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string kind, name;
            double seconds = 0.0;
            fields >> kind >> name >> seconds;
            if (kind != "show") continue;
            worst[name] = std::max(worst[name], seconds);
            slowest = std::max(slowest, seconds);
        }
        if (worst.empty()) {
            state.SkipWithError("the child showed no screen");
            return;
        }
        state.SetIterationTime(slowest);
    }
    for (const auto& [name, seconds] : worst) state.counters[name + "_ms"] = seconds * 1000.0;
}
BENCHMARK(BM_FirstShowOfEachScreen)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
