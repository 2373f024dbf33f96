// NullAudioBackend: the records behind the silent backend.
#include "platform/audio/null/NullAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Time.h"

namespace engine {

AudioVoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    const AudioVoiceId voice = _nextVoice++;
    // Dropping half at once avoids shifting the whole vector on each later play. At 4096 records
    // the oldest 2048 go, leaving 2049 after the push, and PlayCount no longer sees the dropped
    // ones.
    if (_played.size() >= MaxRecords) _played.erase(_played.begin(), _played.begin() + MaxRecords / 2);
    _played.push_back({clip.name(), volume, loop, Time::frameCount(), Time::unscaledTime(), voice});
    // This entry stays Playing or Paused until Stop is called, since nothing here measures the
    // clip's length.
    _voices[voice] = {VoiceState::Playing, volume};
    return voice;
}

void NullAudioBackend::SetVolume(AudioVoiceId voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

void NullAudioBackend::Pause(AudioVoiceId voice) {
    // Using find rather than operator[] keeps a late call on a stopped voice from creating its
    // entry again.
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.state = VoiceState::Paused;
}

void NullAudioBackend::Resume(AudioVoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.state = VoiceState::Playing;
}

// Stopped voices are forgotten, so a long headless run keeps no state per sound played.
void NullAudioBackend::Stop(AudioVoiceId voice) { _voices.erase(voice); }

size_t NullAudioBackend::PlayCount(std::string_view clip) const {
    return static_cast<size_t>(
        std::count_if(_played.begin(), _played.end(), [&](const PlayedSound& p) { return p.clip == clip; }));
}

NullAudioBackend::VoiceState NullAudioBackend::StateOf(AudioVoiceId voice) const {
    auto it = _voices.find(voice);
    // Stopped is never stored in the map; a missing entry stands for it.
    return it == _voices.end() ? VoiceState::Stopped : it->second.state;
}

float NullAudioBackend::VolumeOf(AudioVoiceId voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.f : it->second.volume;
}

}  // namespace engine
