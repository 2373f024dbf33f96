// AudioSource over the null backend with a manual clock: playing state by time, loops, pauses,
// one-shots, volumes, and what the backend was asked to sound.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/null/NullAudioBackend.h"
#include "platform/object/World.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

using namespace engine;
namespace fs = std::filesystem;
using VoiceState = NullAudioBackend::VoiceState;

namespace {

// With a frame of 0.1 s the sum could land just beside a clip's end, and the checks on the exact
// frame where a sound stops would depend on rounding.
constexpr double kFrame = 0.125;  // exact in binary, so sums of frames are exact

// Sources load their clips from real JSON files in a temporary folder, so the tests go through
// Resources as a game would. The world is a member and is destroyed after TearDown has run, so
// sources left in it outlive Audio::Shutdown.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        _root = fs::temp_directory_path() / ("stylesprint-audio-" + std::to_string(::getpid()));
        fs::create_directories(_root / "Audio");
        // Half: exactly 0.5 s (4 frames). Beep: 0.2 s (over during the second frame).
        Write("Audio/Half", R"({"length": 0.5, "layers": [{"duration": 0.4}]})");
        Write("Audio/Beep", R"({"length": 0.2, "layers": [{"duration": 0.15, "frequency": 880}]})");
        Resources::SetRoot(_root);
        Time::Reset();
        // True selects the null backend. Backend() dereferences it, so it must exist before a test
        // body runs.
        Audio::Init(true);
    }
    void TearDown() override {
        Audio::Shutdown();
        Resources::SetRoot({});
        Time::Reset();
        fs::remove_all(_root);
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    void Write(const std::string& path, const char* json) { std::ofstream(_root / (path + ".json")) << json; }

    NullAudioBackend& Backend() { return *Audio::nullBackend(); }

    // The component joins an active object before it has a clip, so nothing sounds until the test
    // asks for it, and played() lists just the test's own calls.
    AudioSource* MakeSource(const char* clip, bool loop = false) {
        GameObject* go = world.CreateGameObject("Speaker");
        auto* source = go->AddComponent<AudioSource>();
        source->clip = AssetRef<AudioClip>(clip);
        source->loop = loop;
        return source;
    }
    // The order matters: the clock moves first, then the components run, and the audio update
    // comes last and sees both the new time and what the components changed.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Time::AdvanceFrame(kFrame);
            world.RunUpdate();
            Audio::Update();
        }
    }

    fs::path _root;
    World world;
};

TEST_F(AudioSourceTest, ANonLoopingSourceStopsAfterItsLengthALoopingOneKeepsOn) {
    struct Case {
        bool loop;
        int framesWhilePlaying;  // 0.5 s / 0.125 s = 4 frames: playing through frame 3
        bool playingLater;
    };
    for (const Case c : {Case{false, 3, false}, Case{true, 3, true}}) {
        AudioSource* source = MakeSource("Audio/Half", c.loop);
        source->Play();
        // The id is kept because the loop checks the backend's voice as well as the source's own
        // state, also after the sound has ended.
        const AudioVoiceId voice = Backend().played().back().voice;
        Frames(c.framesWhilePlaying);
        EXPECT_TRUE(source->isPlaying()) << "loop " << c.loop;
        EXPECT_FLOAT_EQ(source->time(), 0.375f);
        // The fourth frame brings the time to exactly 0.5 s: the one-shot run ends on it, the
        // looping one wraps to its start.
        Frames(1);
        EXPECT_EQ(source->isPlaying(), c.playingLater) << "loop " << c.loop;
        Frames(20);
        EXPECT_EQ(source->isPlaying(), c.playingLater) << "loop " << c.loop;
        EXPECT_EQ(Backend().StateOf(voice), c.playingLater ? VoiceState::Playing : VoiceState::Stopped);
        if (c.loop) {
            EXPECT_FLOAT_EQ(source->time(), 0.0f);  // 24 frames = 6 whole loops
        }
        source->Stop();
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(Backend().StateOf(voice), VoiceState::Stopped);
    }
}

TEST_F(AudioSourceTest, TheBackendRecordsClipVolumeLoopAndStart) {
    // Two frames pass first so that the recorded frame and time differ from their starting value
    // of 0.
    Frames(2);
    AudioSource* source = MakeSource("Audio/Half", true);
    source->volume = 0.05f;
    source->Play();
    ASSERT_EQ(Backend().played().size(), 1u);
    // This refers into the backend's own record, so the test plays nothing more while it is in
    // use.
    const NullAudioBackend::PlayedSound& played = Backend().played()[0];
    EXPECT_EQ(played.clip, "Audio/Half");
    EXPECT_FLOAT_EQ(played.volume, 0.05f);
    EXPECT_TRUE(played.loop);
    EXPECT_EQ(played.frame, 2);
    EXPECT_DOUBLE_EQ(played.time, 2 * kFrame);

    // A volume change reaches the playing voice at the next audio update.
    source->volume = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(Backend().VolumeOf(played.voice), 0.5f);
}

TEST_F(AudioSourceTest, TwoQuickOneShotsAreBothRecordedAndOverlap) {
    AudioSource* source = MakeSource("Audio/Half");
    source->volume = 0.5f;
    const AudioClip* beep = Resources::Load<AudioClip>("Audio/Beep");
    ASSERT_NE(beep, nullptr);
    source->PlayOneShot(beep, 0.5f);
    source->PlayOneShot(beep);
    ASSERT_EQ(Backend().PlayCount("Audio/Beep"), 2u);
    // The source's volume and the call's scale are multiplied: 0.5 * 0.5 = 0.25. The second call
    // gives no scale and keeps 0.5.
    EXPECT_FLOAT_EQ(Backend().played()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(Backend().played()[1].volume, 0.5f);
    EXPECT_FALSE(Backend().played()[0].loop);
    EXPECT_EQ(Backend().StateOf(Backend().played()[0].voice), VoiceState::Playing);
    EXPECT_EQ(Backend().StateOf(Backend().played()[1].voice), VoiceState::Playing);
    EXPECT_TRUE(source->isPlaying());  // one-shots count, as they do in Unity
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    // The second frame reaches 0.25 s, past the beep's 0.2 s, so both one-shots end here.
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Backend().StateOf(Backend().played()[0].voice), VoiceState::Stopped);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseFinishesTheRest) {
    AudioSource* source = MakeSource("Audio/Half");
    source->Play();
    const AudioVoiceId voice = Backend().played().back().voice;
    Frames(2);
    source->Pause();
    // Ten frames are 1.25 s, more than twice the clip's length. If paused time counted, the sound
    // would be over by now.
    Frames(10);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    EXPECT_EQ(Backend().StateOf(voice), VoiceState::Paused);

    source->Play();  // on a paused source: resumes
    // Still one entry: resuming goes on with the same voice and starts no new one. From 0.25 s,
    // two more frames reach the end at 0.5 s.
    EXPECT_EQ(Backend().played().size(), 1u);
    EXPECT_EQ(Backend().StateOf(voice), VoiceState::Playing);
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndAnotherClipEndsTheCurrentOne) {
    AudioSource* source = MakeSource("Audio/Half", true);
    source->Play();
    Frames(1);
    // On a source that is playing, Play starts over with a new voice and stops the old one; only a
    // paused source resumes.
    source->Play();
    ASSERT_EQ(Backend().played().size(), 2u);
    EXPECT_EQ(Backend().StateOf(Backend().played()[0].voice), VoiceState::Stopped);
    EXPECT_FLOAT_EQ(source->time(), 0.f);

    source->clip = AssetRef<AudioClip>("Audio/Beep");
    // The source reports the change at once, but the backend's voice is checked only after the
    // next audio update, which stops it.
    EXPECT_FALSE(source->isPlaying());
    Frames(1);
    EXPECT_EQ(Backend().StateOf(Backend().played()[1].voice), VoiceState::Stopped);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectIsEnabledAndDisablingStops) {
    GameObject* go = world.CreateGameObject("Music");
    // The object is switched off before the component is added, so clip and loop are in place when
    // enabling it starts the sound.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = AssetRef<AudioClip>("Audio/Half");
    source->loop = true;
    EXPECT_TRUE(Backend().played().empty());
    go->SetActive(true);
    ASSERT_EQ(Backend().played().size(), 1u);
    EXPECT_TRUE(source->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Backend().StateOf(Backend().played()[0].voice), VoiceState::Stopped);

    // Inactive: Play is refused with a warning.
    LogCapture log;
    source->Play();
    EXPECT_EQ(Backend().played().size(), 1u);
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "inactive"));
}

TEST_F(AudioSourceTest, DestroyingAPlayingSourceStopsItsSounds) {
    AudioSource* source = MakeSource("Audio/Half", true);
    source->Play();
    source->PlayOneShot(Resources::Load<AudioClip>("Audio/Beep"));
    Destroy(&source->gameObject());
    // Destroy only marks the object; the source is gone after this flush. The check below covers
    // both the looping clip and the one-shot.
    world.FlushDestroyed();
    Frames(1);  // the audio update must not touch the freed source
    for (const auto& played : Backend().played()) EXPECT_EQ(Backend().StateOf(played.voice), VoiceState::Stopped);
}

TEST_F(AudioSourceTest, AMissingDeviceFallsBackToSilenceWithOneWarning) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    // False asks for a real device, which the unknown driver name cannot give. The second call
    // shows that the warning is not repeated.
    Audio::Init(false);
    Audio::Init(false);
    EXPECT_NE(Audio::nullBackend(), nullptr);
    EXPECT_EQ(log.Count(spdlog::level::warn, "no audio device"), 1u);
    // The environment belongs to the whole process, so the old value goes back, or the variable is
    // removed if it was not set.
    if (previous) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    // The game goes on: sources still keep time.
    AudioSource* source = MakeSource("Audio/Half");
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
