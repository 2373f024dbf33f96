// AudioClip: checking an authored clip and rendering it. Every layer and melody note becomes one
// planned note (waveform, start, held time, frequency glide, envelope); the plan is rendered note
// by note into a float mix, scaled down if it would clip, and stored as 16-bit samples.
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/assets/AssetErrors.h"
#include "platform/assets/JsonReader.h"
#include "platform/audio/Audio.h"

namespace engine {

namespace {

// Half the sample rate, the highest pitch the samples can hold. It is the upper limit for authored
// frequencies and for melody notes.
constexpr double kNyquist = AudioClip::SampleRate / 2.0;
constexpr double kMinFrequency = 20.0;
constexpr double kMinTempo = 20.0;
constexpr double kMaxTempo = 400.0;
constexpr double kMaxVibratoDepth = 12.0;
constexpr double kMaxVibratoRate = 50.0;

// Each constructed clip takes the next value, so no two clips share an id. It is a plain counter
// with no locking.
uint64_t g_nextClipId = 1;

// The common form of a layer and a melody note, so RenderNote need not know where a note came
// from. Times are seconds from the start of the clip. A frequency of 0 means unfiltered noise, and
// an endFrequency of 0 means no glide.
struct PlannedNote {
    Waveform waveform = Waveform::Sine;
    double start = 0.0;
    double gate = 0.0;  // seconds held before the release
    double frequency = 0.0;
    double endFrequency = 0.0;
    double volume = 1.0;
    SoundEnvelope envelope;
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0;
    uint32_t seed = 1;

    // The release comes after the gate: start 1.0, gate 0.5 and release 0.2 end at 1.7 s.
    double End() const { return start + gate + std::max(0.f, envelope.release); }
};

// The length is chosen separately from the notes, so a note may run past it. RenderNote then cuts
// the note or wraps it round to the start.
struct Plan {
    std::vector<PlannedNote> notes;
    double length = 0.0;
};

// Collects problems for one file, with field paths.
class Checker {
public:
    // Keeps references only, so the label and the error list must outlive the checker.
    Checker(const std::string& file, std::vector<std::string>& errors) : _file(file), _errors(errors) {}

    // Returns false every time, so a caller can report and mark a part bad in one statement.
    bool Fail(const std::string& path, const std::string& problem) {
        _errors.push_back(ErrorLine(_file, path, problem));
        return false;
    }
    bool AtLeastZero(const std::string& path, double value, const char* what) {
        // NaN fails the comparison and infinity fails isfinite, so both are reported.
        if (value >= 0.0 && std::isfinite(value)) return true;
        return Fail(path, "expected " + std::string(what) + " of 0 or more, got " + Number(value));
    }
    bool InRange(const std::string& path, double value, double lo, double hi, const char* what) {
        // Both ends are allowed. NaN fails the two comparisons and is reported like any other bad
        // value.
        if (value >= lo && value <= hi) return true;
        return Fail(path, "expected " + std::string(what) + " from " + Number(lo) + " to " + Number(hi) + ", got " +
                              Number(value));
    }
    bool Frequency(const std::string& path, double value, bool zeroAllowed, const char* zeroMeaning) {
        if (zeroAllowed && value == 0.0) return true;
        if (value >= kMinFrequency && value <= kNyquist) return true;
        std::string expected = "expected a frequency from 20 to " + Number(kNyquist) + " Hz";
        if (zeroAllowed)
            expected =
                "expected 0 (" + std::string(zeroMeaning) + ") or a frequency from 20 to " + Number(kNyquist) + " Hz";
        return Fail(path, expected + ", got " + Number(value));
    }
    bool Envelope(const std::string& path, const SoundEnvelope& e) {
        // The results are joined with &= rather than &&, which would stop at the first bad field
        // and hide the problems after it.
        bool ok = AtLeastZero(FieldPathJoin(path, "attack"), e.attack, "a time in seconds");
        ok &= AtLeastZero(FieldPathJoin(path, "decay"), e.decay, "a time in seconds");
        ok &= InRange(FieldPathJoin(path, "sustain"), e.sustain, 0.0, 1.0, "a level");
        ok &= AtLeastZero(FieldPathJoin(path, "release"), e.release, "a time in seconds");
        return ok;
    }
    bool Vibrato(const std::string& path, double rate, double depth) {
        bool ok = InRange(FieldPathJoin(path, "vibratoRate"), rate, 0.0, kMaxVibratoRate, "a rate in Hz");
        ok &= InRange(FieldPathJoin(path, "vibratoDepth"), depth, 0.0, kMaxVibratoDepth, "a depth in semitones");
        return ok;
    }

    static std::string Number(double value) {
        char buffer[32];
        // Authored values are floats; print them as written ("0.1", not 0.10000000149011612).
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
        return ec == std::errc() ? std::string(buffer, end) : std::string("?");
    }

private:
    const std::string& _file;
    std::vector<std::string>& _errors;
};

// "C5" -> 523.25 Hz; "R" -> 0 (a rest). False for anything else.
bool ParseNoteName(std::string_view name, double& frequency) {
    if (name == "R") {
        frequency = 0.0;
        return true;
    }
    if (name.size() < 2 || name.size() > 3) return false;
    // Semitones above C, indexed by letter from A. Octave numbers change at C, which is why A and
    // B hold the largest values.
    static constexpr int kPitchClass[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name[0] < 'A' || name[0] > 'G') return false;
    int semitone = kPitchClass[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // Exactly one octave digit must remain. The size is tested first, so "C#" is refused before a
    // character past its end is read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return false;
    // A4 gives 12 * 5 + 9 = 69, which is 440 Hz, and C5 gives 72, three semitones higher. An
    // accidental may cross the octave: Cb4 gives 59, the same as B3.
    const int midi = 12 * (name[at] - '0' + 1) + semitone;
    frequency = 440.0 * std::exp2((midi - 69) / 12.0);
    return true;
}

// Adds the notes of one voice to the plan; returns the beats it lasts, or a negative number after
// reporting a bad token.
double PlanVoice(const MelodyVoice& voice, double beatSeconds, const std::string& path, Checker& check, uint32_t seed,
                 std::vector<PlannedNote>& out) {
    const std::string notesPath = FieldPathJoin(path, "notes");
    // Notes gather here and reach the plan only once the whole voice has parsed, so a bad token
    // never leaves half a voice behind.
    std::vector<PlannedNote> notes;
    double beats = 0.0;
    size_t tokenIndex = 0;
    std::string_view text = voice.notes;
    while (true) {
        const size_t begin = text.find_first_not_of(" \t\n\r");
        if (begin == std::string_view::npos) break;
        text.remove_prefix(begin);
        // The last token has no blank after it, so the search returns npos. The minimum turns that
        // into the end of the text.
        const size_t end = std::min(text.find_first_of(" \t\n\r"), text.size());
        const std::string_view token = text.substr(0, end);
        text.remove_prefix(end);
        ++tokenIndex;

        const size_t colon = token.find(':');
        // Without a colon the count is npos, so the name is the whole token and the length stays
        // at one beat.
        const std::string_view name = token.substr(0, colon);
        double length = 1.0;
        double frequency = 0.0;
        bool ok = ParseNoteName(name, frequency);
        if (ok && colon != std::string_view::npos) {
            const std::string_view number = token.substr(colon + 1);
            auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), length);
            // The number must use up all the text after the colon, so "C5:1x" fails. from_chars
            // also accepts "inf" and "nan", which the last two tests refuse.
            ok = ec == std::errc() && ptr == number.data() + number.size() && length > 0.0 && std::isfinite(length);
        }
        if (!ok) {
            check.Fail(notesPath, "\"" + std::string(token) + "\" (note " + std::to_string(tokenIndex) +
                                      "): expected NOTE or NOTE:BEATS, a note A-G with an optional # or b and an "
                                      "octave 0-8 (\"C5\", \"F#4:0.5\") or R for a rest, and beats above 0");
            return -1.0;
        }
        if (frequency > kNyquist) {
            check.Fail(notesPath, "\"" + std::string(token) + "\" (note " + std::to_string(tokenIndex) +
                                      "): expected a note below " + Checker::Number(kNyquist) + " Hz");
            return -1.0;
        }
        // A rest adds no note but still moves the beat count on below.
        if (frequency > 0.0) {
            PlannedNote note;
            note.waveform = voice.waveform;
            note.start = beats * beatSeconds;
            // Legato shortens the sound, not the step to the next note. At 120 beats per minute a
            // beat is 0.5 s, so "C5:2" with legato 0.5 is held 0.5 s and the next note starts 1 s
            // after it.
            note.gate = length * beatSeconds * voice.legato;
            note.frequency = frequency;
            note.volume = voice.volume;
            note.envelope = voice.envelope;
            note.vibratoRate = voice.vibratoRate;
            note.vibratoDepth = voice.vibratoDepth;
            note.seed = seed + static_cast<uint32_t>(tokenIndex) * 7919u;
            notes.push_back(note);
        }
        beats += length;
    }
    if (tokenIndex == 0) {
        check.Fail(notesPath, "expected at least one note, as \"C5:1 E5:1\"");
        return -1.0;
    }
    out.insert(out.end(), notes.begin(), notes.end());
    // A voice of rests alone returns a positive count with no notes, so it can still lengthen a
    // looping melody.
    return beats;
}

// Checks everything and plans the valid parts. `usable` is false when nothing can be rendered.
Plan BuildPlan(const AudioClipData& data, const std::string& file, std::vector<std::string>& errors, bool& usable) {
    Checker check(file, errors);
    Plan plan;
    check.InRange("volume", data.volume, 0.0, 1.0, "a volume");
    // Zero asks for a length worked out from the content. A bad length is reported and then
    // treated the same way further down.
    const bool lengthOk =
        data.length == 0.f || check.InRange("length", data.length, 0.0, AudioClip::MaxLength, "a length in seconds");

    for (size_t i = 0; i < data.layers.size(); ++i) {
        const SoundLayer& layer = data.layers[i];
        const std::string path = FieldPathIndex("layers", i);
        const bool noise = layer.waveform == Waveform::Noise;
        bool ok = check.AtLeastZero(FieldPathJoin(path, "start"), layer.start, "a time in seconds");
        // Written as a negation so that NaN is refused too. RenderNote divides by this time when a
        // layer glides.
        if (!(layer.duration > 0.f)) {
            ok = check.Fail(FieldPathJoin(path, "duration"),
                            "expected a duration above 0 s, got " + Checker::Number(layer.duration));
        }
        ok &= check.Frequency(FieldPathJoin(path, "frequency"), layer.frequency, noise, "unfiltered noise");
        ok &= check.Frequency(FieldPathJoin(path, "endFrequency"), layer.endFrequency, true, "no glide");
        ok &= check.InRange(FieldPathJoin(path, "volume"), layer.volume, 0.0, 1.0, "a volume");
        ok &= check.Envelope(FieldPathJoin(path, "envelope"), layer.envelope);
        ok &= check.Vibrato(path, layer.vibratoRate, layer.vibratoDepth);
        // A bad layer is left out while the others are still planned, so one mistake does not
        // silence the whole clip.
        if (!ok) continue;
        PlannedNote note;
        note.waveform = layer.waveform;
        note.start = layer.start;
        note.gate = layer.duration;
        note.frequency = layer.frequency;
        // Unfiltered noise has no starting pitch to glide from, and the glide ratio would divide
        // by zero.
        note.endFrequency = layer.frequency > 0.f ? layer.endFrequency : 0.0;
        note.volume = layer.volume;
        note.envelope = layer.envelope;
        note.vibratoRate = layer.vibratoRate;
        note.vibratoDepth = layer.vibratoDepth;
        // Depends only on the layer's position, so the same clip renders the same noise each time
        // while its layers differ. Counting from 1 keeps the first seed from being 0.
        note.seed = 0x9e3779b9u * static_cast<uint32_t>(i + 1);
        plan.notes.push_back(note);
    }

    const Melody& melody = data.melody;
    double melodyEnd = 0.0;
    // A tempo of 0 means there is no melody. The branches below report a tempo without voices and
    // voices without a tempo.
    const bool tempoOk =
        melody.tempo == 0.f || check.InRange("melody.tempo", melody.tempo, kMinTempo, kMaxTempo, "beats per minute");
    if (melody.tempo > 0.f && melody.voices.empty()) {
        check.Fail("melody.voices", "expected at least one voice for the tempo to play");
    } else if (melody.tempo == 0.f && !melody.voices.empty()) {
        check.Fail("melody.tempo", "expected beats per minute from 20 to 400 for the voices to play");
    } else if (tempoOk && melody.tempo > 0.f) {
        const double beatSeconds = 60.0 / melody.tempo;
        for (size_t i = 0; i < melody.voices.size(); ++i) {
            const MelodyVoice& voice = melody.voices[i];
            const std::string path = FieldPathIndex("melody.voices", i);
            bool ok = check.InRange(FieldPathJoin(path, "volume"), voice.volume, 0.0, 1.0, "a volume");
            if (!(voice.legato > 0.f && voice.legato <= 1.f)) {
                ok = check.Fail(FieldPathJoin(path, "legato"),
                                "expected a share above 0 and at most 1, got " + Checker::Number(voice.legato));
            }
            ok &= check.Envelope(FieldPathJoin(path, "envelope"), voice.envelope);
            ok &= check.Vibrato(path, voice.vibratoRate, voice.vibratoDepth);
            if (voice.waveform == Waveform::Noise) {
                ok = check.Fail(FieldPathJoin(path, "waveform"),
                                "expected a pitched waveform (Sine, Square, Triangle, Saw)");
            }
            if (!ok) continue;
            const double beats =
                PlanVoice(voice, beatSeconds, path, check, 0x85ebca6bu * static_cast<uint32_t>(i + 1), plan.notes);
            // PlanVoice returns -1 for a bad voice, which must not count towards the melody's end.
            if (beats > 0.0) melodyEnd = std::max(melodyEnd, beats * beatSeconds);
        }
    }

    if (data.layers.empty() && melody.voices.empty() && melody.tempo == 0.f) {
        check.Fail("layers", "expected at least one layer or a melody");
    }

    double contentEnd = 0.0;
    for (const PlannedNote& note : plan.notes) contentEnd = std::max(contentEnd, note.End());
    // A valid authored length wins. A looping melody lasts exactly its beats, so it repeats in
    // time: 4 beats at 120 per minute give 2 s, and a 0.3 s release after them wraps onto the
    // start. Otherwise the clip lasts until its last note has faded.
    if (lengthOk && data.length > 0.f) {
        plan.length = data.length;
    } else if (data.loopable && melodyEnd > 0.0) {
        plan.length = melodyEnd;
    } else {
        plan.length = contentEnd;
    }
    if (plan.length > AudioClip::MaxLength) {
        check.Fail("length", "the clip would last " + Checker::Number(plan.length) + " s; expected at most " +
                                 Checker::Number(AudioClip::MaxLength) + " s");
        // The clip is still rendered, cut to the limit, once the problem has been reported.
        plan.length = AudioClip::MaxLength;
    }
    usable = !plan.notes.empty() && plan.length > 0.0;
    return plan;
}

// The gain of a note t seconds after its start: attack, decay and sustain while held, then a
// straight fade to 0.
double Envelope(const SoundEnvelope& e, double t, double gate) {
    const auto held = [&](double x) {
        // With a zero attack or decay the comparison is false, so neither division can be by zero.
        if (x < e.attack) return x / e.attack;
        x -= e.attack;
        if (x < e.decay) return 1.0 - (1.0 - e.sustain) * x / e.decay;
        return static_cast<double>(e.sustain);
    };
    if (t < gate) return held(t);
    if (e.release <= 0.f) return 0.0;
    const double x = (t - gate) / e.release;
    // The fade starts from the level reached at the gate, which avoids a jump when a note ends
    // early. With attack 0.2, gate 0.1 and release 0.1 the level at the gate is 0.5, and at 0.15 s
    // it is 0.25.
    return x >= 1.0 ? 0.0 : held(gate) * (1.0 - x);
}

// Smooths the step of a square or saw wave over one sample, which removes most of the aliasing
// that naive edges produce at this sample rate.
double PolyBlep(double t, double dt) {
    // Here t is the phase from 0 to 1 and dt the phase step of one sample. Just after the step the
    // correction climbs from -1 to 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the step it climbs from 0 to 1, so both sides of the edge meet in the middle.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Expects a phase from 0 up to but not including 1, and a dt of at most 0.5.
double Oscillator(Waveform waveform, double phase, double dt) {
    switch (waveform) {
        case Waveform::Sine: return std::sin(2.0 * std::numbers::pi * phase);
        case Waveform::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            // A square has two edges. The rising one at phase 0 adds the correction, and the
            // falling one at 0.5 subtracts it with the phase moved half a cycle.
            v += PolyBlep(phase, dt);
            v -= PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
            return v;
        }
        // Starts at 0 and rises like the sine: phase 0.25 gives 1 and 0.75 gives -1. It has no
        // jumps, so it needs no edge smoothing.
        case Waveform::Triangle: return 1.0 - 4.0 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
        case Waveform::Saw: return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        // RenderNote makes noise itself, because noise needs a generator state rather than a
        // phase.
        case Waveform::Noise: return 0.0;
    }
    return 0.0;
}

// Band-pass (state-variable, trapezoidal form, stable up to the Nyquist frequency).
struct BandPass {
    // The filter's memory between samples. Each note needs its own BandPass, or the ringing of one
    // would leak into the next.
    double ic1 = 0.0;
    double ic2 = 0.0;
    double Step(double input, double frequency) {
        constexpr double kDamping = 1.0 / 1.5;  // Q of 1.5: a clear band that still sounds airy
        // The tangent grows without bound towards half the sample rate, so the frequency is held
        // at 0.45 of the rate. The coefficients are worked out for every sample because glide and
        // vibrato move the frequency.
        const double g =
            std::tan(std::numbers::pi * std::min(frequency, 0.45 * AudioClip::SampleRate) / AudioClip::SampleRate);
        const double a1 = 1.0 / (1.0 + g * (g + kDamping));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = input - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        // v1 is the band-pass output; v2 is the low-pass one and serves only to update the state.
        return v1;
    }
};

// Works in two passes, because the gain for noise needs the peak of the whole note before anything
// is mixed. The caller lends scratch so that notes can reuse its memory.
void RenderNote(const PlannedNote& note, bool wrap, std::vector<float>& mix, std::vector<double>& scratch) {
    const double rate = AudioClip::SampleRate;
    const size_t count = static_cast<size_t>(std::ceil((note.gate + std::max(0.f, note.envelope.release)) * rate));
    scratch.assign(count, 0.0);

    const bool glide = note.endFrequency > 0.0 && note.frequency > 0.0;
    const double glideRatio = glide ? note.endFrequency / note.frequency : 1.0;
    // The generator below is a xorshift, which would stay at 0 for ever if it started there.
    uint32_t noise = note.seed ? note.seed : 1u;
    BandPass filter;
    double phase = 0.0;
    double peak = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double frequency = note.frequency;
        // The glide covers equal musical intervals in equal times: from 200 to 800 Hz it passes
        // 400 Hz halfway through the gate. The release stays at the end frequency.
        if (glide) frequency *= std::pow(glideRatio, std::min(t / note.gate, 1.0));
        if (note.vibratoDepth > 0.0) {
            // Depth is in semitones each way, so 12 swings a full octave up and down.
            frequency *= std::exp2(note.vibratoDepth / 12.0 * std::sin(2.0 * std::numbers::pi * note.vibratoRate * t));
        }
        double value;
        if (note.waveform == Waveform::Noise) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Maps the 32-bit value onto -1 to 1 by dividing by half its largest value.
            const double white = static_cast<double>(noise) / 2147483647.5 - 1.0;
            value = frequency > 0.0 ? filter.Step(white, frequency) : white;
        } else {
            // Vibrato can push the pitch above the Nyquist frequency. Past 0.5 the two smoothing
            // zones of PolyBlep would overlap.
            const double dt = std::min(frequency / rate, 0.5);
            value = Oscillator(note.waveform, phase, dt);
            // The phase is summed step by step rather than computed from t, so a moving frequency
            // bends the wave without jumps.
            phase += dt;
            phase -= std::floor(phase);
        }
        scratch[i] = value;
        peak = std::max(peak, std::abs(value));
    }
    // Filtered noise is far quieter than its input; bring it to full scale like the tones.
    const double gain = note.waveform == Waveform::Noise && peak > 0.0 ? 1.0 / peak : 1.0;

    const size_t total = mix.size();
    const size_t first = static_cast<size_t>(std::llround(note.start * rate));
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (at >= total) {
            if (!wrap) break;
            // In a loop of 1000 samples, position 1200 lands on 200. The remainder also handles a
            // tail longer than the whole loop. The mix must not be empty here.
            at %= total;
        }
        const double t = static_cast<double>(i) / rate;
        // Added to what is already there, since notes may overlap. The envelope comes after the
        // noise gain, so it does not affect the peak measured above.
        mix[at] += static_cast<float>(scratch[i] * gain * note.volume * Envelope(note.envelope, t, note.gate));
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : _name(std::move(name)), _samples(std::move(samples)), _id(g_nextClipId++) {}

// Clips can be freed during static destruction, so this relies on Audio's state still being there.
AudioClip::~AudioClip() { Audio::ForgetClip(_id); }

// Null means that no valid note was left or the length was 0. A clip can come back together with
// errors, holding just the parts that passed.
std::unique_ptr<AudioClip> AudioClip::Synthesize(const AudioClipData& data, std::string name, const std::string& file,
                                                 std::vector<std::string>& errors) {
    bool usable = false;
    const Plan plan = BuildPlan(data, file, errors, usable);
    if (!usable) return nullptr;

    // A very short length could round to no samples. One sample is the least, which also keeps the
    // wrap in RenderNote from dividing by zero.
    std::vector<float> mix(std::max<size_t>(1, static_cast<size_t>(std::llround(plan.length * SampleRate))), 0.f);
    std::vector<double> scratch;
    for (const PlannedNote& note : plan.notes) RenderNote(note, data.loopable, mix, scratch);

    float peak = 0.f;
    for (float& s : mix) {
        // Volume is applied before the peak is taken, so a quiet clip may need no scaling: a mix
        // peaking at 1.6 comes to 0.8 at volume 0.5, but at volume 1 it is scaled by 0.625.
        s *= data.volume;
        peak = std::max(peak, std::abs(s));
    }
    // Layers that add up above full scale are scaled down together rather than clipped harshly.
    const float scale = peak > 1.f ? 1.f / peak : 1.f;
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // The clamp catches a product that rounds to just above 1. Samples stay between -32767 and
        // 32767, which keeps both halves of the wave equal.
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * scale, -1.f, 1.f) * 32767.f));
    }
    return std::make_unique<AudioClip>(std::move(name), std::move(samples));
}

// Runs the same planning as Synthesize, so it reports the same problems without the cost of
// rendering.
void AudioClip::Check(const AudioClipData& data, const std::string& file, std::vector<std::string>& errors) {
    bool usable = false;
    BuildPlan(data, file, errors, usable);
}

std::unique_ptr<AudioClip> ResourceLoader<AudioClip>::Load(const nlohmann::json& json, const std::string& file,
                                                           std::vector<std::string>& errors) {
    AudioClipData data;
    // Problems in reading do not stop the load; synthesis goes on with the data as read and adds
    // its own lines after these.
    std::vector<std::string> problems = ReadRecord(json, data, file);
    errors.insert(errors.end(), problems.begin(), problems.end());
    std::string name = file;
    // Drops the five characters of the extension, so "Sounds/Jump.json" becomes "Sounds/Jump". The
    // messages keep the full label.
    if (name.ends_with(".json")) name.resize(name.size() - 5);
    return AudioClip::Synthesize(data, std::move(name), file, errors);
}

void ResourceLoader<AudioClip>::Check(const nlohmann::json& json, const std::string& file,
                                      std::vector<std::string>& errors) {
    AudioClipData data;
    std::vector<std::string> problems = ReadRecord(json, data, file);
    errors.insert(errors.end(), problems.begin(), problems.end());
    AudioClip::Check(data, file, errors);
}

}  // namespace engine
