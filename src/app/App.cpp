/*
 * Turns a command line into options and runs the whole game once with them. ParseCommandLine
 * either fills the options or gives an exit code; RunApp then sets up the process-wide services,
 * builds the frame systems, world, backend and renderer, and hands them to the frame loop. A
 * replay session wraps the source of frames, either recording it or standing in for it. Teardown
 * follows the reverse dependency: the world goes first, then services, audio, the store and the
 * log. Whatever a caller needs to know afterwards is in the returned result.
 */
#include "app/App.h"
#include "app/StartContentCheck.h"

#include <cstdio>
#include <cstdlib>

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "app/Autoplayer.h"
#include "app/InstallLayout.h"
#include "app/ReplaySession.h"
#include "app/WindowMemory.h"
#include "core/services/AllServices.h"
#include "core/settings/LanguageSetting.h"
#include "demo/ModelViewer.h"
#include "flow/GameModule.h"
#include "platform/EngineModule.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/camera/CameraSystem.h"
#include "platform/devtools/DevPanel.h"
#include "platform/input/PointerReplay.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/null/NullRenderBackend.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/CrashHandler.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/text/StringTable.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/HeadlessBackend.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebBackend.h"
#else
#include "platform/window/SdlWindowBackend.h"
#endif
#ifdef STYLESPRINT_DEVTOOLS
#include "platform/devtools/imgui/DevOverlay.h"
#endif
#include "ui/FaultNotice.h"

#ifndef STYLESPRINT_ASSETS
// Used only when the build does not define the content folder itself; it is the argument from
// which DefaultAssetsDir works out the default of --assets.
#define STYLESPRINT_ASSETS "assets"
#endif

namespace app {

using namespace engine;

// How long a windowless fallback run lasts when no --frames was given (10 s of game time).
constexpr int64_t kFallbackFrames = 600;
// The most an autoplayed level may take (two minutes at 60 frames a second).
constexpr int64_t kAutoplayFramesPerLevel = 7200;

// Tries XDG_DATA_HOME, then HOME, then the current folder. A variable that is set but empty counts
// as not set; otherwise XDG_DATA_HOME="" would give the relative path "stylesprint". The folder is
// only named here, not created.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "stylesprint";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "stylesprint";
    }
    return std::filesystem::current_path() / "stylesprint-data";
}

// Returns nothing when the run should go on, or the exit code to quit with, which covers help and
// --version as well as bad arguments. Most options are bound straight to fields of `options`, so
// what those fields hold beforehand is their default.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options) {
    CLI::App cli{"Style Sprint: a casual 3D runner"};
    // These are bound to locals because they need a step after parsing: the paths are converted
    // from strings, and the seed counts only if it was given.
    std::string dataDir, assetsDir = DefaultAssetsDir(STYLESPRINT_ASSETS).string();
    bool version = false;
    uint64_t seed = 0;
    std::string record, replay;
    cli.add_flag("--version", version, "print the game's version and the content's fingerprint, then quit");
    cli.add_flag("--fullscreen", options.fullscreen, "start full screen (F11 or Alt+Enter switch back)");
    cli.add_option("--language", options.language,
                   "texts in this language for this run (\"en\", \"es\"); default: the player's setting, else the "
                   "system's");
    cli.add_flag("--headless", options.headless, "null video and audio, fixed 1/60 s steps, as fast as it can");
    cli.add_option("--data-dir", dataDir, "where the preference store and the log live");
    cli.add_option("--assets", assetsDir, "content root")->capture_default_str();
    // The check keeps negative numbers out, which leaves a negative count free to mean "no limit
    // given" in RunApp.
    cli.add_option("--frames", options.frames, "quit cleanly after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--scene", options.scene, "start in this scene instead of \"Init\"")->capture_default_str();
    cli.add_option("--view", options.view,
                   "show a model in the model viewer: a template (Templates/Characters/Heroine) or a mesh "
                   "(Models/Clothes/Barbie.glb#Top); opens scene ModelViewer");
    cli.add_option("--view-outfit", options.viewOutfit, "with --view: put every cloth of this outfit on (Barbie, ...)");
    cli.add_option("--view-state", options.viewState, "with --view: play only this animator state (Run, Swim, ...)");
    auto* seedOption = cli.add_option("--seed", seed, "seeds every random source");
    cli.add_flag("--offline", options.offline, "report the network as unreachable");
    cli.add_option("--log-level", options.logLevel, "trace|debug|info|warn|error")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error"}, CLI::ignore_case))
        ->capture_default_str();
    cli.add_flag("--gles", options.gles, "ask for an OpenGL ES 3.0 context");
    cli.add_option("--screenshot", options.screenshot, "write a PNG of the last frame (see --frames)");
    cli.add_flag("--autoplay", options.autoplay,
                 "a built-in player: taps start, holds and steers, takes continue or retry, level after level");
    cli.add_option("--levels", options.levels, "with --autoplay: quit after N levels were left")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--autoplay-skill", options.autoplaySkill,
                   "with --autoplay: 0..1, how often it steers towards the right gate of a pair")
        ->check(CLI::Range(0.f, 1.f))
        ->capture_default_str();
    cli.add_option("--record", record, "write a replay of the run to FILE when it quits");
    cli.add_option("--replay", replay, "play a replay back headless and say whether it reaches the recorded result");
#ifdef STYLESPRINT_DEVTOOLS
    cli.add_flag("--dev-panel", options.devPanel, "open the developer panel at start (developer builds)");
    cli.add_option("--dev-select", options.devSelect,
                   "show the first object of this name in the developer panel's scene explorer (implies --dev-panel)");
#endif
    cli.add_option("--autoplay-read", options.autoplayRead,
                   "with --autoplay: seconds a screen is looked at before its button is pressed")
        ->check(CLI::Range(0.f, 600.f))
        ->capture_default_str();
    cli.add_flag("--autoplay-shop", options.autoplayShop,
                 "with --autoplay: on the first menu where a dance is affordable, open the shop, buy it, watch an "
                 "ad for one of Ken's outfits and close the shop; the dance danced at each win is listed at the end");
    cli.add_flag("--fixed-step", options.fixedStep,
                 "in a window too, every frame is 1/60 s of game time (repeatable screenshots)");
    cli.add_option_function<std::string>(
        "--window",
        [&options](const std::string& size) {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // Exactly three conversions must succeed. "1000x560" gives 3; "1000x" gives 2, and
            // "1000x560p" gives 4 because the last %c catches the trailing letter, so both are
            // refused.
            if (std::sscanf(size.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 1 ||
                h < 1) {
                // A ValidationError is a ParseError, so it leaves through the catch around
                // cli.parse like any other bad argument.
                throw CLI::ValidationError("--window",
                                           "expected WIDTHxHEIGHT in pixels, e.g. 1000x560, got '" + size + "'");
            }
            options.windowWidth = w;
            options.windowHeight = h;
            // Tells RunApp not to replace this size with the remembered one.
            options.windowGiven = true;
        },
        "the window's size at start, WIDTHxHEIGHT (default 540x960)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help arrives here too, as an exception; cli.exit prints the matching text and
        // returns 0 for help and a non-zero code for real errors.
        return cli.exit(e);
    }
    if (!dataDir.empty()) options.dataDir = dataDir;
    options.assetsDir = assetsDir;
    // Comes after the content folder is stored, so that --version together with --assets describes
    // the given folder.
    if (version) {
        std::printf("%s\n", VersionLine(options.assetsDir).c_str());
        return 0;
    }
    // Asks whether the option was present, not whether its value is non-zero, so --seed 0 is a
    // real seed.
    if (*seedOption) options.seed = seed;
    options.record = record;
    options.replay = replay;
    return std::nullopt;
}

// Runs one game from start to teardown. The exit code stays as it started unless something fails:
// 2 for a missing content folder or scene, 1 for a missing screenshot, a failed last save in a
// headless run or a replay that did not match, and 3 for such a replay when the content has
// changed. A replay that cannot be opened sets its own code.
AppResult RunApp(const AppOptions& givenOptions) {
    AppResult result;
    // A copy, because a replay and the model viewer override some of the caller's options below.
    AppOptions options = givenOptions;
    // A replay plays headless, in a scratch data folder, with the recorded seed and pointer.
    std::unique_ptr<ReplaySession> session;
    if (!options.replay.empty()) {
        std::string error;
        session = ReplaySession::Replay(options.replay, options.assetsDir, error, result.exitCode);
        // The log is not open yet, so the reason goes to stderr and into the result.
        if (!session) {
            std::fprintf(stderr, "replay: %s\n", error.c_str());
            result.replayReport = "replay: " + error;
            return result;
        }
        // These replace whatever the command line said: the pointer and the number of frames must
        // come from the recording alone, or the run would drift from it.
        options.headless = true;
        options.autoplay = false;
        options.dataDir = session->dataDir();
        options.seed = session->seed();
        options.frames = session->recordedFrames();
    }
    const std::filesystem::path dataDir = options.dataDir.value_or(DefaultDataDir());
    // A level name that cannot be parsed falls back to info rather than stopping the run.
    Log::Init(dataDir, Log::ParseLevel(options.logLevel).value_or(spdlog::level::info));
    // A crash leaves its signal and backtrace at the end of the log the player can send.
    CrashHandler::Install(Log::FilePath());
    if (const auto logFile = Log::FilePath()) {
        std::fprintf(stderr, "stylesprint: log in %s\n", logFile->string().c_str());
    }

    // Without a given seed the generator is seeded again with the seed it reports. Either way the
    // seed in use is known before it goes into the recording and the log line below.
    Random::Seed(options.seed.value_or(Random::GetSeed()));
    // Every other run records itself from here, before the store reads the saved data.
    if (!session) session = ReplaySession::Record(dataDir, options.assetsDir, Random::GetSeed(), options.record);
    spdlog::info("stylesprint: seed {}, data in {}, content in {}", Random::GetSeed(), dataDir.string(),
                 options.assetsDir.string());

    Time::Reset();
    Application::BeginRun();
    Application::SetPersistentDataPath(dataDir);
    Application::SetInternetReachable(!options.offline);
    Application::SetTargetFrameRate(Application::DefaultFrameRate);
    if (options.headless) Application::SetUrlOpener(UrlOpener::Logging());

    std::error_code ec;
    // The error_code form does not throw; a path that is missing or cannot be read just gives
    // false. Returning here is simple because the store, audio and world do not exist yet.
    if (!std::filesystem::is_directory(options.assetsDir, ec)) {
        spdlog::error("stylesprint: content folder '{}' does not exist (see --assets)", options.assetsDir.string());
        result.exitCode = 2;
        return result;
    }
    // The content root and the component types are set up before the physics settings are loaded
    // and the content is checked.
    Resources::SetRoot(options.assetsDir);
    RegisterEngineModule();
    game::RegisterGameModule();
    Physics::LoadSettings();
    CheckContentIfChanged(dataDir);

    // Lives on this function's stack while SetMain hands out its address, so the main pointer has
    // to be cleared before the function returns.
    PreferenceStore prefs(dataDir);
    // Everything the game stores reaches the disk at once: a kill loses at most the level in play.
    prefs.SetWriteThrough(true);
    PreferenceStore::SetMain(&prefs);
    // A language from the command line is used for this load only and is not written to the store.
    // Otherwise the choice is read from the store, which is why that is opened first.
    StringTable::Main().Load(options.assetsDir,
                             options.language.empty() ? game::LanguageSetting::Chosen(prefs) : options.language);
    Audio::Init(options.headless);
    // The UI font's atlases are baked before the first frame, not in the frame a screen shows.
    if (Font* font = Font::Default()) font->PrepareAtlases();

    {
        // The frame systems outlive the world, so objects torn down with it may still reach them.
        PhysicsSystem physics;
        // Locals are destroyed in reverse order, so `world`, declared after these systems, goes
        // before them. Moving it above them would break that.
        UiSystem ui;
        TweenSystem tweens;
        CameraSystem cameras;
        World world;
        UseSceneFiles(world);

        // The player's data is written to disk when the game goes to the background (after the
        // frame's components have stored their state, so the write has it) and when it quits.
        struct SaveOnBackground final : IFrameSystem {
            PreferenceStore& store;
            // Set by the focus subscription and cleared by the next AfterUpdate, so losing focus
            // several times within one frame causes one write.
            bool pending = false;
            explicit SaveOnBackground(PreferenceStore& s) : store(s) {}
            void AfterUpdate() override {
                if (!pending) return;
                pending = false;
                store.Save();
            }
        } saveOnBackground(prefs);
        // The player hears once a run that their progress is not being kept; the store retries.
        bool toldSaveFailing = false;
        Subscription saveFailing = prefs.OnSaveFailing.Subscribe([&toldSaveFailing] {
            if (toldSaveFailing) return;
            // Keeps what Tell returned: on false the flag stays down and the next failure event
            // tries to tell the player again.
            toldSaveFailing = game::FaultNotice::Tell(engine::Localize("Notice.SaveFailing"));
        });
        Subscription saveOnFocus = Application::OnFocusChanged.Subscribe([&](bool focused) {
            if (!focused) saveOnBackground.pending = true;
        });

        FrameLoop loop(world);
        // Stays null both when headless was asked for and when no window could be made. The code
        // below tells the two apart by options.headless.
        std::unique_ptr<IFrameBackend> backend;
        if (!options.headless) {
            std::string error;
#ifdef __EMSCRIPTEN__
            // In a browser the page's canvas is the window, and saves must reach its storage.
            if (auto web = WebBackend::Create(error)) {
                web->PersistSavesOf(prefs);
                backend = std::move(web);
            }
#else
            WindowSettings settings;
            settings.gles = options.gles;
            settings.width = options.windowWidth;
            settings.height = options.windowHeight;
            settings.fullscreen = options.fullscreen;
            settings.icon = options.assetsDir / WindowIconFile;
            // Recall runs after the settings are filled from the options, and only if --window did
            // not name a size.
            if (!options.windowGiven) WindowMemory::Recall(prefs, settings);
            backend = SdlWindowBackend::Create(settings, error);
#endif
            if (!backend) spdlog::warn("stylesprint: {}; running headless instead", error);
        }
        int64_t frames = options.frames;
        // True when asked for, and also when a window was wanted but could not be made. A replay
        // never gets here with true, since it forces headless on and autoplay off.
        const bool autoplay = options.autoplay || (!backend && !options.headless);
        // A level the built-in player cannot finish must not keep a run going for ever.
        if (autoplay && options.levels > 0 && frames < 0)
            frames = static_cast<int64_t>(options.levels) * kAutoplayFramesPerLevel;
        game::Autoplayer autoplayer(options.levels, options.autoplaySkill, Random::GetSeed());
        // Adding 0.5 before the cast rounds to the nearest frame: a product of 89.6 becomes 90,
        // not 89.
        autoplayer.SetReadFrames(static_cast<int>(options.autoplayRead * Application::DefaultFrameRate + 0.5f));
        // The built-in player's rewarded ads come from the ad back-end like a player's. Recordings
        // made while it watched them itself play back the same way.
        if (session->replaying() && session->adsWatched()) autoplayer.WatchAds();
        if (autoplay && options.autoplayShop) autoplayer.VisitShop();
        if (!backend) {
            auto headless = std::make_unique<HeadlessBackend>();
            // The windowless fallback of a play request plays itself, so it shows the game running.
            if (autoplay) headless->SetPointerDriver([&autoplayer] { autoplayer.Step(); });
            backend = std::move(headless);
            // A headless run asked for by flag may go on for ever; a fallback must not.
            if (!options.headless && frames < 0) frames = kFallbackFrames;
        } else if (autoplay) {
            // In a window the built-in player's pointer joins the real one (screenshots, demos).
            if (auto* window = dynamic_cast<IWindowBackend*>(backend.get())) {
                window->SetPointerDriver([&autoplayer] { autoplayer.Step(); });
            }
        }
        // Without a window the flag changes nothing here.
        if (auto* window = dynamic_cast<IWindowBackend*>(backend.get()); window && options.fixedStep) {
            window->SetFixedFrameTime(true);
        }

        // The frames come from the recording on a replay; otherwise the real source is recorded.
        std::unique_ptr<IFrameBackend> frameSource;
        // On a replay the frames come from the recording and `backend` supplies none. Otherwise
        // the recorder refers to `backend` without owning it, so `backend` has to outlive it,
        // which the order of declaration ensures.
        if (session->replaying()) {
            frameSource = std::make_unique<ReplayBackend>(session->recording());
        } else {
            frameSource = std::make_unique<RecordingBackend>(*backend, session->recording());
        }

        // Drawing: OpenGL in a window, the recording null renderer otherwise.
        auto* window = dynamic_cast<IWindowBackend*>(backend.get());
        std::unique_ptr<IRenderBackend> renderBackend;
        GlRenderBackend* glBackend = nullptr;
        if (window) {
            auto gl = std::make_unique<GlRenderBackend>();
            std::string error;
            if (gl->Init(window->gles(), error)) {
                // The plain pointer is taken before ownership moves to renderBackend. It stays
                // null with the null renderer, which the viewport callback has to check.
                glBackend = gl.get();
                renderBackend = std::move(gl);
            } else {
                // Not fatal: the window stays open and the game runs on with the null renderer.
                spdlog::error("stylesprint: the OpenGL renderer cannot start ({}); nothing will be drawn", error);
            }
        }
        if (!renderBackend) renderBackend = std::make_unique<NullRenderBackend>();
        RenderSystem render(*renderBackend);
        if (window) {
            // A window wider than the portrait game shows it centred between bars.
            render.SetViewportSource([window, glBackend](int& w, int& h) {
                const PixelRect& area = window->gameArea();
                w = area.width;
                h = area.height;
                if (glBackend) {
                    glBackend->SetTargetArea(area.x, area.y, window->drawableWidth(), window->drawableHeight());
                }
            });
        }
        // Order within each frame hook: contacts after FixedUpdate; UI pointer, tweens, animators
        // and sounds after Update; cameras after LateUpdate, then the UI's draw list; drawing last.
        loop.AddSystem(&saveOnBackground);
        loop.AddSystem(session.get());
        loop.AddSystem(&physics);
        loop.AddSystem(&ui);
        loop.AddSystem(&tweens);
        loop.AddSystem(&AnimatorSystem::Instance());
        loop.AddSystem(&Audio::frameSystem());
        loop.AddSystem(&cameras);
        loop.AddSystem(&render);
#ifdef STYLESPRINT_DEVTOOLS
        // The developer panel lives in the window only: a headless run has none.
        std::unique_ptr<DevOverlay> devOverlay;
        // Naming an object to select opens the panel even without --dev-panel.
        DevPanel::Main().open = options.devPanel || !options.devSelect.empty();
        DevPanel::Main().selectOnStart = options.devSelect;
        // With no window the cast of a null pointer is null, so a headless run skips the overlay.
        if (auto* sdlWindow = dynamic_cast<SdlWindowBackend*>(window)) {
            std::string error;
            devOverlay = DevOverlay::Create(*sdlWindow, render, DevPanel::Main(), world, options.gles, error);
            if (devOverlay) {
                loop.AddSystem(devOverlay.get());
            } else {
                spdlog::warn("stylesprint: no developer panel ({})", error);
            }
        }
#endif
        // Added last, after drawing and the developer overlay.
        if (options.frameWatcher) loop.AddSystem(options.frameWatcher);
        if (!options.screenshot.empty()) {
            // A screenshot shows the last frame, so there has to be one: without any limit the run
            // is a single frame long.
            if (frames < 0) frames = 1;
            render.RequestScreenshot(options.screenshot, frames);
        }

        if (!options.view.empty() || !options.viewOutfit.empty() || !options.viewState.empty()) {
            // Any of the view options moves the run to the viewer, but only from the default
            // scene; a scene named with --scene is kept.
            if (options.scene == "Init") options.scene = "ModelViewer";
            game::ModelViewer::SetRequest({options.view, options.viewOutfit, options.viewState});
        }
        if (!SceneExists(options.scene)) {
            spdlog::error("stylesprint: no scene named '{}' (looked for Scenes/{}.json under {})", options.scene,
                          options.scene, options.assetsDir.string());
            // Does not return early: the final save, the replay report and the teardown below
            // still take place, with no frame run.
            result.exitCode = 2;
        } else {
            world.LoadSceneAsync(options.scene);
            // Returns the number of frames that really ran, which may be fewer than the limit. A
            // negative limit means none.
            result.frames = loop.Run(*frameSource, frames);
            if (!options.screenshot.empty() && !render.screenshotWritten()) result.exitCode = 1;
            result.finalScene = world.activeSceneName();
            // Avoids dividing by zero when the loop ended before its first frame. As an example, 3
            // s over 600 frames is 3 * 1000 / 600 = 5 ms per frame.
            if (result.frames > 0) {
                result.msPerFrame = loop.frameSeconds() * 1000.0 / result.frames;
                result.logicMsPerFrame = loop.gameWorkSeconds() * 1000.0 / result.frames;
            }
        }
#ifndef __EMSCRIPTEN__
        // Comes before the last save so that the window's placement is part of it.
        if (auto* sdl = dynamic_cast<SdlWindowBackend*>(backend.get())) WindowMemory::Remember(prefs, *sdl);
#endif
        // A run that could not keep the player's progress must not look like a good one to a script.
        if (!prefs.Save() && options.headless && result.exitCode == 0) {
            spdlog::error("stylesprint: the last save of the progress failed; exiting with status 1");
            result.exitCode = 1;
        }
        // Closes the recording or judges the replay; whether it matched comes back through the
        // argument, and an empty report prints nothing.
        result.replayReport = session->Finish(result.replayMatched);
        if (!result.replayReport.empty()) {
            std::printf("%s\n", result.replayReport.c_str());
            std::fflush(stdout);
        }
        // An earlier failure keeps its own code. Code 3 lets a script tell a replay that differs
        // because the content changed from one that differs with the same content, which gives 1.
        if (session->replaying() && !result.replayMatched && result.exitCode == 0) {
            result.exitCode = session->contentChanged() ? 3 : 1;
        }
        // Done while the world still exists, so no tween is left that refers to objects destroyed
        // at the end of this block.
        TweenManager::Main().KillAll();
        if (autoplay) {
            // The tally and lists are copied into the result because the autoplayer is gone once
            // this block ends.
            const game::AutoplayTally& tally = autoplayer.tally();
            result.levels = tally.levels;
            result.won = tally.won;
            result.lost = tally.lost;
            result.died = tally.died;
            result.playedLevels = autoplayer.levels();
            result.payouts = autoplayer.payouts();
            result.boughtDance = autoplayer.boughtDance();
            result.winDances = autoplayer.winDances();
        }
        spdlog::info("stylesprint: quit after {} frames in scene '{}', {:.4f} ms per frame (logic {:.4f} ms)",
                     result.frames, result.finalScene, result.msPerFrame, result.logicMsPerFrame);
        if (autoplay) {
            for (const game::AutoplayLevel& level : result.playedLevels) std::printf("%s\n", level.ToLine().c_str());
            if (options.autoplayShop) {
                std::string dances;
                // Each name brings its own leading space, so an empty list prints the label with
                // nothing after it.
                for (const std::string& dance : autoplayer.winDances()) dances += " " + dance;
                std::printf("autoplay win dances:%s\n", dances.c_str());
            }
            float paid = 0.f;
            int withAd = 0;
            for (const game::AutoplayPayout& payout : autoplayer.payouts()) {
                std::printf("%s\n", payout.ToLine().c_str());
                // Sums what was paid and counts the multiplied ones. Payouts of 50 at multiplier 1
                // and 300 at multiplier 3 print as "2 paid, 1 multiplied by the roulette ad, 350
                // in all".
                paid += payout.paid;
                if (payout.multiplier > 1) ++withAd;
            }
            std::printf("autoplay payouts: %zu paid, %d multiplied by the roulette ad, %.0f in all\n",
                        autoplayer.payouts().size(), withAd, paid);
            std::printf(
                "autoplay: %d levels, %d won, %d lost, %d died, %lld frames, %.4f ms per frame (logic %.4f ms)\n",
                result.levels, result.won, result.lost, result.died, static_cast<long long>(result.frames),
                result.msPerFrame, result.logicMsPerFrame);
            std::fflush(stdout);
        }
    }
    // The services outlive every scene but not the run: they go before the store and the log.
    game::AllServices::Container().Clear();
    Audio::Shutdown();
    // `prefs` is destroyed on return, and the main pointer must not be left pointing at it.
    PreferenceStore::SetMain(nullptr);
    // Comes last so that anything logged during the shutdown is written out too.
    Log::Flush();
    return result;
}

}  // namespace app
