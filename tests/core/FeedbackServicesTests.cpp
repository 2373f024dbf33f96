// The feedback services over the game's own content: sounds and music under the player's
// switches (null audio backend), pooled effects and their return on unscaled time, and the
// pointer measurement behind the steering input. Manual clock throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/data/GlobalSettings.h"
#include "core/fx/FXService.h"
#include "core/input/InputService.h"
#include "core/settings/SettingsService.h"
#include "core/sound/SoundsService.h"
#include "flow/data/StaticDataService.h"
#include "platform/EngineModule.h"
#include "platform/audio/Audio.h"
#include "platform/audio/null/NullAudioBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/input/Input.h"
#include "platform/object/World.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"

using namespace game;
using engine::Vector2;
using engine::Vector3;
using VoiceState = engine::NullAudioBackend::VoiceState;

namespace {

// Drives the sound service, the effects service and the pointer handler frame by frame on a
// hand-advanced clock, then checks what reached the null audio backend, the world and the input
// service. The fixture resets the engine's global state around each test, and the tests build
// their services over its world and settings. A frame feeds pointer events, advances the clock,
// then updates components, tweens and audio in that order. Delays are therefore counted in frames:
// 8 frames of 0.125 s make one second.
constexpr double kFrame = 0.125;  // exact in binary, so sums of frames are exact

// The world and the settings are members, so a service that a test builds as a local, holding a
// pointer to the settings, is destroyed before them.
class FeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A function-local static runs its initialiser once, so the module is registered once per
        // process however many tests go through SetUp.
        static const bool registered = [] {
            engine::RegisterEngineModule();
            return true;
        }();
        (void)registered;
        engine::Resources::SetRoot(STYLESPRINT_ASSETS);
        engine::Time::Reset();
        engine::Audio::Init(true);
        engine::TweenManager::Main().Reset();
        engine::Input::ResetForTests();
        engine::Haptics::ResetForTests();
        // The handler's pressed state is static, as InputOn() is asked without an instance; a
        // press left over from one test would otherwise show up in the next.
        InputHandler::ResetShared();
        AllServices::Container().Clear();
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the world and its audio
        // sources still exist while the pending tweens are dropped and the audio shuts down.
        engine::TweenManager::Main().Reset();
        engine::Audio::Shutdown();
        engine::Haptics::ResetForTests();
        engine::Time::Reset();
        engine::Resources::SetRoot({});
    }

    // One frame: the input feed, components, tweens, sounds.
    template <class Feed>
    void Frame(Feed&& feed) {
        // The input frame opens before the feed so that the fed events belong to this frame, and
        // the clock moves before the updates so that they all see the same delta.
        engine::Input::BeginFrame();
        feed();
        engine::Time::AdvanceFrame(kFrame);
        world.RunStarts();
        world.RunUpdate();
        // Both deltas are passed on: a time scale of 0 stops the scaled one, while the unscaled
        // one keeps running and lets the pools refill during a pause.
        engine::TweenManager::Main().Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        engine::Audio::Update();
    }
    void Frames(int count) {
        // The feed is empty, so a held pointer stays held while time passes.
        for (int i = 0; i < count; ++i) Frame([] {});
    }

    // Settings as a loaded progress leaves them.
    void LoadSettings(bool sounds, bool music) {
        // Going through LoadProgress matters: the settings report no audio until a progress has
        // been loaded. Haptics keep the default of a new progress.
        PlayerProgress progress;
        progress.settingsData.soundsOn = sounds;
        progress.settingsData.musicOn = music;
        settings.LoadProgress(progress);
    }

    // Both assets are looked up under the root that SetUp sets, so these can only be called from
    // inside a test.
    static const SoundsData& Sounds() { return *engine::Resources::Load<SoundsData>(AssetPath::SoundsData); }
    static const FxSettings& Effects() { return *engine::Resources::Load<FxSettings>(AssetPath::FxSettings); }

    engine::NullAudioBackend& Backend() { return *engine::Audio::nullBackend(); }
    // Sources waiting in the pool are counted too, so a number that does not grow after a new
    // sound means that a pooled source was reused.
    size_t Sources() const { return world.FindObjectsOfType<engine::AudioSource>().size(); }
    size_t ParticleSystems() const { return world.FindObjectsOfType<engine::ParticleSystem>().size(); }

    engine::World world;
    SettingsService settings;
};

// --- sounds ---------------------------------------------------------------------------------

TEST_F(FeedbackTest, WithSoundsOffNothingStartsOrStopsAndARunningLoopKeepsPlaying) {
    LoadSettings(true, true);
    SoundsService sounds(Sounds(), &settings);
    sounds.PlayLoopSound(SoundID::Swim, SoundsService::SwimLoopVolume);
    ASSERT_EQ(Backend().played().size(), 1u);
    // This is a copy, so the voice can still be looked up after the list of played sounds has
    // changed.
    const auto loop = Backend().played().back();
    EXPECT_EQ(loop.clip, "Audio/Swim");
    EXPECT_TRUE(loop.loop);
    EXPECT_FLOAT_EQ(loop.volume, 0.5f);

    settings.SetSound(false);
    // With sounds off all three calls must do nothing, the stop included, which is why the swim
    // loop survives them.
    sounds.PlaySound(SoundID::Click, 1.f);
    sounds.PlayLoopSound(SoundID::WalkStep, 1.f);
    sounds.StopLoopSound(SoundID::Swim);
    // 20 frames are 2.5 s, which gives a delayed start or stop time to show.
    Frames(20);
    EXPECT_EQ(Backend().played().size(), 1u) << "nothing new sounds while sounds are off";
    EXPECT_EQ(Backend().StateOf(loop.voice), VoiceState::Playing) << "the loop is left running";

    settings.SetSound(true);
    // The same call that was ignored above now finds the loop and ends its voice.
    sounds.StopLoopSound(SoundID::Swim);
    EXPECT_EQ(Backend().StateOf(loop.voice), VoiceState::Stopped) << "the loop waited in the pool to be stopped";
}

TEST_F(FeedbackTest, MusicOffSetsUpTheSourceWithoutPlayingAndSwitchingOnStartsTheCurrentClip) {
    LoadSettings(true, false);
    SoundsService sounds(Sounds(), &settings);
    // Music is off here, so this creates the source and sets its clip and loop flag, but the
    // backend hears of no voice.
    sounds.PlayBGM(SoundsService::MusicVolume);
    engine::AudioSource* music = sounds.Music();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip.path, "Audio/RunnerBGM");
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(world.IsPersistent(&music->gameObject())) << "the music survives scene loads";

    // A change of clip followed by another play request, still with music off, swaps the clip on
    // the existing source and starts nothing.
    sounds.ChangeBGM(SoundID::HomeBGM, SoundsService::MusicVolume);
    sounds.PlayBGM(SoundsService::MusicVolume);
    EXPECT_EQ(sounds.Music(), music) << "one music source";
    EXPECT_EQ(music->clip.path, "Audio/HomeBGM");
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(Backend().played().empty());

    // No play call follows the switch: the service reacts to the setting by itself and starts
    // whichever clip is current, HomeBGM and not the RunnerBGM it began with.
    settings.SetMusic(true);
    ASSERT_EQ(Backend().played().size(), 1u);
    EXPECT_EQ(Backend().played().back().clip, "Audio/HomeBGM");
    EXPECT_FLOAT_EQ(Backend().played().back().volume, 0.05f);

    // Switching off pauses the voice and does not stop it. Switching on again therefore continues
    // the same voice, and the backend's list stays at one entry.
    settings.SetMusic(false);
    EXPECT_TRUE(music->isPaused());
    sounds.ChangeBGM(SoundID::HomeBGM, SoundsService::MusicVolume);
    EXPECT_TRUE(music->isPaused()) << "the same clip stays as it is";
    settings.SetMusic(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Backend().played().size(), 1u) << "resumed, not restarted";
}

TEST_F(FeedbackTest, QuickRepeatsUseTwoSourcesThatReturnAfterTheClipOnUnscaledTime) {
    LoadSettings(true, true);
    SoundsService sounds(Sounds(), &settings);
    engine::Time::SetTimeScale(0.f);  // the game may be paused; the pool still refills
    sounds.PlaySound(SoundID::Click, 1.f);
    sounds.PlaySound(SoundID::Click, 1.f);
    EXPECT_EQ(Sources(), 2u) << "the first is still out of the pool";
    ASSERT_EQ(Backend().PlayCount("Audio/Click"), 2u);
    EXPECT_NE(Backend().played()[0].voice, Backend().played()[1].voice);

    // A source is due back once its clip has run out. The cast rounds down and one frame is added,
    // so the wait always exceeds the clip: a length of 0.3 s would give 2 + 1 = 3 frames, or 0.375
    // s.
    const double clipLength = Sounds().GetSound(SoundID::Click)->Get()->length();
    Frames(static_cast<int>(clipLength / kFrame) + 1);
    sounds.PlaySound(SoundID::Click, 1.f);
    sounds.PlaySound(SoundID::Click, 1.f);
    // Four plays on two sources: the second pair found both sources in the pool, although the
    // scaled clock stood still.
    EXPECT_EQ(Sources(), 2u) << "both came back to the pool";
    EXPECT_EQ(Backend().PlayCount("Audio/Click"), 4u);
}

TEST_F(FeedbackTest, ASoundWithoutAClipIsLoggedAndNotPlayed) {
    LoadSettings(true, true);
    // The loaded asset is const and other tests read it as well, so the Win entry is erased from a
    // copy.
    SoundsData data = Sounds();
    std::erase_if(data.sounds, [](const SoundData& s) { return s.id == SoundID::Win; });
    SoundsService sounds(data, &settings);
    auto log = engine::Log::CaptureForTests();
    sounds.PlaySound(SoundID::Win, 1.f);
    sounds.PlayLoopSound(SoundID::Win, 1.f);
    // One message per call, the sound's name following the text without a space. No source exists
    // afterwards either, so a missing clip costs no pooled object.
    EXPECT_EQ(log.Count(spdlog::level::info, "No such soundWin"), 2u);
    EXPECT_EQ(Sources(), 0u);
    EXPECT_TRUE(Backend().played().empty());
}

TEST_F(FeedbackTest, LoadProgressAppliesHapticsAndMusicAndUpdateProgressWritesTheSwitchesBack) {
    int musicEvents = 0;
    bool lastMusic = true;
    auto sub = settings.OnMusicUpdate.Subscribe([&](bool on) {
        ++musicEvents;
        lastMusic = on;
    });
    EXPECT_FALSE(settings.AudioOn()) << "nothing sounds before the first progress load";
    PlayerProgress progress;
    // The fields are in the order sounds, haptics, music, so only sounds are on.
    progress.settingsData = {true, false, false};
    settings.LoadProgress(progress);
    EXPECT_FALSE(engine::Haptics::enabled());
    // Loading raises the event once with the stored value, so a listener subscribed beforehand
    // learns the state without asking for it.
    EXPECT_EQ(musicEvents, 1);
    EXPECT_FALSE(lastMusic);

    settings.SetSound(false);
    settings.SetHaptics(true);
    EXPECT_TRUE(engine::Haptics::enabled());
    PlayerProgress saved;
    // The setters above change the service alone; a progress receives the values here. Music was
    // not touched after the load, so the loaded false is written back.
    settings.UpdateProgress(saved);
    EXPECT_FALSE(saved.settingsData.soundsOn);
    EXPECT_TRUE(saved.settingsData.hapticsOn);
    EXPECT_FALSE(saved.settingsData.musicOn);
}

// --- effects --------------------------------------------------------------------------------

TEST_F(FeedbackTest, PooledEffectsReturnAfterTheirPlayTimeAndCleanUpForgetsThem) {
    FXService fx(Effects());
    engine::Time::SetTimeScale(0.f);
    engine::GameObject* holder = world.CreateGameObject("Holder");
    holder->transform().SetPosition({10.f, 0.f, 0.f});
    fx.SpawnFX(FxEnum::MoneyCollect, {1.f, 2.f, 3.f}, 1.f);
    // The holder stands at x = 10 to tell the two readings of the position apart: taken as a world
    // position, (0, 1, 0) would appear as the local position (-10, 1, 0).
    fx.SpawnFX(FxEnum::MoneyCollect, {0.f, 1.f, 0.f}, &holder->transform(), 1.f);
    auto effects = world.FindObjectsOfType<engine::ParticleSystem>();
    ASSERT_EQ(effects.size(), 2u);
    // The order of the search result is not relied on; having a parent is what tells the two
    // effects apart.
    engine::ParticleSystem* loose = effects[0]->transform().parent() ? effects[1] : effects[0];
    engine::ParticleSystem* held = loose == effects[0] ? effects[1] : effects[0];
    EXPECT_EQ(loose->transform().position(), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(held->transform().parent(), &holder->transform());
    EXPECT_EQ(held->transform().localPosition(), Vector3(0.f, 1.f, 0.f)) << "local under a parent";
    EXPECT_TRUE(loose->isPlaying() && held->isPlaying());

    // Seven frames fall short of the play time of 1 s. The eighth reaches exactly 1.0, with no
    // rounding error to push the return into a ninth.
    Frames(7);  // 0.875 s
    EXPECT_EQ(fx.PooledCount(FxEnum::MoneyCollect), 0u);
    Frames(1);
    EXPECT_EQ(fx.PooledCount(FxEnum::MoneyCollect), 2u);
    EXPECT_FALSE(loose->isPlaying() || held->isPlaying());
    EXPECT_EQ(held->transform().parent(), nullptr) << "detached on return";

    fx.SpawnFX(FxEnum::MoneyCollect, {0.f, 0.f, 0.f}, 1.f);
    EXPECT_EQ(ParticleSystems(), 2u) << "reused from the pool";
    // At this point one effect plays and one waits in the pool. CleanUp makes the pool forget the
    // waiting one but leaves it in the world, so the next spawn brings the count to three.
    fx.CleanUp();
    EXPECT_EQ(fx.PooledCount(FxEnum::MoneyCollect), 0u);
    fx.SpawnFX(FxEnum::MoneyCollect, {0.f, 0.f, 0.f}, 1.f);
    EXPECT_EQ(ParticleSystems(), 3u) << "a cleared pool makes new effects";
}

TEST_F(FeedbackTest, NoneSpawnsNothingAndForeignEffectsStayWithTheCaller) {
    FXService fx(Effects());
    // Each way of spawning is tried with None, the random pick included, whose only candidate is
    // None.
    fx.SpawnFX(FxEnum::None, {0.f, 0.f, 0.f}, 1.f);
    fx.SpawnFX(FxEnum::None, {0.f, 0.f, 0.f}, engine::Quaternion(1.f, 0.f, 0.f, 0.f), 1.f);
    fx.SpawnRandomFX({FxEnum::None}, {0.f, 0.f, 0.f}, 1.f);
    EXPECT_EQ(fx.SpawnForeignFX(FxEnum::None, {0.f, 0.f, 0.f}), nullptr);
    EXPECT_EQ(ParticleSystems(), 0u);

    // No play time is passed here, so nothing schedules a return and the caller decides when the
    // effect ends.
    engine::ParticleSystem* trail = fx.SpawnForeignFX(FxEnum::Swim, {0.f, 0.f, 2.f});
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->isPlaying());
    // 40 frames are 5 s, well past the 1 s that the pooled effects above were given.
    Frames(40);
    EXPECT_EQ(fx.PooledCount(FxEnum::Swim), 0u) << "a foreign effect is never pooled";
    EXPECT_TRUE(trail->isPlaying());
}

TEST_F(FeedbackTest, PoolStartFXsFillsEveryPoolStopped) {
    FXService fx(Effects());
    fx.PoolStartFXs();
    const FxSettings& settingsAsset = Effects();
    // The list index doubles as the enum value. The loop starts at 1, leaving out entry 0.
    for (size_t i = 1; i < settingsAsset.fxDatas.size(); ++i) {
        const auto value = static_cast<FxEnum>(i);
        EXPECT_EQ(fx.PooledCount(value), static_cast<size_t>(settingsAsset.fxDatas[i].pooledByDefaultCount))
            << engine::EnumInfoOf<FxEnum>()->NameOf(static_cast<int64_t>(i));
    }
    // Filling the pools creates the effects ahead of time, but none may be seen playing before it
    // is spawned.
    for (engine::ParticleSystem* ps : world.FindObjectsOfType<engine::ParticleSystem>()) EXPECT_FALSE(ps->isPlaying());
}

// --- pointer --------------------------------------------------------------------------------

class InputHandlerTest : public FeedbackTest {
protected:
    void SetUp() override {
        // The base goes first because it clears the shared pointer state and the world's
        // surroundings that the new handler will use.
        FeedbackTest::SetUp();
        handler = world.CreateGameObject("Input")->AddComponent<InputHandler>();
    }
    InputHandler* handler = nullptr;
};

TEST_F(InputHandlerTest, DragMeasuresFromThePressAndFromTheLastFrame) {
    InputService input(handler);
    Frame([] { engine::Input::FeedPointerDown(100.f, 100.f); });
    EXPECT_TRUE(InputHandler::InputOn());
    EXPECT_EQ(input.Delta(), Vector2(0.f, 0.f));
    Frame([] { engine::Input::FeedPointerMove(130.f, 110.f); });
    Frame([] { engine::Input::FeedPointerMove(150.f, 100.f); });
    // Delta counts from the press: 150 - 100 = 50 and 100 - 100 = 0. Direction counts from the
    // frame before: 150 - 130 = 20 and 100 - 110 = -10.
    EXPECT_EQ(input.Delta(), Vector2(50.f, 0.f));
    EXPECT_EQ(input.Direction(), Vector2(20.f, -10.f));
    EXPECT_TRUE(world.IsPersistent(&handler->gameObject()));
}

TEST_F(InputHandlerTest, PressAndReleaseInOneFrameLeaveEverythingOffAndZero) {
    InputService input(handler);
    // An ordinary drag comes first so that the values are non-zero; the zeros checked at the end
    // then prove a reset and not just an untouched start.
    Frame([] { engine::Input::FeedPointerDown(100.f, 100.f); });
    Frame([] { engine::Input::FeedPointerMove(140.f, 120.f); });
    ASSERT_NE(input.MouseDirection(), Vector2(0.f, 0.f));
    Frame([] { engine::Input::FeedPointerUp(140.f, 120.f); });
    Frame([] {
        // Press and release arrive before the handler updates once. The 50 by 80 pixels between
        // them must not be read as a drag.
        engine::Input::FeedPointerDown(10.f, 10.f);
        engine::Input::FeedPointerUp(60.f, 90.f);
    });
    EXPECT_FALSE(InputHandler::InputOn());
    EXPECT_EQ(input.Delta(), Vector2(0.f, 0.f));
    EXPECT_EQ(input.Direction(), Vector2(0.f, 0.f));
    EXPECT_EQ(input.MouseDirection(), Vector2(0.f, 0.f));
}

TEST_F(InputHandlerTest, APressRightAfterAReleaseIsAHold) {
    InputService input(handler);
    for (int gap : {0, 1}) {  // the press in the release's frame, or in the next one
        Frame([] { engine::Input::FeedPointerDown(100.f, 100.f); });
        Frame([] { engine::Input::FeedPointerMove(120.f, 100.f); });
        if (gap == 0) {
            // Both events reach the handler in one update, and the later press has to win over the
            // release.
            Frame([] {
                engine::Input::FeedPointerUp(120.f, 100.f);
                engine::Input::FeedPointerDown(300.f, 100.f);
            });
        } else {
            Frame([] { engine::Input::FeedPointerUp(120.f, 100.f); });
            Frame([] { engine::Input::FeedPointerDown(300.f, 100.f); });
        }
        EXPECT_TRUE(InputHandler::InputOn()) << "gap " << gap;
        EXPECT_EQ(input.Delta(), Vector2(0.f, 0.f)) << "measured from the new press";
        // 30 frames are 3.75 s without an event; a late reaction to the earlier release would
        // switch the input off in that time.
        Frames(30);
        EXPECT_TRUE(InputHandler::InputOn()) << "gap " << gap << ": still held";
        // The start point is the second press at 300, so the result is 310 - 300 = 10; from the
        // first press at 100 it would be 210.
        Frame([] { engine::Input::FeedPointerMove(310.f, 100.f); });
        EXPECT_EQ(input.Delta(), Vector2(10.f, 0.f)) << "gap " << gap;
        // Letting go here also gives the second pass of the loop a released pointer to start from.
        Frame([] { engine::Input::FeedPointerUp(310.f, 100.f); });
        EXPECT_FALSE(InputHandler::InputOn());
    }
}

TEST_F(InputHandlerTest, MouseDirectionXIsClampedYIsNot) {
    InputService input(handler);
    struct Case {
        float dx, dy;  // pixels this frame (axis = pixels x 0.1)
        Vector2 expected;
    };
    // 50 pixels give an axis of 5, cut to 1 on x, while 30 pixels give 3 and stay 3 on y. 5 pixels
    // give 0.5, inside the limit, so x is not merely reduced to its sign.
    const Case cases[] = {{50.f, 30.f, {1.f, 3.f}}, {-50.f, -30.f, {-1.f, -3.f}}, {5.f, 0.f, {0.5f, 0.f}}};
    for (const Case& c : cases) {
        // Every case presses anew at the same point, so the single move that follows is exactly dx
        // by dy within its own frame.
        Frame([] { engine::Input::FeedPointerDown(200.f, 200.f); });
        Frame([&] { engine::Input::FeedPointerMove(200.f + c.dx, 200.f + c.dy); });
        EXPECT_FLOAT_EQ(input.MouseDirection().x, c.expected.x) << c.dx;
        EXPECT_FLOAT_EQ(input.MouseDirection().y, c.expected.y) << c.dy;
        Frame([&] { engine::Input::FeedPointerUp(200.f + c.dx, 200.f + c.dy); });
    }
}

}  // namespace
