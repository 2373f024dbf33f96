// SdlAudioBackend: sound through SDL2_mixer. Implements: opening the default audio device
// (44.1 kHz, 16-bit stereo), one chunk per clip made on first play from its rendered samples (a
// WAV in memory that SDL_mixer converts to the device format), one mixer channel per playing
// voice (more channels are allocated when all are busy, up to 256), volume 0..1 as 0..128,
// pause, resume and stop, freeing a clip's chunk when the clip is destroyed, closing the device.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/IAudioMixerBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public IAudioMixerBackend {
public:
    static constexpr int InitialChannels = 32;
    static constexpr int MaxChannels = 256;

    // Null, with the reason in `error`, when the audio subsystem or the device cannot be opened.
    static std::unique_ptr<SdlAudioBackend> Create(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    AudioVoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(AudioVoiceId voice, float volume) override;
    void Pause(AudioVoiceId voice) override;
    void Resume(AudioVoiceId voice) override;
    void Stop(AudioVoiceId voice) override;
    void ForgetClip(uint64_t clipId) override;
    const char* Name() const override { return "SDL2_mixer"; }

    // True while the voice's channel is still mixing it (tests).
    bool IsSounding(AudioVoiceId voice) const;

private:
    SdlAudioBackend() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    // The channel playing `voice`, or -1 when the voice ended and its channel went to another.
    int ChannelOf(AudioVoiceId voice) const;

    std::unordered_map<uint64_t, Mix_Chunk*> _chunks;     // by clip id
    std::unordered_map<AudioVoiceId, int> _voiceChannel;  // at most one entry per channel
    std::vector<AudioVoiceId> _channelVoice;              // the last voice started on each channel
    AudioVoiceId _nextVoice = 1;
    bool _warnedBusy = false;
    bool _open = false;
};

}  // namespace engine
