/*
 * Plays clips on a pool of OpenAL sources, with one cached buffer per clip id. Play fetches or
 * makes the buffer, takes a free source and hands out a fresh voice id, which the other calls look
 * up again; an id that is no longer held is ignored. Sources stay in the pool for reuse until the
 * backend is destroyed, while buffers go earlier if ForgetClip is called.
 */
#include "platform/web/WebAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace engine {

namespace {
// NaN and infinity both become silence, as clamp alone would let NaN through; 1.5 becomes 1.
float WebAudioGain(float volume) { return std::clamp(std::isfinite(volume) ? volume : 0.f, 0.f, 1.f); }
}  // namespace

std::unique_ptr<WebAudioBackend> WebAudioBackend::Create(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio device in this browser";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        // The context can exist and still fail to become current, so it is released before its
        // device.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "no audio context in this browser";
        return nullptr;
    }
    std::unique_ptr<WebAudioBackend> backend(new WebAudioBackend());
    backend->_device = device;
    backend->_context = context;
    spdlog::info("audio: Web Audio through OpenAL, up to {} voices", MaxVoices);
    return backend;
}

// The order matters: OpenAL refuses to delete a buffer that a source still holds, and both need
// the context current, so sources go first, then buffers, context and device.
WebAudioBackend::~WebAudioBackend() {
    for (Voice& v : _voices) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    for (auto& [id, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(static_cast<ALCdevice*>(_device));
}

// Returns 0 when there is nothing to play: an empty clip or a failed upload. Failures are not
// cached, so the next Play of that clip tries again.
unsigned WebAudioBackend::BufferFor(const AudioClip& clip) {
    if (auto it = _buffers.find(clip.id()); it != _buffers.end()) return it->second;
    const std::vector<int16_t>& samples = clip.samples();
    if (samples.empty()) return 0;
    ALuint buffer = 0;
    // Clears any older error, so the check below speaks for this upload alone.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 clip.frequency());
    if (const ALenum err = alGetError(); err != AL_NO_ERROR) {
        spdlog::error("audio: cannot prepare clip \"{}\" (OpenAL error {:#x})", clip.name(), err);
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    _buffers.emplace(clip.id(), buffer);
    return buffer;
}

WebAudioBackend::Voice* WebAudioBackend::Find(AudioVoiceId voice) {
    // Free voices carry id 0, so searching for it would find one of them.
    if (voice == 0) return nullptr;
    for (Voice& v : _voices) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

// Reuses a voice that was stopped or has played out before making a new source; a paused one keeps
// its place. The pointer holds until the pool next grows, because the vector may move its
// elements.
WebAudioBackend::Voice* WebAudioBackend::FreeVoice() {
    for (Voice& v : _voices) {
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (v.id == 0 || state == AL_STOPPED || state == AL_INITIAL) return &v;
    }
    if (_voices.size() >= MaxVoices) return nullptr;
    Voice v;
    alGenSources(1, &v.source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    _voices.push_back(v);
    return &_voices.back();
}

AudioVoiceId WebAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    const unsigned buffer = BufferFor(clip);
    if (buffer == 0) return 0;
    Voice* v = FreeVoice();
    if (!v) {
        if (!_warnedBusy) {
            _warnedBusy = true;
            spdlog::warn("audio: all {} voices are busy; \"{}\" was not played", MaxVoices, clip.name());
        }
        return 0;
    }
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(v->source, AL_GAIN, WebAudioGain(volume));
    alSourcePlay(v->source);
    v->clip = clip.id();
    // A new id for each play means an old handle cannot reach the sound now using the same source.
    // On wrap-around 0 is skipped, as it means failure to the caller and free in the pool.
    v->id = _nextVoice++;
    if (_nextVoice == 0) _nextVoice = 1;
    return v->id;
}

void WebAudioBackend::SetVolume(AudioVoiceId voice, float volume) {
    if (Voice* v = Find(voice)) alSourcef(v->source, AL_GAIN, WebAudioGain(volume));
}

void WebAudioBackend::Pause(AudioVoiceId voice) {
    if (Voice* v = Find(voice)) alSourcePause(v->source);
}

void WebAudioBackend::Resume(AudioVoiceId voice) {
    if (Voice* v = Find(voice)) {
        ALint state = AL_STOPPED;
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        // Playing a source that is already playing would restart it from the beginning, and an
        // ended one would sound again.
        if (state == AL_PAUSED) alSourcePlay(v->source);
    }
}

void WebAudioBackend::Stop(AudioVoiceId voice) {
    if (Voice* v = Find(voice)) {
        alSourceStop(v->source);
        // The clip id stays, since the source still holds the buffer and ForgetClip must find it.
        v->id = 0;
    }
}

void WebAudioBackend::ForgetClip(uint64_t clipId) {
    auto it = _buffers.find(clipId);
    if (it == _buffers.end()) return;
    // Stopped and ended voices are included, because each source must let go of the buffer before
    // it can be deleted.
    for (Voice& v : _voices) {
        if (v.clip != clipId) continue;
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        v.id = 0;
        v.clip = 0;
    }
    alDeleteBuffers(1, &it->second);
    _buffers.erase(it);
}

}  // namespace engine
