// SdlAudioBackend: SDL2_mixer calls. SDL_mixer locks its mixing thread around each call, so
// everything here runs on the main thread without further locking.
#include "platform/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <spdlog/spdlog.h>

#include "platform/audio/AudioClip.h"

namespace engine {

namespace {

// Writes the lowest byte first whatever the host's byte order, as WAV requires: 44100 is 0xAC44,
// so four bytes come out as 44 AC 00 00.
void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A mono 16-bit PCM WAV file holding `samples`.
std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int rate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. For 100
    // samples dataBytes is 200, this field is 236 and the whole file is 244 bytes.
    PutLE(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLE(out, 16, 4);                               // fmt chunk size
    PutLE(out, 1, 2);                                // PCM
    PutLE(out, 1, 2);                                // mono
    PutLE(out, static_cast<uint32_t>(rate), 4);      // sample rate
    PutLE(out, static_cast<uint32_t>(rate) * 2, 4);  // bytes per second
    PutLE(out, 2, 2);                                // bytes per frame
    PutLE(out, 16, 2);                               // bits per sample
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLE(out, dataBytes, 4);
    // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE and is written as FE
    // FF.
    for (int16_t s : samples) PutLE(out, static_cast<uint16_t>(s), 2);
    return out;
}

// Scales to the mixer's 0..128, so 0.5 gives 64. NaN must be replaced before the clamp, which
// would let it through to lround; infinities become silence too, not full volume.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(std::isfinite(volume) ? volume : 0.f, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // Undoes the subsystem start above, so a failed Create leaves nothing open. The error text
        // is copied out first.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // Set only once both the subsystem and the device are open, because the destructor closes them
    // on the strength of this flag.
    backend->_open = true;
    const int channels = Mix_AllocateChannels(InitialChannels);
    // One slot per mixer channel, where 0 means no voice has been assigned. Play and Stop index
    // this vector by channel number, so its size must follow the allocated channels.
    backend->_channelVoice.assign(static_cast<size_t>(channels), 0);
    int rate = 0;
    Uint16 format = 0;
    int outputs = 0;
    Mix_QuerySpec(&rate, &format, &outputs);
    spdlog::info("audio: {} ({} Hz, {} channels out, {} voices)", SDL_GetCurrentAudioDriver(), rate, outputs, channels);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!_open) return;
    // Teardown runs in reverse: channels stop before their chunks are freed, and chunks are freed
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : _chunks) Mix_FreeChunk(chunk);
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
    // Keyed by clip id, so a clip is converted once and overlapping voices share the chunk. A
    // failed conversion is not stored, and the next Play tries again.
    if (auto it = _chunks.find(clip.id()); it != _chunks.end()) return it->second;
    const std::vector<uint8_t> wav = WavBytes(clip.samples(), clip.frequency());
    // The final 1 makes the mixer close the stream. The chunk holds its own converted samples, so
    // the local WAV bytes need to last only for this call.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        spdlog::error("audio: cannot prepare clip \"{}\": {}", clip.name(), Mix_GetError());
        return nullptr;
    }
    _chunks.emplace(clip.id(), chunk);
    return chunk;
}

AudioVoiceId SdlAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Reached when no channel was free. Doubling takes the pool from 32 to 64, 128 and then 256,
    // after which the sound is tried once more.
    if (channel < 0 && static_cast<int>(_channelVoice.size()) < MaxChannels) {
        const int more = Mix_AllocateChannels(std::min(MaxChannels, static_cast<int>(_channelVoice.size()) * 2));
        _channelVoice.resize(static_cast<size_t>(more), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(_channelVoice.size())) {
        // Logged once per backend, so a scene that keeps every channel busy does not flood the
        // log.
        if (!_warnedBusy) {
            _warnedBusy = true;
            spdlog::warn("audio: all {} voices are busy; \"{}\" was not played", _channelVoice.size(), clip.name());
        }
        return 0;
    }
    // Needed on every play, since a channel keeps the volume set for the sound it played before.
    Mix_Volume(channel, MixVolume(volume));
    const AudioVoiceId voice = _nextVoice++;
    // Skips 0 when the counter wraps, because callers read 0 as "no voice".
    if (_nextVoice == 0) _nextVoice = 1;
    // A sound that ran out by itself never passed through Stop, so its entry is still here. If
    // voice 5 ended on channel 3 and voice 9 now takes it, removing 5 keeps late calls for 5 from
    // reaching 9. Erasing 0 does nothing, as 0 is never a key.
    _voiceChannel.erase(_channelVoice[static_cast<size_t>(channel)]);
    _channelVoice[static_cast<size_t>(channel)] = voice;
    _voiceChannel[voice] = channel;
    return voice;
}

int SdlAudioBackend::ChannelOf(AudioVoiceId voice) const {
    if (voice == 0) return -1;
    auto it = _voiceChannel.find(voice);
    return it == _voiceChannel.end() ? -1 : it->second;
}

void SdlAudioBackend::SetVolume(AudioVoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioBackend::Pause(AudioVoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioBackend::Resume(AudioVoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudioBackend::Stop(AudioVoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _voiceChannel.erase(voice);
    // Cleared together with the map entry, so both directions of the voice-channel link agree.
    _channelVoice[static_cast<size_t>(channel)] = 0;
}

void SdlAudioBackend::ForgetClip(uint64_t clipId) {
    auto it = _chunks.find(clipId);
    if (it == _chunks.end()) return;
    // Voice entries for the halted channels stay until Play reuses those channels; IsSounding
    // already answers false for them.
    Mix_FreeChunk(it->second);  // also halts the channels playing it
    _chunks.erase(it);
}

// Mix_Playing does not look at the pause state, so a paused voice still counts as sounding.
bool SdlAudioBackend::IsSounding(AudioVoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine
