// Pausing a run, in the whole game played headless: while paused (here for ten seconds of
// frames) the heroine, the rival, the game's clocks and a pending delayed call stand exactly
// still; focus loss pauses and focus coming back does not resume; the player's resume lets
// everything go on, and the run after the pause is the run that would have been.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "app/App.h"
#include "core/events/EventBus.h"
#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "runner/PlayerBase.h"
#include "runner/level/GameSceneControl.h"
#include "runner/rival/OpponentBase.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/screens/PauseScreen.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int64_t kPauseAfterStart = 120;  // frames into the run
constexpr int64_t kPausedFrames = 600;     // ten seconds at 60 frames a second
constexpr int64_t kFocusBackAfter = 200;   // frames into the pause
constexpr int64_t kComparedAfterResume = 240;

// Where the runners are and what the clocks say at the end of a frame.
struct RunMoment {
    Vector3 heroine{0.f};
    Vector3 rival{0.f};
    double time = 0.0;
    double unscaledTime = 0.0;
    bool operator==(const RunMoment&) const = default;
};

RunMoment Now() {
    RunMoment moment;
    game::GameSceneControl* scene = game::GameSceneControl::Instance();
    if (game::PlayerBase* player = scene ? scene->Player() : nullptr) moment.heroine = player->transform().position();
    if (game::OpponentBase* rival = scene ? scene->Opponent() : nullptr) moment.rival = rival->transform().position();
    moment.time = Time::time();
    moment.unscaledTime = Time::unscaledTime();
    return moment;
}

// Counts the frames of the run (from the level's start) and, when `pause` is set, loses the
// window's focus at kPauseAfterStart, gives it back later and presses resume on the overlay.
class PauseScript final : public IFrameSystem {
public:
    explicit PauseScript(bool pause) : _pause(pause) {
        _start = game::EventBus::OnGameStart.Subscribe([this] {
            if (_runFrame < 0) _runFrame = 0;
        });
    }

    void AfterLateUpdate() override {
        if (_runFrame < 0) return;
        const int64_t frame = _runFrame++;
        moments.push_back(Now());
        if (!_pause) return;
        if (frame == kPauseAfterStart) {
            Application::NotifyFocus(false);
            // A delayed call of the level, due half a second later, must wait out the pause.
            Tweens::DelayedCall(
                0.5f, [this] { delayedCallFrame = _runFrame; }, /*unscaled=*/true);
        }
        if (frame == kPauseAfterStart + kFocusBackAfter) Application::NotifyFocus(true);
        if (frame > kPauseAfterStart) pausedAt.push_back(Time::paused());
        if (frame == kPauseAfterStart + kPausedFrames) PressResume();
    }

    void PressResume() {
        auto* screens = game::ui::UiScreenManager::Instance();
        auto* overlay = screens ? screens->GetActiveScreen<game::ui::PauseScreen>() : nullptr;
        ASSERT_NE(overlay, nullptr) << "no pause overlay to resume from";
        ASSERT_NE(overlay->resumeBtn.Get(), nullptr);
        overlay->resumeBtn->Click();
    }

    std::vector<RunMoment> moments;  // one per frame of the run
    std::vector<bool> pausedAt;      // from the frame after the focus loss
    std::optional<int64_t> delayedCallFrame;

private:
    bool _pause;
    int64_t _runFrame = -1;
    Subscription _start;
};

class PauseRunTest : public ::testing::Test {
protected:
    void TearDown() override {
        Time::SetPaused(false);
        Application::ResetForTests();
        fs::remove_all(dir);
    }

    void Play(PauseScript& script, int64_t frames) {
        fs::remove_all(dir);
        app::AppOptions options;
        options.headless = true;
        options.dataDir = dir;
        options.assetsDir = STYLESPRINT_ASSETS;
        options.seed = 11;
        options.logLevel = "warn";
        options.autoplay = true;
        options.autoplaySkill = 1.f;
        options.frames = frames;
        options.frameWatcher = &script;
        ASSERT_EQ(app::RunApp(options).exitCode, 0);
        Application::ResetForTests();
    }

    fs::path dir = fs::temp_directory_path() / ("stylesprint-pause-run-" + std::to_string(::getpid()));
};

TEST_F(PauseRunTest, APausedRunStandsStillUntilThePlayerResumesAndThenGoesOnAsIfNeverPaused) {
    PauseScript unpaused(false);
    Play(unpaused, 900);
    PauseScript paused(true);
    Play(paused, 900 + kPausedFrames);
    ASSERT_GT(unpaused.moments.size(), static_cast<size_t>(kPauseAfterStart + kComparedAfterResume));
    ASSERT_GT(paused.moments.size(), static_cast<size_t>(kPauseAfterStart + kPausedFrames + kComparedAfterResume));

    // Focus lost at the end of frame P: frame P+1 broadcasts it and pauses after its clocks
    // advanced, so from P+1 to the resume at the end of P+600 nothing moves.
    const int64_t still = kPauseAfterStart + 1;
    const RunMoment frozen = paused.moments[still];
    EXPECT_GT(frozen.heroine.z, paused.moments[10].heroine.z) << "the heroine was not running when paused";
    for (int64_t frame = still; frame <= kPauseAfterStart + kPausedFrames; ++frame) {
        ASSERT_EQ(paused.moments[frame], frozen) << "moved at frame " << frame << " of the pause";
    }
    // Focus came back a while ago: still paused until the player pressed resume.
    for (size_t i = 0; i < static_cast<size_t>(kPausedFrames); ++i) {
        ASSERT_TRUE(paused.pausedAt[i]) << "not paused " << i + 1 << " frames after the focus loss";
    }
    EXPECT_FALSE(paused.pausedAt.back());

    // The delayed call due half a second after the pause came half a second after the resume.
    ASSERT_TRUE(paused.delayedCallFrame.has_value());
    EXPECT_GT(*paused.delayedCallFrame, kPauseAfterStart + kPausedFrames + 25);
    EXPECT_LT(*paused.delayedCallFrame, kPauseAfterStart + kPausedFrames + 35);

    // After the resume the run is the unpaused one, shifted by the frames spent paused.
    const int64_t shift = kPausedFrames - 1;
    for (int64_t frame = still; frame < kPauseAfterStart + kComparedAfterResume; ++frame) {
        const RunMoment& before = unpaused.moments[frame];
        const RunMoment& after = paused.moments[frame + shift];
        ASSERT_EQ(after.heroine, before.heroine) << "heroine differs " << frame - still << " frames after the pause";
        ASSERT_EQ(after.rival, before.rival) << "rival differs " << frame - still << " frames after the pause";
    }
}

}  // namespace
