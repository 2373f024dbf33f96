// ReplaySession: the run's recording and its playback, on top of the engine's pointer recording.
//
// Every run records what the player did from its first frame: the pointer per frame (with the
// window's clock, focus and screen), the seed, the content version and the saved data it started
// from. When a level is left (continue or retry), the recording so far is written to
// DATA_DIR/replays/ with what the run had reached at that frame (the outcomes of the levels, the
// money, the stored progress); the newest few are kept, so a bug report can carry one. With
// --record FILE the whole run is also written to FILE when the game quits.
//
// --replay FILE plays such a file back headless in a scratch data folder seeded with the saved
// data it started from, and compares what it reaches with what the recording reached: the same
// result or a different one, saying so too when the content changed since the recording.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/PointerRecording.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/FrameLoop.h"

namespace app {

// What a run had reached at a given moment, as a recording stores it and a replay compares it.
struct RunResult {
    std::string outcomes;  // "won,lost,..." for each rated or finished level, in order
    std::string money;     // the balance, two decimals
    std::string progress;  // the stored "Progress" record

    static RunResult Of(const engine::PointerRecording& recording);
    void WriteTo(engine::PointerRecording& recording) const;
    bool operator==(const RunResult&) const = default;
};

class ReplaySession final : public engine::IFrameSystem {
public:
    // How many level replays DATA_DIR/replays keeps.
    static constexpr int KeptReplays = 3;
    // Room for this many more frames (ten minutes) is made at the start and whenever a level is
    // left, so that recording a running level never allocates.
    static constexpr size_t FramesAhead = 36000;

    // Recording: reads the saved data the run starts from (before the store opens it).
    static std::unique_ptr<ReplaySession> Record(const std::filesystem::path& dataDir,
                                                 const std::filesystem::path& assetsDir, uint64_t seed,
                                                 std::filesystem::path recordFile);
    // Playback: reads and checks the file and sets up a scratch data folder with its saved data.
    // Null with `error` (naming the file and what is wrong) and `exitCode` when it cannot be played.
    static std::unique_ptr<ReplaySession> Replay(const std::filesystem::path& file,
                                                 const std::filesystem::path& assetsDir, std::string& error,
                                                 int& exitCode);
    ~ReplaySession() override;
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    bool replaying() const { return _replaying; }
    uint64_t seed() const { return _seed; }
    // Where the run keeps its data: the player's folder, or the scratch folder of a replay.
    const std::filesystem::path& dataDir() const { return _dataDir; }
    int64_t recordedFrames() const { return static_cast<int64_t>(_recording.frames.size()); }
    engine::PointerRecording& recording() { return _recording; }

    // Frame hook: follows the level service's leave events and writes a level replay at the end
    // of a frame in which a level was left; on playback, notes the result at the last frame.
    void AfterLateUpdate() override;

    // After the frame loop: writes --record's file, or compares the playback. Returns the line to
    // print, and sets `matched` for a playback.
    std::string Finish(bool& matched);
    // The content differs from the recording's.
    bool contentChanged() const { return !_contentChange.empty(); }
    // The run's rewarded ads are watched by the built-in player (an autoplayed run); a playback
    // of such a run has them watched the same way, so the recorded taps meet the same screens.
    void NoteAdsWatched();
    bool adsWatched() const;

private:
    ReplaySession() = default;
    RunResult Now() const;
    void WriteLevelReplay();
    void KeepRoomForFrames();

    bool _scriptedNetwork = false;  // the replay set the network as it was when recorded
    bool _replaying = false;
    uint64_t _seed = 0;
    std::filesystem::path _dataDir;
    std::filesystem::path _recordFile;
    std::filesystem::path _replayFile;
    std::string _contentChange;  // what a playback says when the content is not the recording's
    engine::PointerRecording _recording;
    std::vector<std::string> _outcomes;
    engine::Subscriptions _subscriptions;
    bool _levelEventsFollowed = false;
    bool _levelLeft = false;
    int _levelReplays = 0;
    int64_t _framesSeen = 0;
    std::optional<RunResult> _resultAtLastFrame;
};

}  // namespace app
