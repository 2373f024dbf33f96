// Clip synthesis: lengths, audible output, pitch, the shipped example clips, and one error line
// naming file and field per fault in a clip's JSON.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Calls the loader directly, so no file or cache is involved and the given file name is just the
// prefix for messages. Malformed JSON text makes parse throw instead of adding to errors. The
// result may be null.
std::unique_ptr<AudioClip> Load(const char* text, std::vector<std::string>& errors) {
    return ResourceLoader<AudioClip>::Load(nlohmann::json::parse(text), "Audio/Test.json", errors);
}

// For input that should have no faults. It uses EXPECT because ASSERT needs a function returning
// void, so callers still have to check the pointer before using it.
std::unique_ptr<AudioClip> LoadClean(const char* text) {
    std::vector<std::string> errors;
    auto clip = Load(text, errors);
    EXPECT_THAT(errors, IsEmpty()) << text;
    return clip;
}

// Loudness as a share of full scale: a full-scale sine gives about 0.707. Squares are summed as
// double because adding up loud 16-bit squares would soon overflow an int. An empty clip gives 0
// instead of dividing by zero.
double Rms(const AudioClip& clip) {
    double sum = 0.0;
    for (int16_t s : clip.samples()) sum += static_cast<double>(s) * s;
    return clip.samples().empty() ? 0.0 : std::sqrt(sum / static_cast<double>(clip.samples().size())) / 32767.0;
}

// Counts changes of sign between non-zero samples. Zeros leave the last sign standing, so 5, 0, -5
// is one crossing and 5, 0, 5 is none. The first non-zero sample has nothing to differ from and
// does not count.
int ZeroCrossings(const AudioClip& clip) {
    int crossings = 0;
    int previous = 0;
    for (int16_t s : clip.samples()) {
        const int sign = s > 0 ? 1 : (s < 0 ? -1 : 0);
        if (sign != 0) {
            if (previous != 0 && sign != previous) ++crossings;
            previous = sign;
        }
    }
    return crossings;
}

TEST(AudioClip, LengthFollowsTheContent) {
    struct Case {
        const char* json;
        double seconds;
    };
    // Row one adds up as 0.25 + 0.5 + 0.25 = 1.0. In the looping melody a note without a number
    // lasts one beat, so C5, D5:2 and R make 1 + 2 + 1 = 4 beats of 0.5 s. In the last row the
    // beat is 1 s: legato holds the note for 0.5 s, the release adds 0.25 s, and the closing rest
    // adds nothing.
    const Case cases[] = {
        // duration + release, from the layer's start
        {R"({"layers": [{"start": 0.25, "duration": 0.5, "envelope": {"release": 0.25}}]})", 1.0},
        // the latest-ending layer decides
        {R"({"layers": [{"duration": 0.5, "envelope": {"release": 0}}, {"start": 1, "duration": 1, "envelope": {"release": 0}}]})",
         2.0},
        // an explicit length cuts or pads
        {R"({"length": 0.5, "layers": [{"duration": 2}]})", 0.5},
        {R"({"length": 3, "layers": [{"duration": 0.1}]})", 3.0},
        // a loopable melody lasts exactly its beats (4 beats at 120 bpm), tails wrap around
        {R"({"loopable": true, "melody": {"tempo": 120, "voices": [{"notes": "C5 D5:2 R", "envelope": {"release": 0.5}}]}})",
         2.0},
        // a one-off melody lasts until its last note has faded
        {R"({"melody": {"tempo": 60, "voices": [{"notes": "C5 R", "legato": 0.5, "envelope": {"release": 0.25}}]}})",
         0.75},
    };
    for (const Case& c : cases) {
        auto clip = LoadClean(c.json);
        ASSERT_NE(clip, nullptr) << c.json;
        // One sample of tolerance, since a length can be kept only in whole samples.
        EXPECT_NEAR(clip->length(), c.seconds, 1.0 / AudioClip::SampleRate) << c.json;
        // Guards against silence of the right length. The bound is low because padding counts in
        // the average: 0.1 s of tone in a 3 s clip keeps about sqrt(0.1 / 3) = 0.18 of its level.
        EXPECT_GT(Rms(*clip), 0.01) << c.json;
    }
}

TEST(AudioClip, EveryWaveformIsAudible) {
    for (const char* wave : {"Sine", "Square", "Triangle", "Saw", "Noise"}) {
        // The raw string stops inside the open quote of the waveform value, and the tail closes
        // the quote, the layer, the list and the object. With a frequency of 440, the noise row
        // covers filtered noise; 0 would mean unfiltered.
        const std::string json =
            std::string(R"({"layers": [{"duration": 0.2, "frequency": 440, "waveform": ")") + wave + "\"}]}";
        auto clip = LoadClean(json.c_str());
        ASSERT_NE(clip, nullptr) << wave;
        EXPECT_GT(Rms(*clip), 0.2) << wave;
    }
}

TEST(AudioClip, SineHasTheExpectedPitch) {
    // One second of 440 Hz crosses zero twice per period.
    auto clip =
        LoadClean(R"({"layers": [{"duration": 1, "frequency": 440, "envelope": {"attack": 0, "release": 0}}]})");
    ASSERT_NE(clip, nullptr);
    // 440 periods with two crossings each make 880. The tolerance of 2 covers the start and end of
    // the clip, where a crossing may go uncounted.
    EXPECT_NEAR(ZeroCrossings(*clip), 880, 2);
    // The RMS of a full-scale sine is sqrt(0.5). This holds because attack and release are 0; a
    // ramp at either end would lower it.
    EXPECT_NEAR(Rms(*clip), std::sqrt(0.5), 0.01);
}

TEST(AudioClip, NoteNamesGiveTheirPitch) {
    // A5 is 880 Hz: 440 crossings in half a second (one beat at 120 bpm, held throughout).
    auto clip = LoadClean(R"({"loopable": true, "melody": {"tempo": 120, "voices": [
        {"waveform": "Sine", "legato": 1, "notes": "A5", "envelope": {"attack": 0, "release": 0}}]}})");
    ASSERT_NE(clip, nullptr);
    // 880 Hz for 0.5 s is 440 periods, and two crossings in each give 880.
    EXPECT_NEAR(ZeroCrossings(*clip), 880, 2);
}

TEST(AudioClip, LayersAddingAboveFullScaleAreScaledNotClipped) {
    // Three identical layers start together, so their peaks coincide and the raw sum reaches three
    // times that of one layer.
    auto clip = LoadClean(R"({"layers": [{"duration": 0.1}, {"duration": 0.1}, {"duration": 0.1}]})");
    ASSERT_NE(clip, nullptr);
    int peak = 0;
    int atFullScale = 0;
    for (int16_t s : clip->samples()) {
        // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        atFullScale += std::abs(static_cast<int>(s)) >= 32767;
    }
    // The lower bound on the peak shows that the mix is brought down to about full scale and no
    // further.
    EXPECT_GT(peak, 32000);
    EXPECT_LT(atFullScale, 10);  // a clipped sine would sit at full scale for long stretches
}

TEST(AudioClip, EachFaultNamesFileAndField) {
    struct Case {
        const char* json;
        std::string error;
    };
    const std::string file = "Audio/Test.json: ";
    // Each row holds one fault and the start of its message. Indexes in field paths count from 0,
    // while the position of a note counts from 1: in "C5 H5:1" the bad note of voices[0] is note
    // 2.
    const Case cases[] = {
        {R"({"layers": [{"duration": 0}]})", "layers[0].duration: expected a duration above 0 s, got 0"},
        {R"({"layers": [{}, {"frequency": 20000}]})",
         "layers[1].frequency: expected a frequency from 20 to 11025 Hz, got 20000"},
        {R"({"layers": [{"waveform": "Noise", "frequency": 5}]})",
         "layers[0].frequency: expected 0 (unfiltered noise) or a frequency from 20 to 11025 Hz, got 5"},
        {R"({"layers": [{"endFrequency": 12000}]})",
         "layers[0].endFrequency: expected 0 (no glide) or a frequency from 20 to 11025 Hz, got 12000"},
        {R"({"layers": [{"volume": 1.5}]})", "layers[0].volume: expected a volume from 0 to 1, got 1.5"},
        {R"({"layers": [{"start": -0.1}]})", "layers[0].start: expected a time in seconds of 0 or more, got -0.1"},
        {R"({"layers": [{"envelope": {"sustain": 2}}]})",
         "layers[0].envelope.sustain: expected a level from 0 to 1, got 2"},
        {R"({"layers": [{"vibratoDepth": 13}]})",
         "layers[0].vibratoDepth: expected a depth in semitones from 0 to 12, got 13"},
        {R"({"length": 61, "layers": [{}]})", "length: expected a length in seconds from 0 to 60, got 61"},
        {R"({})", "layers: expected at least one layer or a melody"},
        {R"({"melody": {"tempo": 500, "voices": [{"notes": "C5"}]}})",
         "melody.tempo: expected beats per minute from 20 to 400, got 500"},
        {R"({"melody": {"tempo": 120}})", "melody.voices: expected at least one voice for the tempo to play"},
        {R"({"melody": {"voices": [{"notes": "C5"}]}})",
         "melody.tempo: expected beats per minute from 20 to 400 for the voices to play"},
        {R"({"melody": {"tempo": 120, "voices": [{"notes": "C5 H5:1"}]}})",
         "melody.voices[0].notes: \"H5:1\" (note 2): expected NOTE or NOTE:BEATS, a note A-G with an optional # or b "
         "and an octave 0-8 (\"C5\", \"F#4:0.5\") or R for a rest, and beats above 0"},
        {R"({"melody": {"tempo": 120, "voices": [{"notes": "C5:0"}]}})",
         "melody.voices[0].notes: \"C5:0\" (note 1): expected"},
        {R"({"melody": {"tempo": 120, "voices": [{"notes": "  "}]}})",
         "melody.voices[0].notes: expected at least one note, as \"C5:1 E5:1\""},
        {R"({"melody": {"tempo": 120, "voices": [{"legato": 0, "notes": "C5"}]}})",
         "melody.voices[0].legato: expected a share above 0 and at most 1, got 0"},
        // Faults the record reader finds come through in the same form.
        {R"({"lenght": 1, "layers": [{}]})", "lenght: unknown field"},
        {R"({"layers": [{"waveform": "Sin"}]})", "layers[0].waveform: unknown value \"Sin\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // The clip is ignored because a fault in one layer does not have to stop the others from
        // giving a clip.
        Load(c.json, errors);
        // Exactly one error, so a fault must not bring on others: a lone layer with duration 0 is
        // reported for its duration, without a further complaint that no layer is left.
        ASSERT_EQ(errors.size(), 1u) << c.json << "\n" << ::testing::PrintToString(errors);
        EXPECT_THAT(errors[0], ::testing::StartsWith(file + c.error)) << c.json;
    }
}

TEST(AudioClip, AFaultyLayerIsLeftOutAndTheRestStillSounds) {
    std::vector<std::string> errors;
    auto clip = Load(R"({"layers": [{"duration": 0.5}, {"duration": 2, "frequency": -3}]})", errors);
    ASSERT_NE(clip, nullptr);
    // The 2 s layer is dropped whole. Had it been kept with a corrected frequency, the clip would
    // last over 2 s instead of 0.52 s.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_NEAR(clip->length(), 0.52, 1e-3);  // the first layer alone: 0.5 s and its release
    EXPECT_GT(Rms(*clip), 0.1);

    errors.clear();
    // With its sole layer left out there is nothing to play, so the result is null and not a
    // silent clip.
    EXPECT_EQ(Load(R"({"layers": [{"duration": -1}]})", errors), nullptr);
}

TEST(AudioClip, ShippedClipsLoadCleanlyAndSound) {
    Resources::SetRoot(STYLESPRINT_ASSETS);
    // The catalog and the resource root are shared by the process. Kinds left by other tests are
    // dropped before the audio kinds are registered, and both are reset again at the end.
    AssetCatalog::ClearForTests();
    RegisterAudioAssetKinds();
    // The loop takes its paths from the folder, so a newly added clip is checked without touching
    // this test. The superset match names just the clips that must be there.
    const std::vector<std::string> paths = Resources::List("Audio");
    EXPECT_THAT(paths,
                ::testing::IsSupersetOf({"Audio/Click", "Audio/CoinsCollect", "Audio/Whoosh", "Audio/RunnerBGM"}));
    for (const std::string& path : paths) {
        EXPECT_EQ(AssetCatalog::KindOf(path), "audio clip");
        EXPECT_THAT(Resources::Validate<AudioClip>(path), IsEmpty()) << path;
        const AudioClip* clip = Resources::Load<AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        // A clip loaded as a resource carries its path without the extension as its name.
        EXPECT_EQ(clip->name(), path);
        EXPECT_GT(Rms(*clip), 0.02) << path;
    }
    const AudioClip* music = Resources::Load<AudioClip>("Audio/RunnerBGM");
    ASSERT_NE(music, nullptr);
    EXPECT_NEAR(music->length(), 8.0, 1e-3);
    Resources::SetRoot({});
    AssetCatalog::ClearForTests();
}

}  // namespace
