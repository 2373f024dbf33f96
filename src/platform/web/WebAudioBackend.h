// WebAudioBackend: sound in the browser through emscripten's OpenAL, which plays on the page's
// Web Audio context. Implements: one buffer per clip made on first play from its rendered
// samples (16-bit mono), one source per playing voice (ended sources are reused, up to
// MaxVoices), volume as the source's gain, pause, resume and stop, freeing a clip's buffer when
// the clip is destroyed. Browsers keep a page silent until the player first touches it; the
// page's audio context resumes then, and sounds started before are simply not heard.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/IAudioMixerBackend.h"

namespace engine {

class WebAudioBackend final : public IAudioMixerBackend {
public:
    static constexpr size_t MaxVoices = 64;

    // Null, with the reason in `error`, when the page has no audio.
    static std::unique_ptr<WebAudioBackend> Create(std::string& error);
    ~WebAudioBackend() override;
    WebAudioBackend(const WebAudioBackend&) = delete;
    WebAudioBackend& operator=(const WebAudioBackend&) = delete;

    AudioVoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(AudioVoiceId voice, float volume) override;
    void Pause(AudioVoiceId voice) override;
    void Resume(AudioVoiceId voice) override;
    void Stop(AudioVoiceId voice) override;
    void ForgetClip(uint64_t clipId) override;
    const char* Name() const override { return "Web Audio (OpenAL)"; }

private:
    struct Voice {
        unsigned source = 0;
        uint64_t clip = 0;
        AudioVoiceId id = 0;  // 0: free
    };
    WebAudioBackend() = default;
    unsigned BufferFor(const AudioClip& clip);
    Voice* Find(AudioVoiceId voice);
    Voice* FreeVoice();

    void* _device = nullptr;
    void* _context = nullptr;
    std::unordered_map<uint64_t, unsigned> _buffers;  // by clip id
    std::vector<Voice> _voices;
    AudioVoiceId _nextVoice = 1;
    bool _warnedBusy = false;
};

}  // namespace engine
