// Audio: the backend in use and the list of sources with sounds to watch. The state is created
// on first use and never destroyed, because clips held by the resource cache are freed during
// static destruction and still report to it.
#include "platform/audio/Audio.h"

#include <algorithm>
#include <vector>

#include <spdlog/spdlog.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/null/NullAudioBackend.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebAudioBackend.h"
using DeviceAudioBackend = engine::WebAudioBackend;
#else
#include "platform/audio/sdl/SdlAudioBackend.h"
using DeviceAudioBackend = engine::SdlAudioBackend;
#endif

namespace engine {

namespace {

class AudioFrameSystem final : public IFrameSystem {
public:
    void AfterUpdate() override { Audio::Update(); }
};

struct AudioState {
    std::unique_ptr<IAudioMixerBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<AudioSource*> sources;  // null slots are removed after the update pass
    bool updating = false;
    bool warnedNoDevice = false;
    AudioFrameSystem frameSystem;
};

AudioState& AudioShared() {
    static AudioState* state = new AudioState();
    return *state;
}

}  // namespace

void Audio::SetBackend(std::unique_ptr<IAudioMixerBackend> backend) {
    AudioState& s = AudioShared();
    // Voices belong to the old backend, which closes them as it goes.
    for (AudioSource* source : s.sources) {
        if (!source) continue;
        source->DropVoices();
        source->_tracked = false;
    }
    s.sources.clear();
    s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void Audio::Init(bool headless) {
    if (headless) {
        SetBackend(std::make_unique<NullAudioBackend>());
        spdlog::debug("audio: null backend (headless)");
        return;
    }
    // The old device must be closed before a new one can open.
    SetBackend(nullptr);
    std::string error;
    std::unique_ptr<DeviceAudioBackend> device = DeviceAudioBackend::Create(error);
    if (!device) {
        AudioState& s = AudioShared();
        if (!s.warnedNoDevice) {
            s.warnedNoDevice = true;
            spdlog::warn("audio: no audio device ({}); the game goes on silent", error);
        }
        return;
    }
    SetBackend(std::move(device));
}

void Audio::Shutdown() { SetBackend(nullptr); }

IAudioMixerBackend& Audio::backend() { return *AudioShared().backend; }

NullAudioBackend* Audio::nullBackend() { return dynamic_cast<NullAudioBackend*>(AudioShared().backend.get()); }

IFrameSystem& Audio::frameSystem() { return AudioShared().frameSystem; }

void Audio::Update() {
    AudioState& s = AudioShared();
    s.updating = true;
    for (AudioSource*& source : s.sources) {
        if (source && !source->AudioTick(*s.backend)) {
            source->_tracked = false;
            source = nullptr;
        }
    }
    s.updating = false;
    std::erase(s.sources, nullptr);
}

void Audio::Track(AudioSource& source) {
    AudioShared().sources.push_back(&source);
    source._tracked = true;
}

void Audio::Untrack(AudioSource& source) {
    AudioState& s = AudioShared();
    auto it = std::find(s.sources.begin(), s.sources.end(), &source);
    if (it == s.sources.end()) return;
    if (s.updating) {
        *it = nullptr;
    } else {
        s.sources.erase(it);
    }
    source._tracked = false;
}

void Audio::ForgetClip(uint64_t clipId) { AudioShared().backend->ForgetClip(clipId); }

}  // namespace engine
