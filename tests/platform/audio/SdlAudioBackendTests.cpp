// The SDL2_mixer backend on SDL's dummy driver (no device needed): clips become chunks that
// play, stop and outnumber the first channels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/sdl/SdlAudioBackend.h"

using namespace engine;

namespace {

std::unique_ptr<AudioClip> Tone() {
    AudioClipData data;
    data.layers.push_back(SoundLayer{});
    data.layers.back().duration = 1.f;
    std::vector<std::string> errors;
    return AudioClip::Synthesize(data, "Tone", "Tone.json", errors);
}

TEST(SdlAudioBackend, PlaysStopsAndGrowsChannelsOnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Create(error);
    ASSERT_NE(backend, nullptr) << error;
    auto clip = Tone();
    ASSERT_NE(clip, nullptr);

    std::vector<AudioVoiceId> voices;
    for (int i = 0; i < SdlAudioBackend::InitialChannels + 8; ++i) voices.push_back(backend->Play(*clip, 0.5f, true));
    for (AudioVoiceId v : voices) {
        ASSERT_NE(v, 0u);
        EXPECT_TRUE(backend->IsSounding(v));
    }
    backend->Pause(voices[0]);
    backend->SetVolume(voices[0], 1.f);
    backend->Resume(voices[0]);
    backend->Stop(voices[0]);
    EXPECT_FALSE(backend->IsSounding(voices[0]));
    backend->Stop(voices[0]);  // twice is harmless
    EXPECT_TRUE(backend->IsSounding(voices[1]));

    // A destroyed clip takes its chunk and its voices with it.
    backend->ForgetClip(clip->id());
    EXPECT_FALSE(backend->IsSounding(voices[1]));
    backend.reset();
}

}  // namespace
