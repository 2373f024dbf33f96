// AudioSource: voices started on the backend and timed against the unscaled clock.
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/assets/AssetCatalog.h"
#include "platform/audio/Audio.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"

namespace engine {

namespace {
// Frame times summed in double can fall a hair short of a clip's length; that still counts as the end.
constexpr double kEndTolerance = 1e-6;

// Non-finite input becomes 0, even +infinity. std::clamp would let NaN through, and NaN differs
// from every sent volume, so AudioTick would resend it on each call.
float ClampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }
}  // namespace

AudioSource::~AudioSource() {
    IAudioMixerBackend& backend = Audio::backend();
    if (_mainActive) backend.Stop(_main.id);
    for (const Voice& v : _oneShots) backend.Stop(v.id);
    if (_tracked) Audio::Untrack(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.Empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

// While paused the clock is frozen at _pausedAt: a voice started at 10 and paused at 12 reports 2
// until UnPause, however long that takes.
double AudioSource::Elapsed(const Voice& voice) const {
    return (_paused ? _pausedAt : Time::unscaledTime()) - voice.start;
}

bool AudioSource::Sounding(const Voice& voice) const {
    return voice.loop || Elapsed(voice) < voice.length - kEndTolerance;
}

// Comparing paths is what makes assigning another clip end the current one: the voice counts as
// finished at once, and the next unpaused AudioTick stops it on the backend.
bool AudioSource::MainSounding() const { return _mainActive && clip.path == _mainClip && Sounding(_main); }

bool AudioSource::isPlaying() const {
    if (_paused) return false;
    if (MainSounding()) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(), [&](const Voice& v) { return Sounding(v); });
}

float AudioSource::time() const {
    // The length test also keeps a zero length out of fmod. At 5 s into a 2 s clip, a loop gives 1
    // and a single play gives 2.
    if (!_mainActive || _main.length <= 0.0) return 0.f;
    const double elapsed = std::max(0.0, Elapsed(_main));
    return static_cast<float>(_main.loop ? std::fmod(elapsed, _main.length) : std::min(elapsed, _main.length));
}

AudioSource::Voice AudioSource::StartVoice(const AudioClip& clipToPlay, float volumeScale, bool loopIt) {
    Voice voice;
    voice.volumeScale = volumeScale;
    voice.sentVolume = ClampVolume(volume * volumeScale);
    voice.id = Audio::backend().Play(clipToPlay, voice.sentVolume, loopIt);
    // A voice started during a pause begins at _pausedAt, so the shift in UnPause puts it at zero
    // elapsed. Paused at 12, started at 15, resumed at 20: start becomes 12 + 8 = 20.
    voice.start = _paused ? _pausedAt : Time::unscaledTime();
    voice.length = clipToPlay.length();
    voice.loop = loopIt;
    if (_paused) Audio::backend().Pause(voice.id);
    return voice;
}

void AudioSource::Track() {
    if (!_tracked) Audio::Track(*this);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        spdlog::warn("AudioSource: Play on a disabled or inactive source is ignored (clip \"{}\")", clip.path);
        return;
    }
    // Resuming comes first because MainSounding depends on the shifted start time. If only
    // one-shots were paused, or the clip was reassigned, the code goes on to start the clip
    // afresh.
    if (_paused) {
        UnPause();
        if (MainSounding()) return;
    }
    // The old voice is stopped before the clip is fetched, so a clip that fails to load leaves the
    // main voice silent and inactive.
    if (_mainActive) {
        Audio::backend().Stop(_main.id);
        _mainActive = false;
    }
    const AudioClip* toPlay = clip.Get();  // a clip that fails to load is logged by Resources
    if (!toPlay) return;
    _main = StartVoice(*toPlay, 1.f, loop);
    _mainActive = true;
    _mainClip = clip.path;
    Track();
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        spdlog::warn("AudioSource: PlayOneShot on a disabled or inactive source is ignored (clip \"{}\")",
                     oneShot ? oneShot->name() : std::string());
        return;
    }
    if (!oneShot) {
        spdlog::warn("AudioSource on '{}': PlayOneShot without a clip is ignored", name());
        return;
    }
    // The scale is clamped before it is multiplied by the source volume: volume 0.5 with scale 2
    // plays at 0.5, not 1.
    _oneShots.push_back(StartVoice(*oneShot, ClampVolume(volumeScale), false));
    Track();
}

void AudioSource::Pause() {
    if (_paused) return;
    _pausedAt = Time::unscaledTime();
    _paused = true;
    IAudioMixerBackend& backend = Audio::backend();
    if (_mainActive) backend.Pause(_main.id);
    for (const Voice& v : _oneShots) backend.Pause(v.id);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    // Moving each start forward by the pause keeps the position: started at 10, paused at 12,
    // resumed at 20 gives start 18 and elapsed 2 again.
    const double pausedFor = Time::unscaledTime() - _pausedAt;
    _paused = false;
    IAudioMixerBackend& backend = Audio::backend();
    if (_mainActive) {
        _main.start += pausedFor;
        backend.Resume(_main.id);
    }
    for (Voice& v : _oneShots) {
        v.start += pausedFor;
        backend.Resume(v.id);
    }
}

void AudioSource::Stop() {
    IAudioMixerBackend& backend = Audio::backend();
    if (_mainActive) backend.Stop(_main.id);
    for (const Voice& v : _oneShots) backend.Stop(v.id);
    _mainActive = false;
    _oneShots.clear();
    // Clearing the pause matters because StartVoice would otherwise pause the next sound as soon
    // as it started.
    _paused = false;
}

bool AudioSource::AudioTick(IAudioMixerBackend& backend) {
    // A paused source must stay watched while it holds voices, but nothing ends and no volume
    // change is sent until it resumes.
    if (_paused) return _mainActive || !_oneShots.empty();
    if (_mainActive) {
        if (!MainSounding()) {
            backend.Stop(_main.id);
            _mainActive = false;
        } else if (const float v = ClampVolume(volume); v != _main.sentVolume) {
            _main.sentVolume = v;
            backend.SetVolume(_main.id, v);
        }
    }
    // The predicate also does the per-voice work: it stops finished shots before their ids are
    // lost, and sends a volume only when it differs from the last one sent.
    std::erase_if(_oneShots, [&](Voice& shot) {
        if (!Sounding(shot)) {
            backend.Stop(shot.id);
            return true;
        }
        if (const float v = ClampVolume(volume * shot.volumeScale); v != shot.sentVolume) {
            shot.sentVolume = v;
            backend.SetVolume(shot.id, v);
        }
        return false;
    });
    return _mainActive || !_oneShots.empty();
}

void AudioSource::DropVoices() {
    _mainActive = false;
    _oneShots.clear();
    _paused = false;
}

void RegisterAudioComponents() { ComponentRegistry::Register<AudioSource>("AudioSource"); }

void RegisterAudioAssetKinds() { AssetCatalog::Register<AudioClip>("Audio/"); }

}  // namespace engine
