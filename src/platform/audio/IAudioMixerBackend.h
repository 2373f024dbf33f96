// IAudioMixerBackend: the seam between audio sources and whatever makes sound. One backend is in
// use per process (see Audio): SDL2_mixer with a device, the null backend headless or when no
// device opens. Sources keep their own playing state by time; the backend only sounds voices.
#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

// One playing sound; 0 is "no voice" (the backend could not play it).
using AudioVoiceId = uint32_t;

class IAudioMixerBackend {
public:
    virtual ~IAudioMixerBackend() = default;

    // Starts `clip` from its beginning at `volume` (0..1), once or looping until stopped.
    virtual AudioVoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    // The calls below ignore voices that ended or never existed.
    virtual void SetVolume(AudioVoiceId voice, float volume) = 0;
    virtual void Pause(AudioVoiceId voice) = 0;
    virtual void Resume(AudioVoiceId voice) = 0;
    virtual void Stop(AudioVoiceId voice) = 0;
    // The clip with this id is being destroyed: drop what was made from it (stopping its voices).
    virtual void ForgetClip(uint64_t /*clipId*/) {}

    virtual const char* Name() const = 0;
};

}  // namespace engine
