// PointerRecording: the file form (header line, JSON line, run-length coded binary frames).
#include "platform/input/PointerRecording.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// What a frame's flags byte says and which fields follow it, in this order.
enum FrameFlag : uint8_t {
    Down = 1 << 0,
    Up = 1 << 1,
    Held = 1 << 2,
    MovedX = 1 << 3,    // a float: the new x
    MovedY = 1 << 4,    // a float: the new y
    OwnDelta = 1 << 5,  // two floats: the frame's movement, when not the position's change
    Unfocused = 1 << 6,
    ScreenChanged = 1 << 7,  // two varints and a float: width, height, dpi
};

void PutVarint(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7f) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

uint64_t ZigZag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
int64_t UnZigZag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

void PutFloat(std::string& out, float f) {
    const uint32_t bits = std::bit_cast<uint32_t>(f);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
}

class Reader {
public:
    Reader(std::string_view data, size_t at) : _data(data), _at(at) {}
    bool done() const { return _at >= _data.size(); }
    bool Byte(uint8_t& b) {
        if (_at >= _data.size()) return false;
        b = static_cast<uint8_t>(_data[_at++]);
        return true;
    }
    bool Varint(uint64_t& v) {
        v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = 0;
            if (!Byte(b)) return false;
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;  // more than ten bytes: not a varint of ours
    }
    bool Float(float& f) {
        if (_data.size() - _at < 4) return false;
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(_data[_at + i])) << (8 * i);
        _at += 4;
        f = std::bit_cast<float>(bits);
        return true;
    }

private:
    std::string_view _data;
    size_t _at;
};

// One frame's bytes, given the frame before it (what is unchanged is left out).
std::string EncodeFrame(const RecordedFrame& f, const RecordedFrame& before, bool clocked) {
    std::string out;
    uint8_t flags = 0;
    if (f.pointer.down) flags |= Down;
    if (f.pointer.up) flags |= Up;
    if (f.pointer.held) flags |= Held;
    const bool movedX =
        std::bit_cast<uint32_t>(f.pointer.position.x) != std::bit_cast<uint32_t>(before.pointer.position.x);
    const bool movedY =
        std::bit_cast<uint32_t>(f.pointer.position.y) != std::bit_cast<uint32_t>(before.pointer.position.y);
    if (movedX) flags |= MovedX;
    if (movedY) flags |= MovedY;
    const Vector2 change = f.pointer.position - before.pointer.position;
    const bool ownDelta = std::bit_cast<uint32_t>(f.pointer.delta.x) != std::bit_cast<uint32_t>(change.x) ||
                          std::bit_cast<uint32_t>(f.pointer.delta.y) != std::bit_cast<uint32_t>(change.y);
    if (ownDelta) flags |= OwnDelta;
    if (!f.focused) flags |= Unfocused;
    const bool screen = f.screenWidth != before.screenWidth || f.screenHeight != before.screenHeight ||
                        std::bit_cast<uint32_t>(f.screenDpi) != std::bit_cast<uint32_t>(before.screenDpi);
    if (screen) flags |= ScreenChanged;
    out.push_back(static_cast<char>(flags));
    if (movedX) PutFloat(out, f.pointer.position.x);
    if (movedY) PutFloat(out, f.pointer.position.y);
    if (ownDelta) {
        PutFloat(out, f.pointer.delta.x);
        PutFloat(out, f.pointer.delta.y);
    }
    if (screen) {
        PutVarint(out, static_cast<uint64_t>(std::max(0, f.screenWidth)));
        PutVarint(out, static_cast<uint64_t>(std::max(0, f.screenHeight)));
        PutFloat(out, f.screenDpi);
    }
    if (clocked) PutVarint(out, ZigZag(f.clockStepMicros));
    return out;
}

}  // namespace

std::string PointerRecording::Text(const std::string& name) const {
    const auto it = _texts.find(name);
    return it == _texts.end() ? std::string() : it->second;
}

std::string PointerRecording::Encode() const {
    nlohmann::json header;
    header["texts"] = _texts;
    header["fixedFrameTime"] = fixedFrameTime;
    header["clockStartMicros"] = clockStartMicros;
    header["frames"] = frames.size();
    // Only the frames where a key went down or the held keys changed.
    nlohmann::json keys = nlohmann::json::array();
    uint16_t heldBefore = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const RecordedFrame& f = frames[i];
        if (f.keysDown != 0 || f.keysHeld != heldBefore) keys.push_back({i, f.keysHeld, f.keysDown});
        heldBefore = f.keysHeld;
    }
    if (!keys.empty()) header["keys"] = std::move(keys);
    std::string out = std::string(Magic) + "\n" + header.dump() + "\n";
    RecordedFrame before;
    std::string run;
    uint64_t repeats = 0;
    for (const RecordedFrame& f : frames) {
        std::string bytes = EncodeFrame(f, before, !fixedFrameTime);
        before = f;
        if (repeats > 0 && bytes == run) {
            ++repeats;
            continue;
        }
        if (repeats > 0) {
            PutVarint(out, repeats);
            out += run;
        }
        run = std::move(bytes);
        repeats = 1;
    }
    if (repeats > 0) {
        PutVarint(out, repeats);
        out += run;
    }
    return out;
}

std::optional<PointerRecording> PointerRecording::Decode(std::string_view data, const std::string& source,
                                                         std::string& error) {
    const size_t firstEnd = data.find('\n');
    if (firstEnd == std::string_view::npos || data.substr(0, firstEnd) != Magic) {
        error = source + ": first line: expected \"" + Magic + "\" (not a replay of this game, or of another version)";
        return std::nullopt;
    }
    const size_t secondEnd = data.find('\n', firstEnd + 1);
    if (secondEnd == std::string_view::npos) {
        error = source + ": header: expected a line of JSON after the first line";
        return std::nullopt;
    }
    PointerRecording rec;
    uint64_t frameCount = 0;
    struct KeyChange {
        uint64_t frame;
        uint16_t held, down;
    };
    std::vector<KeyChange> keyChanges;
    try {
        const nlohmann::json header = nlohmann::json::parse(data.substr(firstEnd + 1, secondEnd - firstEnd - 1));
        for (const char* key : {"texts", "fixedFrameTime", "clockStartMicros", "frames"}) {
            if (!header.contains(key)) {
                error = source + ": header: " + key + ": missing";
                return std::nullopt;
            }
        }
        rec._texts = header.at("texts").get<std::map<std::string, std::string>>();
        rec.fixedFrameTime = header.at("fixedFrameTime").get<bool>();
        rec.clockStartMicros = header.at("clockStartMicros").get<int64_t>();
        frameCount = header.at("frames").get<uint64_t>();
        if (header.contains("keys")) {
            for (const nlohmann::json& entry : header.at("keys")) {
                const auto frame = entry.at(0).get<uint64_t>();
                if (frame >= frameCount || (!keyChanges.empty() && frame <= keyChanges.back().frame)) {
                    error = source + ": header: keys: frame " + std::to_string(frame) +
                            ": expected frames in order, below the frame count";
                    return std::nullopt;
                }
                keyChanges.push_back({frame, entry.at(1).get<uint16_t>(), entry.at(2).get<uint16_t>()});
            }
        }
    } catch (const nlohmann::json::exception& e) {
        error = source + ": header: expected a JSON object of texts, fixedFrameTime, clockStartMicros and frames (" +
                e.what() + ")";
        return std::nullopt;
    }
    // Runs of identical frames take a few bytes, so the count is checked run by run, not reserved.
    rec.frames.reserve(std::min<uint64_t>(frameCount, data.size()));
    Reader in(data, secondEnd + 1);
    RecordedFrame before;
    while (!in.done()) {
        const std::string where = source + ": frame " + std::to_string(rec.frames.size());
        uint64_t repeats = 0;
        uint8_t flags = 0;
        if (!in.Varint(repeats) || repeats == 0 || !in.Byte(flags)) {
            error = where + ": expected a repeat count and a flags byte";
            return std::nullopt;
        }
        if (repeats > frameCount - rec.frames.size()) {
            error = where + ": repeats " + std::to_string(repeats) + " frames past the header's " +
                    std::to_string(frameCount);
            return std::nullopt;
        }
        RecordedFrame f = before;
        f.pointer.down = flags & Down;
        f.pointer.up = flags & Up;
        f.pointer.held = flags & Held;
        f.focused = !(flags & Unfocused);
        bool ok = true;
        if (flags & MovedX) ok = ok && in.Float(f.pointer.position.x);
        if (flags & MovedY) ok = ok && in.Float(f.pointer.position.y);
        f.pointer.delta = f.pointer.position - before.pointer.position;
        if (flags & OwnDelta) ok = ok && in.Float(f.pointer.delta.x) && in.Float(f.pointer.delta.y);
        if (flags & ScreenChanged) {
            uint64_t w = 0, h = 0;
            ok = ok && in.Varint(w) && in.Varint(h) && in.Float(f.screenDpi) && w < (1u << 16) && h < (1u << 16);
            f.screenWidth = static_cast<int>(w);
            f.screenHeight = static_cast<int>(h);
        }
        uint64_t step = 0;
        if (!rec.fixedFrameTime) ok = ok && in.Varint(step);
        f.clockStepMicros = rec.fixedFrameTime ? 0 : UnZigZag(step);
        if (!ok) {
            error = where + ": the frame's data is cut short or out of range";
            return std::nullopt;
        }
        // A run repeats the frame's bytes: nothing moved after its first frame.
        for (uint64_t i = 0; i < repeats; ++i) {
            rec.frames.push_back(f);
            if (i == 0) {
                f.pointer.delta = (flags & OwnDelta) ? f.pointer.delta : Vector2(0.f);
            }
        }
        before = rec.frames.back();
    }
    // The keys go back on their frames; between changes the held keys stay held.
    uint16_t held = 0;
    size_t change = 0;
    for (size_t i = 0; i < rec.frames.size(); ++i) {
        RecordedFrame& f = rec.frames[i];
        f.keysDown = 0;
        if (change < keyChanges.size() && keyChanges[change].frame == i) {
            held = keyChanges[change].held;
            f.keysDown = keyChanges[change].down;
            ++change;
        }
        f.keysHeld = held;
    }
    if (rec.frames.size() != frameCount) {
        error = source + ": frames: the header counts " + std::to_string(frameCount) + " frames, the file holds " +
                std::to_string(rec.frames.size());
        return std::nullopt;
    }
    return rec;
}

bool PointerRecording::Save(const std::filesystem::path& path, std::string& error) const {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        const std::string data = Encode();
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out) {
            error = temp.string() + ": cannot be written";
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = path.string() + ": cannot be written (" + ec.message() + ")";
        return false;
    }
    return true;
}

std::optional<PointerRecording> PointerRecording::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream data;
    data << in.rdbuf();
    return Decode(data.str(), path.string(), error);
}

}  // namespace engine
