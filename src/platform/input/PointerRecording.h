// PointerRecording: what a run's player did, frame by frame, so that the run can be played again
// exactly: the primary pointer (position, movement, button), the game's keys, the frame's clock,
// window focus and the screen size. The game adds its own facts (seed, content version, starting data, result) as
// named texts; the engine does not read them.
//
// File: a text line "stylesprint-replay 1", one line of JSON (the named texts, the clock mode, the
// frame count), then the frames in a compact binary form: runs of identical frames, each frame a
// flags byte followed only by what changed (positions as 32-bit floats, clock steps as varints of
// microseconds). An idle or steadily held pointer costs a few bytes per run of frames. The keys
// are in the header, as [frame, held, pressed] for each frame whose keys differ from a steady
// hold (absent in recordings made before the keyboard: no key was used).
//
//     PointerRecording rec; rec.SetText("seed", "11"); ... rec.frames.push_back(frame);
//     std::string error; rec.Save(path, error);
//     auto back = PointerRecording::Load(path, error);  // nullopt: error names the file and field
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace engine {

struct RecordedFrame {
    PointerFrame pointer;
    int64_t clockStepMicros = 0;  // how far the frame clock moved (clocked recordings only)
    bool focused = true;
    int screenWidth = 0;
    int screenHeight = 0;
    float screenDpi = 0.f;
    uint16_t keysHeld = 0;  // KeyboardState::HeldMask / DownMask of the frame
    uint16_t keysDown = 0;

    bool operator==(const RecordedFrame&) const = default;
};

class PointerRecording {
public:
    static constexpr const char* Magic = "stylesprint-replay 1";

    // Headless runs step a fixed time per frame; windowed runs record their clock.
    bool fixedFrameTime = true;
    int64_t clockStartMicros = 0;
    std::vector<RecordedFrame> frames;

    void SetText(const std::string& name, std::string value) { _texts[name] = std::move(value); }
    // Empty when absent.
    std::string Text(const std::string& name) const;
    bool HasText(const std::string& name) const { return _texts.count(name) != 0; }
    const std::map<std::string, std::string>& texts() const { return _texts; }

    std::string Encode() const;
    // `source` names the data in errors (a file path).
    static std::optional<PointerRecording> Decode(std::string_view data, const std::string& source, std::string& error);

    bool Save(const std::filesystem::path& path, std::string& error) const;
    static std::optional<PointerRecording> Load(const std::filesystem::path& path, std::string& error);

private:
    std::map<std::string, std::string> _texts;
};

}  // namespace engine
