// NullAudioBackend: audio without a device. Implements: every IAudioMixerBackend call, silently,
// recording each sound started (clip name, volume, loop, frame and unscaled time) and the state of
// each voice, so headless runs and tests can ask what sounded. Used headless and as the fallback
// when no audio device opens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/IAudioMixerBackend.h"

namespace engine {

class NullAudioBackend final : public IAudioMixerBackend {
public:
    struct PlayedSound {
        std::string clip;  // the clip's name (its resource path)
        float volume = 0.f;
        bool loop = false;
        int64_t frame = 0;  // Time::frameCount() when it started
        double time = 0.0;  // Time::unscaledTime() when it started
        AudioVoiceId voice = 0;
    };
    enum class VoiceState { Playing, Paused, Stopped };

    AudioVoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(AudioVoiceId voice, float volume) override;
    void Pause(AudioVoiceId voice) override;
    void Resume(AudioVoiceId voice) override;
    void Stop(AudioVoiceId voice) override;
    const char* Name() const override { return "null"; }

    // Sounds started since construction or the last ClearRecords, in order. A long run keeps the
    // most recent MaxRecords / 2 to MaxRecords of them.
    static constexpr size_t MaxRecords = 4096;
    const std::vector<PlayedSound>& played() const { return _played; }
    // How many of them played `clip`.
    size_t PlayCount(std::string_view clip) const;
    // Stopped for voices that were stopped or never existed.
    VoiceState StateOf(AudioVoiceId voice) const;
    // The voice's latest volume (0 for unknown voices).
    float VolumeOf(AudioVoiceId voice) const;
    void ClearRecords() { _played.clear(); }

private:
    struct Voice {
        VoiceState state = VoiceState::Playing;
        float volume = 0.f;
    };
    std::vector<PlayedSound> _played;
    std::unordered_map<AudioVoiceId, Voice> _voices;
    AudioVoiceId _nextVoice = 1;
};

}  // namespace engine
