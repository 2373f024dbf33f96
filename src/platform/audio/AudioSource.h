// AudioSource: a component that plays an audio clip, with the Unity-like surface game code
// expects (Play, Pause, UnPause, Stop, PlayOneShot, isPlaying, time). Playing state is kept by
// unscaled time, not asked of the backend, so the null backend gives the same answers as a device:
// a non-looping sound stops "playing" once its clip length has elapsed.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/IAudioMixerBackend.h"
#include "platform/object/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    AssetRef<AudioClip> clip;
    float volume = 1.f;  // 0..1; changes reach playing sounds at the next audio update
    bool loop = false;   // read when Play starts the clip
    // Plays the clip whenever the source becomes enabled on an active object (Unity's behaviour).
    bool playOnAwake = true;

    AudioSource() = default;
    ~AudioSource() override;

    void Fields(FieldVisitor& v) override {
        v.Field("clip", clip);
        v.Field("volume", volume);
        v.Field("loop", loop);
        v.Field("playOnAwake", playOnAwake);
    }
    void OnEnable() override;
    // Disabling or deactivating a source stops its sounds.
    void OnDisable() override;

    // Starts the clip from the beginning (restarting it if it plays). On a paused source, resumes
    // instead. Nothing happens without a clip or on a source that is not active and enabled.
    void Play();
    // Pauses the clip and the one-shots; they keep their position.
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `oneShot` once at volume * volumeScale beside whatever the source plays; it does not
    // change `clip`. Several one-shots may overlap.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.f);

    // True while the clip or any one-shot sounds; false while paused. Assigning another clip
    // ends the current one.
    bool isPlaying() const;
    bool isPaused() const { return _paused; }
    // Seconds into the clip (within the loop for looping clips); 0 when stopped.
    float time() const;

    // --- used by the audio system ---
    // Ends what finished and applies volume changes; false once nothing is left to watch.
    bool AudioTick(IAudioMixerBackend& backend);
    // Forgets every voice without telling the backend (it is being replaced).
    void DropVoices();

private:
    friend class Audio;

    struct Voice {
        AudioVoiceId id = 0;  // 0 when the backend could not play it; the sound is still timed
        double start = 0.0;   // unscaled time it started, moved forward by pauses
        double length = 0.0;
        bool loop = false;
        float volumeScale = 1.f;
        float sentVolume = 0.f;
    };

    double Elapsed(const Voice& voice) const;
    bool Sounding(const Voice& voice) const;
    bool MainSounding() const;
    Voice StartVoice(const AudioClip& clipToPlay, float volumeScale, bool loopIt);
    void Track();

    Voice _main;
    bool _mainActive = false;
    std::string _mainClip;  // path the main voice was started from
    std::vector<Voice> _oneShots;
    bool _paused = false;
    double _pausedAt = 0.0;
    bool _tracked = false;
};

// Registers "AudioSource" with the component registry.
void RegisterAudioComponents();
// Registers the "Audio/" folder as audio clips with the asset catalog.
void RegisterAudioAssetKinds();

}  // namespace engine
