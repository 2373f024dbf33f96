/*
 * Keeps a run's input together with the state it began from, and later checks that playing it
 * again ends alike. Record and Replay each build a session around one PointerRecording: the first
 * fills its texts from the data folder, the second writes them back to a scratch folder.
 * AfterLateUpdate then counts frames and collects level outcomes, cutting a level replay when
 * recording or noting the result when playing. Finish closes the run by saving the whole recording
 * or comparing both results, so it has to come after the last frame.
 */
#include "app/ReplaySession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>

#include <spdlog/spdlog.h>
#include <unistd.h>

#include "core/events/EventBus.h"
#include "core/levels/ILevelLoadService.h"
#include "core/services/AllServices.h"
#include "meta/MoneyService.h"
#include "platform/assets/ContentVersion.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/network/NetworkReachability.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The texts a game recording carries besides the frames.
constexpr const char* kSeed = "seed";
constexpr const char* kContent = "content";
// This name, the backup's and the ad script's serve twice: as the key in the recording and as the
// file name in the data folder.
constexpr const char* kPrefs = "prefs.json";
constexpr const char* kPrefsBackup = "prefs.json.bak";
constexpr const char* kResultAt = "resultAt";  // "quit" (a whole run) or "frame" (up to a level left)
constexpr const char* kOutcomes = "outcomes";
constexpr const char* kMoney = "money";
constexpr const char* kProgress = "progress";
// What the ads depended on: whether the network was there and the ad back-end's QA script.
constexpr const char* kNetwork = "network";
constexpr const char* kAdQa = "ad-qa.json";
constexpr const char* kAdsWatched = "ads";  // "watched": the built-in player watched the rewarded ads

// A file that cannot be opened gives nullopt and an empty one gives an empty string, so a replay
// can tell "no file" from "empty file".
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

// Local time with fixed-width fields, largest unit first, so sorting the names as text sorts them
// by time as long as the clock is not set back.
std::string Stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

}  // namespace

RunResult RunResult::Of(const engine::PointerRecording& recording) {
    // The values follow the order of RunResult's fields; changing that order there means changing
    // it here.
    return {recording.Text(kOutcomes), recording.Text(kMoney), recording.Text(kProgress)};
}

void RunResult::WriteTo(engine::PointerRecording& recording) const {
    recording.SetText(kOutcomes, outcomes);
    recording.SetText(kMoney, money);
    recording.SetText(kProgress, progress);
}

// The texts are taken once, at this moment, so whatever the run saves later does not alter the
// starting state in the recording.
std::unique_ptr<ReplaySession> ReplaySession::Record(const fs::path& dataDir, const fs::path& assetsDir, uint64_t seed,
                                                     fs::path recordFile) {
    std::unique_ptr<ReplaySession> made(new ReplaySession());
    ReplaySession& session = *made;
    session._seed = seed;
    session._dataDir = dataDir;
    session._recordFile = std::move(recordFile);
    session._recording.SetText(kSeed, std::to_string(seed));
    session._recording.SetText(kContent, engine::ContentVersion(assetsDir));
    // The saved data exactly as the store will find it, damaged or not, so the replay starts alike.
    if (auto prefs = ReadFile(dataDir / kPrefs)) session._recording.SetText(kPrefs, *prefs);
    // A file that is absent adds no text, and Replay then creates no such file either.
    if (auto backup = ReadFile(dataDir / kPrefsBackup)) session._recording.SetText(kPrefsBackup, *backup);
    if (auto adQa = ReadFile(dataDir / kAdQa)) session._recording.SetText(kAdQa, *adQa);
    session._recording.SetText(kNetwork, engine::NetworkReachability::IsReachable() ? "1" : "0");
    session.KeepRoomForFrames();
    return made;
}

std::unique_ptr<ReplaySession> ReplaySession::Replay(const fs::path& file, const fs::path& assetsDir,
                                                     std::string& error, int& exitCode) {
    // Stands for every early return below; it becomes 0 only once the session is complete.
    exitCode = 2;
    auto recording = engine::PointerRecording::Load(file, error);
    if (!recording) return nullptr;
    // Without these a playback has no start or nothing to compare. The saved data files are
    // optional, since a first run may have none.
    for (const char* text : {kSeed, kContent, kResultAt, kProgress}) {
        if (!recording->HasText(text)) {
            error = file.string() + ": " + text + ": missing (not a recording of a game run)";
            return nullptr;
        }
    }
    std::unique_ptr<ReplaySession> made(new ReplaySession());
    ReplaySession& session = *made;
    session._replaying = true;
    session._replayFile = file;
    try {
        // Throws when there are no digits or the number is too large; both end in the same error
        // message.
        session._seed = std::stoull(recording->Text(kSeed));
    } catch (const std::exception&) {
        error = file.string() + ": " + kSeed + ": expected a whole number, got '" + recording->Text(kSeed) + "'";
        return nullptr;
    }
    // Changed content may still play the same (a new prop beside the road); it is played and the
    // report says both.
    const std::string content = engine::ContentVersion(assetsDir);
    if (content != recording->Text(kContent)) {
        session._contentChange = "the content has changed since the recording (recorded with content " +
                                 recording->Text(kContent) + ", this game has " + content + "); ";
    }
    // A scratch folder: a replay never touches the player's own data.
    session._dataDir = fs::temp_directory_path() / ("stylesprint-replay-" + std::to_string(::getpid()));
    std::error_code ec;
    // Clears what an earlier process with the same id may have left, so that old saved data does
    // not mix with the recording's.
    fs::remove_all(session._dataDir, ec);
    fs::create_directories(session._dataDir, ec);
    // `ec` now holds the outcome of creating the folder. After the first failure the later writes
    // are skipped.
    bool written = !ec;
    if (written && recording->HasText(kPrefs)) written = WriteFile(session._dataDir / kPrefs, recording->Text(kPrefs));
    if (written && recording->HasText(kPrefsBackup)) {
        written = WriteFile(session._dataDir / kPrefsBackup, recording->Text(kPrefsBackup));
    }
    if (written && recording->HasText(kAdQa)) written = WriteFile(session._dataDir / kAdQa, recording->Text(kAdQa));
    // Returning here destroys `made`, whose destructor removes the half-filled folder.
    if (!written) {
        error = session._dataDir.string() + ": the replay's scratch data folder cannot be written";
        return nullptr;
    }
    // Ads came or not as the network was then; older recordings leave it to this machine.
    if (recording->HasText(kNetwork)) {
        // The setting reaches beyond this session, so the flag below tells the destructor to lift
        // it again.
        engine::NetworkReachability::SetScripted(recording->Text(kNetwork) == "1");
        session._scriptedNetwork = true;
    }
    // Moved last, because the steps above still read the texts from the local recording.
    session._recording = std::move(*recording);
    exitCode = 0;
    return made;
}

// The folder is deleted only for a playback. When recording, _dataDir is the player's own folder
// and must stay.
ReplaySession::~ReplaySession() {
    if (_scriptedNetwork) engine::NetworkReachability::SetScripted(std::nullopt);
    if (_replaying && !_dataDir.empty()) {
        std::error_code ec;
        fs::remove_all(_dataDir, ec);
    }
}

// Outcomes are joined with commas, as in "won,lost". The balance is written as text with two
// decimals, 12.5 becoming "12.50", so results are compared as strings and not as floats. Without a
// money service the money stays empty.
RunResult ReplaySession::Now() const {
    RunResult result;
    for (const std::string& outcome : _outcomes) result.outcomes += (result.outcomes.empty() ? "" : ",") + outcome;
    if (const auto* money = game::AllServices::Container().Single<game::IMoneyService>()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(money->Money()));
        result.money = text;
    }
    if (engine::PreferenceStore* store = &engine::PreferenceStore::Main())
        result.progress = store->GetString("Progress");
    return result;
}

void ReplaySession::AfterLateUpdate() {
    // Subscribes on the first call only, since the list is no longer empty afterwards; a second
    // subscription would note each outcome twice.
    if (_subscriptions.Size() == 0) {
        _subscriptions += game::EventBus::OnWin.Subscribe([this] { _outcomes.push_back("won"); });
        _subscriptions += game::EventBus::OnLose.Subscribe([this] { _outcomes.push_back("lost"); });
    }
    // The level service may not be there yet on the first frames, so it is looked up each frame
    // until found.
    if (!_levelEventsFollowed) {
        if (auto* levels = game::AllServices::Container().Single<game::ILevelLoadService>()) {
            _levelEventsFollowed = true;
            // The handler only raises a flag. The replay is written further down, at the end of
            // the frame, when the outcome and the save are in place.
            _subscriptions += levels->OnNextLevel.Subscribe([this] { _levelLeft = true; });
            _subscriptions += levels->OnRestart.Subscribe([this] { _levelLeft = true; });
        }
    }
    ++_framesSeen;
    if (_replaying) {
        // The count starts at 1, so with 500 recorded frames this holds on the 500th call. The
        // result is noted at that point because the recorded one was also taken then, before
        // anything that follows.
        if (_framesSeen == recordedFrames() && _recording.Text(kResultAt) == "frame") _resultAtLastFrame = Now();
        return;
    }
    // One flag serves both leave events, so a frame that raises both still writes a single file.
    if (_levelLeft) {
        _levelLeft = false;
        WriteLevelReplay();
        KeepRoomForFrames();
    }
}

void ReplaySession::NoteAdsWatched() { _recording.SetText(kAdsWatched, "watched"); }

// In a playback this reads the text loaded from the file, in a recording the one NoteAdsWatched
// set.
bool ReplaySession::adsWatched() const {
    return _recording.HasText(kAdsWatched) && _recording.Text(kAdsWatched) == "watched";
}

void ReplaySession::KeepRoomForFrames() {
    std::vector<engine::RecordedFrame>& frames = _recording.frames;
    // Grows only when fewer than 18000 free places are left: with 20000 frames and 17000 free it
    // reserves 56000 in total. Called at the start and between levels, where copying the frames
    // does not disturb play.
    if (frames.capacity() - frames.size() < FramesAhead / 2) frames.reserve(frames.size() + FramesAhead);
}

void ReplaySession::WriteLevelReplay() {
    // The frames so far and what they reached at the end of this frame (the level's save is done).
    engine::PointerRecording cut = _recording;
    // Set on the copy, so the running recording goes on without a result until Finish gives it
    // one.
    cut.SetText(kResultAt, "frame");
    Now().WriteTo(cut);
    const fs::path folder = _dataDir / "replays";
    std::error_code ec;
    fs::create_directories(folder, ec);
    char name[64];
    // The counter keeps two replays of the same second apart and in order within a run.
    std::snprintf(name, sizeof name, "%s-%03d.replay", Stamp().c_str(), ++_levelReplays);
    std::string error;
    // A failed save costs only this replay: it is logged, the older files stay and the game goes
    // on.
    if (!cut.Save(folder / name, error)) {
        spdlog::warn("replay: {}", error);
        return;
    }
    // Names sort by time: the oldest go first.
    std::vector<fs::path> kept;
    // If the folder cannot be opened the loop has no entries and nothing is removed.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".replay") kept.push_back(entry.path());
    }
    std::sort(kept.begin(), kept.end());
    // Adding on the left avoids an unsigned subtraction that would wrap with few files. Of 5
    // files, numbers 0 and 1 are removed; with 2 files the loop does not run.
    for (size_t i = 0; i + KeptReplays < kept.size(); ++i) fs::remove(kept[i], ec);
}

// `matched` can become true only for a playback. A recording without a file to write returns an
// empty line.
std::string ReplaySession::Finish(bool& matched) {
    matched = false;
    if (!_replaying) {
        if (_recordFile.empty()) return {};
        _recording.SetText(kResultAt, "quit");
        Now().WriteTo(_recording);
        std::string error;
        if (!_recording.Save(_recordFile, error)) return "replay: " + error;
        return "replay: recorded " + std::to_string(_recording.frames.size()) + " frames to " + _recordFile.string();
    }
    const RunResult recorded = RunResult::Of(_recording);
    // A recording cut at a level has its result noted at the last frame. One made up to quitting
    // has none, so the state at this moment is used.
    const RunResult played = _resultAtLastFrame.value_or(Now());
    const std::string source = "replay: " + _replayFile.string() + ": " + _contentChange;
    if (played == recorded) {
        matched = true;
        return source + "plays back to the recorded result: " + std::to_string(_recording.frames.size()) +
               " frames, levels " + (played.outcomes.empty() ? "none" : played.outcomes) + ", money " + played.money +
               ", the same stored progress";
    }
    std::string differences;
    // Adds a part only for values that differ, with "; " between parts, as in: levels recorded
    // 'won', played 'lost'; money recorded '5.00', played '4.00'.
    auto note = [&](const char* what, const std::string& was, const std::string& now) {
        if (was != now)
            differences +=
                std::string(differences.empty() ? "" : "; ") + what + " recorded '" + was + "', played '" + now + "'";
    };
    note("levels", recorded.outcomes, played.outcomes);
    note("money", recorded.money, played.money);
    // The record's text is not printed, only the fact that it differs.
    if (recorded.progress != played.progress)
        differences += std::string(differences.empty() ? "" : "; ") + "the stored progress differs";
    return source + "plays differently from the recording: " + differences;
}

}  // namespace app
