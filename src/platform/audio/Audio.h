// Audio: the process-wide audio service. Init picks the backend once at start-up (null when
// headless, SDL2_mixer otherwise, null again with a single warning when no device opens); the
// frame system it hands out ends finished sounds each frame. AudioSource talks to it; game code
// rarely needs it except to wire it up:
//
//     Audio::Init(headless);  loop.AddSystem(&Audio::frameSystem());  ...  Audio::Shutdown();
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/IAudioMixerBackend.h"
#include "platform/runtime/FrameLoop.h"

namespace engine {

class AudioSource;
class NullAudioBackend;

class Audio {
public:
    // Headless: the null backend. Otherwise SDL2_mixer on the default device; when that cannot be
    // opened, one warning is logged (once per process) and the null backend is used. Calling Init
    // again replaces the backend (sounds playing on the old one are stopped).
    static void Init(bool headless);
    // Stops every sound and closes the device; a fresh null backend answers afterwards, so late
    // calls (objects destroyed at exit) are harmless.
    static void Shutdown();

    // The backend in use; a null backend until Init.
    static IAudioMixerBackend& backend();
    // The backend when it is the null one (what tests and headless runs look at), else null.
    static NullAudioBackend* nullBackend();
    // Installs `backend` as Init would (tests, other platforms).
    static void SetBackend(std::unique_ptr<IAudioMixerBackend> backend);

    // Runs after Update: ends sources whose sound is over and applies volume changes.
    static IFrameSystem& frameSystem();
    // The same work, for tests that drive frames by hand.
    static void Update();

    // --- used by AudioSource and AudioClip ---
    static void Track(AudioSource& source);
    static void Untrack(AudioSource& source);
    static void ForgetClip(uint64_t clipId);
};

}  // namespace engine
