// Recording the pointer: the file form keeps every frame exactly (including a press and release in
// one frame, movement that is not the position's change, focus and screen changes and the window's
// clock), a damaged file is refused with the place named, and a run recorded at the frame source
// plays back through the replay source to the same input and clock, frame for frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/input/PointerRecording.h"
#include "platform/input/PointerReplay.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Screen.h"

using namespace engine;

namespace {

// Checks recordings at two levels. Hand-built frames go through Encode and Decode and must come
// back equal, while damaged data must give no recording and a useful error. Then a scripted window
// is polled through RecordingBackend, the result is encoded and decoded, and ReplayBackend must
// reproduce the input, clock and focus read during the live run. Input, Keyboard, Screen and
// Application are static state, so the replay test resets them before the live run, between the
// runs and at the end.
RecordedFrame Frame(Vector2 position, Vector2 delta, bool down, bool up, bool held, int64_t step = 0) {
    RecordedFrame f;
    // The flags go in as down, up, held; swapping the last two would still compile.
    f.pointer = {position, delta, down, up, held};
    f.clockStepMicros = step;
    f.screenWidth = 540;
    f.screenHeight = 960;
    f.screenDpi = 160.f;
    return f;
}

// Builds 14 frames that mix repeated stretches with single changes. Without a clock each step is
// 0; with one, the steps are mostly 16667 microseconds, about a sixtieth of a second.
std::vector<RecordedFrame> Sample(bool clocked) {
    std::vector<RecordedFrame> frames;
    const int64_t step = clocked ? 16667 : 0;
    frames.push_back(Frame({0.f, 0.f}, {0.f, 0.f}, false, false, false, step));
    frames.push_back(Frame({270.f, 384.f}, {0.f, 0.f}, true, false, true, step));  // a press is a jump
    // Five equal frames in a row, so the file form meets a run as well as single frames.
    for (int i = 0; i < 5; ++i) frames.push_back(Frame({270.f, 384.f}, {0.f, 0.f}, false, false, true, step));
    // A step of 16670 among 16667s: a small change in the clock must not be smoothed away.
    frames.push_back(Frame({271.37f, 384.f}, {1.37f, 0.f}, false, false, true, clocked ? step + 3 : 0));
    frames.push_back(Frame({271.37f, 384.f}, {0.25f, -0.25f}, false, false, true, step));  // there and back
    // The clocked variant steps back by 2 microseconds here, so negative steps must survive as
    // well.
    frames.push_back(
        Frame({300.f, 500.f}, {28.63f, 116.f}, true, true, false, clocked ? -2 : 0));  // a tap in one frame
    RecordedFrame resized = Frame({300.f, 500.f}, {0.f, 0.f}, false, false, false, step);
    resized.screenWidth = 1080;
    resized.screenHeight = 1920;
    resized.screenDpi = 320.f;
    resized.focused = false;
    resized.keysHeld = 0b101;  // two keys held from here on
    // Bit 2 is newly pressed while bit 0 is held without a press in this frame, so held and down
    // must be stored separately.
    resized.keysDown = 0b100;
    frames.push_back(resized);
    // A press lasts one frame: the next three frames keep both keys held with nothing down.
    resized.keysDown = 0;
    for (int i = 0; i < 3; ++i) frames.push_back(resized);
    return frames;
}

TEST(PointerRecordingTest, EveryFrameComesBackExactlyAndIdleRunsCostLittle) {
    for (bool clocked : {false, true}) {
        PointerRecording rec;
        // Fixed time goes with the zero steps of the unclocked sample, a running clock with the
        // varied ones.
        rec.fixedFrameTime = !clocked;
        rec.clockStartMicros = 123456789;
        rec.frames = Sample(clocked);
        rec.SetText("seed", "11");
        // The header is JSON on a single line, so the newlines, quotes and backslashes in this
        // text have to be escaped on the way out and restored on the way in.
        rec.SetText("prefs.json", "{\n  \"Progress\": \"{\\\"a\\\":1}\"\n}\n");
        std::string error;
        auto back = PointerRecording::Decode(rec.Encode(), "sample.replay", error);
        ASSERT_TRUE(back.has_value()) << error;
        EXPECT_EQ(back->frames, rec.frames) << (clocked ? "clocked" : "fixed time");
        EXPECT_EQ(back->fixedFrameTime, rec.fixedFrameTime);
        EXPECT_EQ(back->clockStartMicros, rec.clockStartMicros);
        EXPECT_EQ(back->texts(), rec.texts()) << "texts with newlines and quotes survive";
    }
    PointerRecording idle;
    // 10000 equal frames must take under 32 bytes of body, which one entry per frame could not do.
    idle.frames.assign(10000, Frame({270.f, 384.f}, {0.f, 0.f}, false, false, true));
    const std::string encoded = idle.Encode();
    // The first newline ends the magic line and the second ends the header, so the frame data
    // starts one past the second.
    const size_t header = encoded.find('\n', encoded.find('\n') + 1) + 1;
    EXPECT_LT(encoded.size() - header, 32u) << "a held, still pointer is one run";
}

TEST(PointerRecordingTest, DamagedFilesAreRefusedNamingTheFileAndWhatIsWrong) {
    PointerRecording rec;
    rec.frames = Sample(false);
    const std::string good = rec.Encode();
    const size_t body = good.find('\n', good.find('\n') + 1) + 1;
    struct Case {
        const char* name;
        std::string data;
        const char* expected;
    };
    // The header line followed by `rest` (appended rather than added: g++ 12 mistakes the
    // temporary of `std::string + const char*` for an overflow at -O1).
    const auto afterMagic = [](const char* rest) { return std::string(PointerRecording::Magic).append(rest); };
    // Each case is refused with its own reason, going from the first line through the header to
    // the frame data. The length given with the two extra bytes keeps the zero byte, which would
    // otherwise end the string. In the last case frames 2 and 1 both lie within the count of 3, so
    // only their order is wrong.
    const std::vector<Case> cases = {
        {"another file", "PNG\n{}\n", "first line"},
        {"no header", afterMagic("\n"), "header"},
        {"header not JSON", afterMagic("\n{frames:\n"), "header"},
        {"header field missing", afterMagic("\n{\"texts\":{}}\n"), "fixedFrameTime: missing"},
        {"cut short", good.substr(0, good.size() - 3), "frame"},
        {"fewer frames than counted", good.substr(0, body), "frames: the header counts"},
        {"a run past the count", good + std::string("\x7f\x00", 2), "past the header"},
        {"keys out of order",
         afterMagic("\n{\"texts\":{},\"fixedFrameTime\":true,\"clockStartMicros\":0,"
                    "\"frames\":3,\"keys\":[[2,1,1],[1,0,0]]}\n"),
         "keys: frame 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PointerRecording::Decode(c.data, "bug.replay", error).has_value()) << c.name;
        // The name passed to Decode must turn up in the message, next to the reason.
        EXPECT_NE(error.find("bug.replay"), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(PointerRecording::Load("/nonexistent/dir/x.replay", error).has_value());
    EXPECT_NE(error.find("/nonexistent/dir/x.replay"), std::string::npos);
}

// A window-like source: a clock that jitters, a pointer fed as events, a screen of its own.
class FakeWindow final : public IFrameBackend {
public:
    // Counts polls from 1, so the script's frame 5 is index 4 in the test's loops.
    int frame = 0;
    double clock = 1000.0;
    void PollEvents() override {
        // Both states open their frame before events are fed; the other way round, the reset would
        // wipe this frame's presses.
        Input::BeginFrame();
        Keyboard::BeginFrame();
        ++frame;
        if (frame == 5) Keyboard::FeedKey(Key::Right, true);
        if (frame == 6) Keyboard::FeedKey(Key::Right, true);  // a repeat
        if (frame == 9) {
            Keyboard::FeedKey(Key::Right, false);
            Keyboard::FeedKey(Key::Space, true);
        }
        if (frame == 10) {
            Keyboard::FeedKey(Key::Escape, true);  // tapped within one frame
            Keyboard::FeedKey(Key::Escape, false);
        }
        if (frame == 14) Keyboard::FeedKey(Key::Space, false);
        if (frame == 3) Input::FeedPointerDown(270.f, 384.f);
        if (frame > 3 && frame < 20) Input::FeedPointerMove(270.f + 0.7f * frame, 384.f);
        // Comes after the regular move to 278.4, so the frame's movement sums both: x goes from
        // 277.7 to 278.4 to 270, -7.7 in total.
        if (frame == 12) Input::FeedPointerMove(270.f, 390.f);  // two moves in one frame
        if (frame == 20) Input::FeedPointerUp(300.f, 384.f);
        if (frame == 22) {
            Input::FeedPointerDown(100.f, 100.f);
            Input::FeedPointerUp(100.f, 100.f);
        }
        if (frame == 15) Screen::SetSize(720, 1280);
        if (frame == 16) Application::NotifyFocus(false);
        if (frame == 18) Application::NotifyFocus(true);
        // The steps cycle through 17300, 18000 and 16600 microseconds, so a replay that assumed an
        // even frame time would fail.
        clock += 0.0166 + 0.0007 * (frame % 3);
    }
    double Now() override { return clock; }
    void Present() override {}
};

TEST(PointerReplayTest, ARecordedWindowRunPlaysBackTheSameInputAndClockFrameForFrame) {
    Input::ResetForTests();
    Keyboard::ResetForTests();
    Screen::Reset();
    Application::ResetForTests();
    FakeWindow window;
    PointerRecording rec;
    RecordingBackend recorder(window, rec);
    std::vector<PointerFrame> live;
    // Holds the reading before the first poll as well, so the time after poll i is at index i + 1
    // and the list ends with 26 entries.
    std::vector<double> liveClock{recorder.Now()};
    std::vector<bool> liveFocus;
    // Every key's state as three bits (down, held, up), a number per frame.
    const auto keys = [] {
        // Each key shifts the earlier ones up by three bits; a key pressed this frame and still
        // held adds 6 (4 + 2). The 64 bits have room for 21 keys.
        uint64_t state = 0;
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
            const Key key = static_cast<Key>(k);
            state = state << 3 | (Keyboard::GetKeyDown(key) ? 4u : 0u) | (Keyboard::GetKey(key) ? 2u : 0u) |
                    (Keyboard::GetKeyUp(key) ? 1u : 0u);
        }
        return state;
    };
    std::vector<uint64_t> liveKeys;
    // 25 polls run past the last scripted event, the tap on frame 22.
    for (int i = 0; i < 25; ++i) {
        recorder.PollEvents();
        liveKeys.push_back(keys());
        live.push_back(Input::State().Primary());
        liveClock.push_back(recorder.Now());
        liveFocus.push_back(Application::isFocused());
    }
    EXPECT_FALSE(rec.fixedFrameTime);
    std::string error;
    // The replay is built from the decoded copy, so the file form is tested along with the two
    // backends.
    auto loaded = PointerRecording::Decode(rec.Encode(), "window.replay", error);
    ASSERT_TRUE(loaded.has_value()) << error;

    // Without these resets, values left by the live run, such as the 720 wide screen, could pass
    // for replayed ones.
    Input::ResetForTests();
    Keyboard::ResetForTests();
    Screen::Reset();
    Application::ResetForTests();
    ReplayBackend replay(*loaded);
    EXPECT_FALSE(replay.FixedFrameTime());
    EXPECT_EQ(replay.Now(), liveClock[0]);
    for (int i = 0; i < 25; ++i) {
        replay.PollEvents();
        EXPECT_EQ(Input::State().Primary(), live[static_cast<size_t>(i)]) << "frame " << i;
        EXPECT_EQ(keys(), liveKeys[static_cast<size_t>(i)]) << "keys at frame " << i;
        EXPECT_EQ(replay.Now(), liveClock[static_cast<size_t>(i) + 1]) << "frame " << i;
        EXPECT_EQ(Application::isFocused(), liveFocus[static_cast<size_t>(i)]) << "frame " << i;
        // The window resized on its frame 15, which is index 14 here.
        if (i >= 14) {
            EXPECT_EQ(Screen::width(), 720) << "frame " << i;
        }
    }
    EXPECT_TRUE(replay.done());
    // Frame 5 pressed a key. If the script fed nothing, the key comparisons above would match
    // zeros and prove nothing.
    EXPECT_NE(liveKeys[4], 0u) << "the script pressed keys";
    Keyboard::ResetForTests();
    Screen::Reset();
    Application::ResetForTests();
    Input::ResetForTests();
}

}  // namespace
