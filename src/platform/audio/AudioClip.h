// AudioClip: a sound as content. Clips are authored as JSON under Audio/ ("Audio/Click" is
// assets/Audio/Click.json) describing synthesized layers and an optional melody, and rendered once
// at load into 16-bit mono PCM at AudioClip::SampleRate. Loaded like any asset:
//
//     const AudioClip* click = Resources::Load<AudioClip>("Audio/Click");
//
// JSON shape (every key optional unless noted):
//     { "volume": 1, "length": 0, "loopable": false,
//       "layers": [ { "waveform": "Sine|Square|Triangle|Saw|Noise", "start": 0, "duration": 0.1,
//                     "frequency": 440, "endFrequency": 0, "volume": 1,
//                     "envelope": { "attack": 0.005, "decay": 0, "sustain": 1, "release": 0.02 },
//                     "vibratoRate": 0, "vibratoDepth": 0 } ],
//       "melody": { "tempo": 120, "voices": [ { "waveform": "Square", "volume": 0.3, "legato": 0.9,
//                   "envelope": {...}, "notes": "C5:1 E5:0.5 R:0.5 G5:2" } ] } }
// Times are seconds; frequencies Hz; vibratoDepth semitones; note beats default to 1 ("C5" = "C5:1").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

template <>
struct EnumNames<Waveform> {
    static constexpr std::pair<Waveform, const char*> values[] = {{Waveform::Sine, "Sine"},
                                                                  {Waveform::Square, "Square"},
                                                                  {Waveform::Triangle, "Triangle"},
                                                                  {Waveform::Saw, "Saw"},
                                                                  {Waveform::Noise, "Noise"}};
};

// Loudness over a note's life. The note is held for its duration (attack, then decay towards
// `sustain`); `release` is the fade after the duration ends, so a note sounds duration + release.
struct SoundEnvelope {
    float attack = 0.005f;  // a few milliseconds by default, so notes start without a click
    float decay = 0.f;
    float sustain = 1.f;  // level held after the decay, 0..1
    float release = 0.02f;

    void Fields(FieldVisitor& v) {
        v.Field("attack", attack);
        v.Field("decay", decay);
        v.Field("sustain", sustain);
        v.Field("release", release);
    }
};

// One synthesized sound inside a clip. For Noise, `frequency` is the centre of a band-pass filter
// (0: unfiltered white noise), which sweeps like a tone does, so a whoosh is a sweeping noise band.
struct SoundLayer {
    Waveform waveform = Waveform::Sine;
    float start = 0.f;
    float duration = 0.1f;
    float frequency = 440.f;
    float endFrequency = 0.f;  // > 0: glides exponentially from frequency to this over the duration
    float volume = 1.f;
    SoundEnvelope envelope;
    float vibratoRate = 0.f;   // Hz
    float vibratoDepth = 0.f;  // semitones

    void Fields(FieldVisitor& v) {
        v.Field("waveform", waveform);
        v.Field("start", start);
        v.Field("duration", duration);
        v.Field("frequency", frequency);
        v.Field("endFrequency", endFrequency);
        v.Field("volume", volume);
        v.Field("envelope", envelope);
        v.Field("vibratoRate", vibratoRate);
        v.Field("vibratoDepth", vibratoDepth);
    }
};

// One line of a melody. `notes` is a space-separated list of NOTE[:BEATS] tokens: a note name
// (letter A-G, optional '#' or 'b', octave 0-8, A4 = 440 Hz) or R for a rest.
struct MelodyVoice {
    Waveform waveform = Waveform::Square;
    float volume = 0.3f;
    float legato = 0.9f;  // share of each note's beats it is held before its release
    SoundEnvelope envelope;
    float vibratoRate = 0.f;
    float vibratoDepth = 0.f;
    std::string notes;

    void Fields(FieldVisitor& v) {
        v.Field("waveform", waveform);
        v.Field("volume", volume);
        v.Field("legato", legato);
        v.Field("envelope", envelope);
        v.Field("vibratoRate", vibratoRate);
        v.Field("vibratoDepth", vibratoDepth);
        v.Field("notes", notes);
    }
};

struct Melody {
    float tempo = 0.f;  // beats per minute; 0: the clip has no melody
    std::vector<MelodyVoice> voices;

    void Fields(FieldVisitor& v) {
        v.Field("tempo", tempo);
        v.Field("voices", voices);
    }
};

// The authored description of a clip, as read from its JSON file.
struct AudioClipData {
    float volume = 1.f;  // applied to the whole mix
    // Seconds the clip lasts. 0: until its last sound has faded, or, for a loopable clip with a
    // melody, exactly the melody's beats.
    float length = 0.f;
    // Sound running past the end wraps to the start, so the clip loops without a gap or a click.
    bool loopable = false;
    std::vector<SoundLayer> layers;
    Melody melody;

    void Fields(FieldVisitor& v) {
        v.Field("volume", volume);
        v.Field("length", length);
        v.Field("loopable", loopable);
        v.Field("layers", layers);
        v.Field("melody", melody);
    }
};

class AudioClip {
public:
    static constexpr const char* kAssetKind = "audio clip";
    static constexpr int SampleRate = 22050;
    static constexpr float MaxLength = 60.f;

    AudioClip(std::string name, std::vector<int16_t> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Checks `data` (one `file: field: problem` line per fault, appended to `errors`) and renders
    // what is valid; faulty layers and voices are left out. Null when nothing valid remains.
    // `file` labels the messages; `name` is the clip's name (its resource path).
    static std::unique_ptr<AudioClip> Synthesize(const AudioClipData& data, std::string name, const std::string& file,
                                                 std::vector<std::string>& errors);
    // Only the checks of Synthesize, for the asset checker.
    static void Check(const AudioClipData& data, const std::string& file, std::vector<std::string>& errors);

    const std::string& name() const { return _name; }
    // Seconds.
    double length() const { return static_cast<double>(_samples.size()) / SampleRate; }
    int frequency() const { return SampleRate; }
    const std::vector<int16_t>& samples() const { return _samples; }
    // Unique for the life of the process, so backends can cache per clip without trusting addresses.
    uint64_t id() const { return _id; }

private:
    std::string _name;
    std::vector<int16_t> _samples;
    uint64_t _id;
};

template <>
struct ResourceLoader<AudioClip> {
    static std::unique_ptr<AudioClip> Load(const nlohmann::json& json, const std::string& file,
                                           std::vector<std::string>& errors);
    static void Check(const nlohmann::json& json, const std::string& file, std::vector<std::string>& errors);
};

}  // namespace engine
