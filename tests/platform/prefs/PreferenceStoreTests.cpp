// PreferenceStore: round trips, type rules, the atomic save under injected faults, and loading
// from missing, damaged and backup files. Every test works in its own fresh temporary directory.
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Outcome = PreferenceStore::LoadOutcome;
using Step = PreferenceStore::SaveStep;
using Action = PreferenceStore::FaultAction;

// Both fault loops below take their steps from this list, so a step added to the save needs an
// entry here or its crash and failure go untested.
constexpr Step kAllSteps[] = {Step::TempOpened, Step::TempPartlyWritten, Step::TempWritten, Step::TempSynced,
                              Step::TempClosed, Step::BackupKept,        Step::Replaced};

// A file that cannot be opened reads as an empty string, so an empty result does not tell a
// missing file from an empty one; tests that care check fs::exists as well.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content but creates no directories, so the parent must exist already: tests
// call create_directories or SaveCoins first.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Finds the copies the store has set aside for one file. Asking for "prefs.json" does not return
// copies of "prefs.json.bak", because ".damaged-" has to follow the prefix directly. The order is
// that of the directory and is unspecified.
std::vector<fs::path> DamagedFiles(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // rfind with position 0 can match only at the start of the name, which makes it a prefix
        // test.
        if (entry.path().filename().string().rfind(prefix + ".damaged-", 0) == 0) found.push_back(entry.path());
    }
    return found;
}

// Routes spdlog's default logger into a buffer for the lifetime of the object.
class LogCapture {
public:
    LogCapture() : _previous(spdlog::default_logger()) {
        // The ring keeps the last 256 messages; older ones drop out, so a capture should span only
        // the calls under test.
        _sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
        auto logger = std::make_shared<spdlog::logger>("capture", _sink);
        // Trace lets every level through to the sink, so Has can look for warnings as well as
        // errors.
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    // The default logger is global, so it has to be put back or later tests would log into this
    // buffer.
    ~LogCapture() { spdlog::set_default_logger(_previous); }

    // The level must match exactly and the text may stand anywhere in the message: a search at err
    // does not find the same words logged at warn.
    bool Has(spdlog::level::level_enum level, const std::string& text) const {
        for (const auto& message : _sink->last_raw()) {
            const std::string payload(message.payload.data(), message.payload.size());
            if (message.level == level && payload.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    std::shared_ptr<spdlog::logger> _previous;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> _sink;
};

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus counter keeps directories apart, both for test processes running side by
        // side and for a test repeated within one process.
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = fs::temp_directory_path() / ("stylesprint-prefs-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(counter++) + "-" + info->name());
        // Process ids are reused, so a directory of the same name may be left from an earlier run
        // that never reached TearDown.
        fs::remove_all(_root);
        fs::create_directories(_root);
        // Only _root is created. _dir stays absent, so the first store of a test has to cope with
        // a missing directory, and tests that write files by hand must create it first.
        _dir = _root / "data";
    }
    void TearDown() override { fs::remove_all(_root); }

    fs::path File() const { return _dir / "prefs.json"; }
    fs::path Backup() const { return _dir / "prefs.json.bak"; }
    fs::path Temp() const { return _dir / "prefs.json.tmp"; }

    // Leaves prefs.json holding {"coins": coins} and prefs.json.bak the save before it, if any.
    void SaveCoins(int coins) {
        // Each call opens a store of its own, which loads what is there before saving.
        // SaveCoins(1) followed by SaveCoins(2) therefore leaves 2 in prefs.json and 1 in the
        // backup.
        PreferenceStore store(_dir);
        store.SetInt("coins", coins);
        // An ASSERT in a helper returns from the helper only; the calling test is marked failed
        // but runs on.
        ASSERT_TRUE(store.Save());
    }

    fs::path _root;
    fs::path _dir;
};

TEST_F(PreferenceStoreTest, RoundTripAcrossInstances) {
    {
        PreferenceStore store(_dir);
        EXPECT_EQ(store.LastLoadOutcome(), Outcome::Fresh);
        store.SetString("name", "Zoë \"the\" runner\nline two");
        store.SetString("empty", "");
        store.SetInt("coins", 1250);
        store.SetInt("negative", -7);
        // Needs 64 bits: far above the int range, yet below the int64_t maximum of about 9.22e18.
        store.SetInt("big", 9'000'000'000'000'000'000LL);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(_dir);
    EXPECT_EQ(store.LastLoadOutcome(), Outcome::Loaded);
    // Loading fills the store without counting as a change, so there is nothing to save yet.
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(store.GetString("name"), "Zoë \"the\" runner\nline two");
    EXPECT_TRUE(store.HasKey("empty"));
    // A stored empty string is a value, not an absent key, so the default must not be returned.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetInt("coins"), 1250);
    EXPECT_EQ(store.GetInt("negative"), -7);
    EXPECT_EQ(store.GetInt64("big"), 9'000'000'000'000'000'000LL);

    // The file is one object with sorted keys, strings as strings, integers as integers.
    const std::string text = ReadBytes(File());
    const auto json = nlohmann::json::parse(text);
    ASSERT_TRUE(json.is_object());
    EXPECT_TRUE(json["coins"].is_number_integer());
    EXPECT_TRUE(json["name"].is_string());
    // Each key must be found after the one before it, which proves the order in the raw text; the
    // parsed json object could not show it, since it sorts its keys itself. Starting at 0 works
    // because the opening brace comes before the first key.
    size_t last = 0;
    for (const char* key : {"\"big\"", "\"coins\"", "\"empty\"", "\"name\"", "\"negative\""}) {
        const size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
}

TEST_F(PreferenceStoreTest, WrongTypeOrMissingKeyReadsTheDefault) {
    PreferenceStore store(_dir);
    store.SetInt("level", 3);
    store.SetString("progress", "{}");
    // 1 << 40 is 1,099,511,627,776, while an int ends at 2,147,483,647. Its low 32 bits are all
    // zero, so a plain cast would give 0; the -1 expected below shows that the default is returned
    // instead.
    store.SetInt("huge", 1LL << 40);

    EXPECT_EQ(store.GetString("level", "none"), "none");
    EXPECT_EQ(store.GetInt("progress", 42), 42);
    EXPECT_EQ(store.GetInt64("progress", 43), 43);
    EXPECT_EQ(store.GetInt("missing", 5), 5);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetInt("huge", -1), -1);  // does not fit an int
    EXPECT_EQ(store.GetInt64("huge"), 1LL << 40);

    store.SetString("level", "three");  // setting replaces the type
    EXPECT_EQ(store.GetString("level"), "three");
    // Text is not converted to a number, and the 3 stored earlier under this key is gone.
    EXPECT_EQ(store.GetInt("level", 0), 0);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllPersistAndTrackUnsavedChanges) {
    PreferenceStore store(_dir);
    EXPECT_FALSE(store.IsDirty());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "x");
    EXPECT_TRUE(store.IsDirty());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.IsDirty());

    store.SetInt("a", 1);  // same value: no change
    // Deleting a key that is not there changes nothing, so it must not make the store dirty
    // either.
    store.DeleteKey("missing");
    EXPECT_FALSE(store.IsDirty());

    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.IsDirty());
    ASSERT_TRUE(store.Save());
    {
        // A second instance sees only what reached the disk, which proves that the deletion was
        // saved and not just made in memory.
        PreferenceStore reloaded(_dir);
        EXPECT_FALSE(reloaded.HasKey("a"));
        EXPECT_EQ(reloaded.GetInt("b"), 2);
    }

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    ASSERT_TRUE(store.Save());
    PreferenceStore reloaded(_dir);
    EXPECT_FALSE(reloaded.HasKey("b"));
    EXPECT_FALSE(reloaded.HasKey("c"));
}

TEST_F(PreferenceStoreTest, SaveKeepsThePreviousFileAsBackup) {
    SaveCoins(1);
    // Taken before the second save, because the backup has to equal these bytes exactly and not
    // merely hold the same values.
    const std::string first = ReadBytes(File());
    SaveCoins(2);
    EXPECT_EQ(ReadBytes(Backup()), first);
    // The temporary file takes the place of prefs.json by a rename, so a good save leaves none
    // behind.
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_EQ(PreferenceStore(_dir).GetInt("coins"), 2);
}

// A crash at any step leaves the old values readable (or, once the rename is done, the new ones),
// and the leftover temporary file is removed by the next load.
TEST_F(PreferenceStoreTest, CrashAtAnyStepOfSaveLeavesAReadableStore) {
    for (const Step crashAt : kAllSteps) {
        SCOPED_TRACE(static_cast<int>(crashAt));
        // Each step starts from an empty directory; files left by the previous crash would
        // otherwise blur the result.
        fs::remove_all(_dir);
        // Two saves give the crash both an old prefs.json (coins 2) and an old backup (coins 1).
        // Reading 1 afterwards would mean that the newer values had been lost.
        SaveCoins(1);
        SaveCoins(2);
        const std::string before = ReadBytes(File());

        PreferenceStore store(_dir);
        store.SetInt("coins", 3);
        store.SetString("name", "new");
        // The hook is asked at each step of the save. Crash abandons the save on the spot, with no
        // cleanup, as if the process had died there.
        store.SetSaveFaultHook([&](Step step) { return step == crashAt ? Action::Crash : Action::Continue; });
        EXPECT_FALSE(store.Save());
        // Holds for Replaced too: the new file is in place by then, but the save never finished,
        // so the store may not call itself clean.
        EXPECT_TRUE(store.IsDirty());

        // The rename is the dividing line. A crash at Replaced comes after it, so 3 and the new
        // name are read back; a crash at an earlier step leaves 2 and no name.
        const bool replaced = crashAt == Step::Replaced;
        const bool backupTaken = crashAt == Step::BackupKept;
        if (crashAt == Step::TempPartlyWritten) {
            // The interrupted file really is a truncated temporary next to the intact old one.
            ASSERT_TRUE(fs::exists(Temp()));
            EXPECT_EQ(ReadBytes(Temp()).front(), '{');
            // Starting like an object but failing to parse shows that the text was cut off in the
            // middle.
            EXPECT_FALSE(nlohmann::json::accept(ReadBytes(Temp())));
        }
        if (!replaced) {
            EXPECT_EQ(ReadBytes(File()), before) << "prefs.json is never missing or partly written";
        }
        if (backupTaken) {
            EXPECT_EQ(ReadBytes(Backup()), before);
        }

        PreferenceStore reloaded(_dir);
        // Has to follow the construction of reloaded, since it is that load which removes the
        // leftover file.
        EXPECT_FALSE(fs::exists(Temp()));
        EXPECT_EQ(reloaded.GetInt("coins"), replaced ? 3 : 2);
        EXPECT_EQ(reloaded.HasKey("name"), replaced);
        EXPECT_EQ(reloaded.LastLoadOutcome(), Outcome::Loaded);
        // A leftover temporary file is not a damaged prefs.json, so an interrupted save must not
        // produce a copy set aside.
        EXPECT_TRUE(reloaded.MovedAsideFiles().empty());
    }
}

// A failing system call at any step makes Save return false (logged), removes the temporary file,
// keeps the previous prefs.json, and leaves the store dirty so a later Save can succeed.
TEST_F(PreferenceStoreTest, FailedSystemCallAtAnyStepKeepsThePreviousFile) {
    for (const Step failAt : kAllSteps) {
        SCOPED_TRACE(static_cast<int>(failAt));
        fs::remove_all(_dir);
        SaveCoins(2);
        const std::string before = ReadBytes(File());

        PreferenceStore store(_dir);
        store.SetInt("coins", 3);
        // Fail, unlike Crash, lets Save carry on into its own error handling, so cleanup and
        // logging can be checked.
        store.SetSaveFaultHook([&](Step step) { return step == failAt ? Action::Fail : Action::Continue; });
        {
            LogCapture log;
            EXPECT_FALSE(store.Save());
            EXPECT_TRUE(log.Has(spdlog::level::err, "save failed"));
        }
        EXPECT_TRUE(store.IsDirty());
        // Checked before another store is opened: loading removes a leftover temporary file too
        // and would hide a Save that forgot to.
        EXPECT_FALSE(fs::exists(Temp()));
        // At Replaced only the directory fsync failed: the new file is already in place.
        EXPECT_EQ(PreferenceStore(_dir).GetInt("coins"), failAt == Step::Replaced ? 3 : 2);
        if (failAt != Step::Replaced) {
            EXPECT_EQ(ReadBytes(File()), before);
        }

        // With the hook gone the same store tries again. It is still dirty with coins at 3, so no
        // value has to be set a second time.
        store.SetSaveFaultHook(nullptr);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
        EXPECT_EQ(PreferenceStore(_dir).GetInt("coins"), 3);
    }
}

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndTheBackupLoaded) {
    SaveCoins(1);
    SaveCoins(2);  // prefs.json.bak now holds coins = 1
    // Begins like a good file and breaks off at "oops", so the parser fails only after it has read
    // a coins value.
    const std::string garbage = "{\"coins\": 2, oops";
    WriteBytes(File(), garbage);

    LogCapture log;
    PreferenceStore store(_dir);
    EXPECT_EQ(store.LastLoadOutcome(), Outcome::RecoveredFromBackup);
    // 1 comes from the backup. The 2 that is still legible in the damaged text must not be picked
    // out of it.
    EXPECT_EQ(store.GetInt("coins"), 1);
    // Loading moves the damaged file away but writes nothing in its place; prefs.json comes back
    // only with the next save.
    EXPECT_FALSE(fs::exists(File()));

    const auto damaged = DamagedFiles(_dir, "prefs.json");
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(store.MovedAsideFiles(), damaged);
    EXPECT_EQ(ReadBytes(damaged[0]), garbage);
    EXPECT_TRUE(log.Has(spdlog::level::err, File().string() + ": not valid JSON"));

    // The recovered values are written back as a good prefs.json by the next save.
    EXPECT_TRUE(store.IsDirty());
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(_dir).LastLoadOutcome(), Outcome::Loaded);
    // The copy set aside keeps its bytes through the save, so its contents can still be rescued by
    // hand.
    EXPECT_EQ(ReadBytes(damaged[0]), garbage);
}

TEST_F(PreferenceStoreTest, DamagedFileWithoutBackupStartsAfresh) {
    // Covers an empty file, plain text, valid JSON whose root is not an object, and an object
    // followed by stray text. The last one must be refused as a whole, so "a" may not be read from
    // it.
    const std::string damages[] = {"", "not json at all", "[1, 2, 3]", "\"just a string\"", "{\"a\": 1} trailing"};
    for (const std::string& bytes : damages) {
        SCOPED_TRACE(bytes);
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        WriteBytes(File(), bytes);

        LogCapture log;
        PreferenceStore store(_dir);
        EXPECT_EQ(store.LastLoadOutcome(), Outcome::DamagedStartedAfresh);
        EXPECT_FALSE(store.HasKey("a"));
        const auto damaged = DamagedFiles(_dir, "prefs.json");
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_EQ(ReadBytes(damaged[0]), bytes);
        EXPECT_TRUE(log.Has(spdlog::level::err, File().string()));

        // Starting afresh still leaves a working store: the next save writes a prefs.json that
        // loads.
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(_dir).GetInt("a"), 1);
    }
}

TEST_F(PreferenceStoreTest, DamagedBackupIsMovedAsideToo) {
    fs::create_directories(_dir);
    // "[]" parses but is not an object, while the backup does not parse at all; neither can supply
    // values.
    WriteBytes(File(), "[]");
    WriteBytes(Backup(), "{broken");

    PreferenceStore store(_dir);
    EXPECT_EQ(store.LastLoadOutcome(), Outcome::DamagedStartedAfresh);
    // One copy for each prefix: the two files are set aside under their own names and do not
    // overwrite each other.
    ASSERT_EQ(DamagedFiles(_dir, "prefs.json").size(), 1u);
    ASSERT_EQ(DamagedFiles(_dir, "prefs.json.bak").size(), 1u);
    EXPECT_EQ(ReadBytes(DamagedFiles(_dir, "prefs.json.bak")[0]), "{broken");
    EXPECT_FALSE(fs::exists(Backup()));
}

TEST_F(PreferenceStoreTest, SecondDamagedFileNeverReplacesTheFirst) {
    fs::create_directories(_dir);
    WriteBytes(File(), "first");
    // Opening the store moves "first" out of the way, which frees the name prefs.json for the
    // second damaged file.
    PreferenceStore first(_dir);
    WriteBytes(File(), "second");
    PreferenceStore second(_dir);

    const auto damaged = DamagedFiles(_dir, "prefs.json");
    ASSERT_EQ(damaged.size(), 2u);
    std::vector<std::string> contents{ReadBytes(damaged[0]), ReadBytes(damaged[1])};
    // The directory lists the copies in no fixed order, so the contents are sorted before they are
    // compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PreferenceStoreTest, MissingFileLoadsTheBackup) {
    SaveCoins(7);
    // Leaves the only save under the backup's name. Nothing is damaged here, but the outcome is
    // the same as after damage because the values came from the backup.
    fs::rename(File(), Backup());
    PreferenceStore store(_dir);
    EXPECT_EQ(store.LastLoadOutcome(), Outcome::RecoveredFromBackup);
    EXPECT_EQ(store.GetInt("coins"), 7);
}

TEST_F(PreferenceStoreTest, UnsupportedValueTypesAreSkippedAndTheRestKept) {
    fs::create_directories(_dir);
    // Besides the unsupported types, tooBig is a whole number outside the range: 2^64 - 1, where
    // int64_t ends at 2^63 - 1.
    WriteBytes(File(), R"({"int": 4, "text": "t", "float": 1.5, "bool": true, "null": null,
                           "array": [1], "object": {"x": 1}, "tooBig": 18446744073709551615})");
    LogCapture log;
    PreferenceStore store(_dir);
    // Skipped entries do not make the file a damaged one: the outcome stays Loaded and the backup
    // is not consulted.
    EXPECT_EQ(store.LastLoadOutcome(), Outcome::Loaded);
    EXPECT_EQ(store.GetInt("int"), 4);
    EXPECT_EQ(store.GetString("text"), "t");
    for (const char* key : {"float", "bool", "null", "array", "object", "tooBig"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        // The warning has to name the key, so that each skipped entry can be told from the others
        // in the log.
        EXPECT_TRUE(log.Has(spdlog::level::warn, std::string(": ") + key + ": expected")) << key;
    }
    // The next save drops those keys, so the file as it was is kept beside it first.
    const std::vector<fs::path> kept = DamagedFiles(_dir, "prefs.json");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(store.MovedAsideFiles(), kept);
    EXPECT_NE(ReadBytes(kept.front()).find(R"("object": {"x": 1})"), std::string::npos);
    store.SetInt("int", 5);
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Save());
    EXPECT_NE(ReadBytes(kept.front()).find(R"("array": [1])"), std::string::npos) << "the copy outlives saves";
}

TEST_F(PreferenceStoreTest, OversizedFileIsMovedAsideLikeADamagedOne) {
    SaveCoins(3);
    SaveCoins(4);  // prefs.json.bak now holds 3
    // Valid JSON, so only its size can rule it out: kMaxFileBytes letters plus 11 characters of
    // wrapping put it just over the limit.
    WriteBytes(File(), "{\"pad\": \"" + std::string(PreferenceStore::kMaxFileBytes, 'x') + "\"}");
    LogCapture log;
    PreferenceStore store(_dir);
    EXPECT_EQ(store.LastLoadOutcome(), Outcome::RecoveredFromBackup);
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_FALSE(store.HasKey("pad"));
    EXPECT_EQ(DamagedFiles(_dir, "prefs.json").size(), 1u);
    EXPECT_TRUE(log.Has(spdlog::level::err, "larger than"));
}

TEST_F(PreferenceStoreTest, WriteThroughPutsEveryChangeOnDiskAtOnce) {
    PreferenceStore store(_dir);
    store.SetWriteThrough(true);
    store.SetInt("LevelStartCount", 1);
    // The change was saved inside SetInt, so the store is clean again as soon as the call returns.
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(PreferenceStore(_dir).GetInt("LevelStartCount"), 1) << "no Save call was needed";
    store.SetString("Progress", "{}");
    store.DeleteKey("LevelStartCount");
    // Opened after the last change, to see that setting a string and deleting a key are written
    // through as well as setting an integer.
    PreferenceStore reread(_dir);
    EXPECT_EQ(reread.GetString("Progress"), "{}");
    EXPECT_FALSE(reread.HasKey("LevelStartCount"));
}

TEST_F(PreferenceStoreTest, FailingSavesAreAnnouncedOnceAndRetriedByTheNextChange) {
    PreferenceStore store(_dir);
    store.SetWriteThrough(true);
    int announced = 0;
    Subscription subscription = store.OnSaveFailing.Subscribe([&] { ++announced; });
    bool diskFull = true;
    // diskFull is captured by reference, so flipping the variable is enough to make later saves
    // fail or succeed without installing a new hook.
    store.SetSaveFaultHook([&](Step) { return diskFull ? Action::Fail : Action::Continue; });
    LogCapture log;
    // Both changes try to save and both fail. The values stay in memory, and only the first
    // failure of the run is announced.
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_TRUE(store.LastSaveFailed());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(announced, 1) << "one notice for a run of failures";
    diskFull = false;
    // A save writes the whole store, not just the changed key, so this one also carries a and b to
    // the disk.
    store.SetInt("c", 3);
    EXPECT_FALSE(store.LastSaveFailed());
    PreferenceStore reread(_dir);
    EXPECT_EQ(reread.GetInt("a"), 1) << "the retry wrote what the failed saves could not";
    EXPECT_EQ(reread.GetInt("c"), 3);
    // The good save ended the run of failures, so the next failure starts a new run and raises the
    // count from 1 to 2.
    diskFull = true;
    store.SetInt("d", 4);
    EXPECT_EQ(announced, 2) << "failing again after a good save is news again";
}

// What listens for written saves (the browser's storage, which must be flushed after each) hears
// of every save that wrote the file, and of no other.
TEST_F(PreferenceStoreTest, OnlySavesThatWroteTheFileAreAnnouncedAsSaved) {
    PreferenceStore store(_dir);
    store.SetWriteThrough(true);
    int savedCount = 0;
    Subscription subscription = store.OnSaved.Subscribe([&] { ++savedCount; });
    bool diskFull = false;
    store.SetSaveFaultHook([&](Step) { return diskFull ? Action::Fail : Action::Continue; });
    store.SetInt("a", 1);
    EXPECT_EQ(savedCount, 1);
    store.SetInt("a", 1);  // no change, nothing written
    // With nothing to write, Save still reports success, but listeners hear nothing and the count
    // stays at 1.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(savedCount, 1);
    LogCapture log;
    diskFull = true;
    store.SetInt("b", 2);
    EXPECT_EQ(savedCount, 1) << "a failed save is not a save";
    diskFull = false;
    // b is still unsaved from the failed attempt, so this call does write the file and is
    // announced.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(savedCount, 2);
}

// The data directory cannot be searched by the player (mode 600): nothing in it can be opened,
// moved or looked up. Start-up must come back, and nothing may be saved over what is there.
TEST_F(PreferenceStoreTest, UnsearchableDirectoryStartsWithoutTheStoreAndNeverHangs) {
    SaveCoins(9);
    // Without execute permission on a directory, the names in it cannot be resolved, even though
    // its list of names may still be read.
    fs::permissions(_dir, fs::perms::owner_read | fs::perms::owner_write);
    // The fork confines the change of user and a possible hang to the child; the parent stays able
    // to judge the result and clean up.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code alone and leaves by _exit, so it never returns into
    // gtest or runs the fixture's TearDown, which would delete the parent's directory.
    if (child == 0) {
        ::alarm(10);  // a hang fails the test instead of stalling the suite
        // Root searches anything; the fault is an ordinary player's, so become one.
        if (::geteuid() == 0) {
            // The directory is handed over first, while the process may still do so, and the group
            // is changed before the user, since giving up root ends the right to change either.
            // Exit code 3 marks a failed setup, apart from 1 for a failed check.
            if (::chown(_dir.c_str(), 65534, 65534) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        }
        spdlog::set_level(spdlog::level::off);
        PreferenceStore store;
        const bool opened = store.Open(_dir);
        store.SetInt("coins", 10);
        const bool saved = store.Save();
        ::_exit(!opened && !saved && store.LastSaveFailed() && store.GetInt("coins") == 10 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Owner and mode are restored before the assertions, because a failing ASSERT returns at once
    // and TearDown must still be able to delete the directory.
    if (::geteuid() == 0) ::chown(_dir.c_str(), 0, 0);
    fs::permissions(_dir, fs::perms::owner_all);
    // The exit code means something only if the child exited by itself, so a death by signal,
    // including the alarm's, is ruled out first.
    ASSERT_FALSE(WIFSIGNALED(status)) << "start-up hung or crashed (signal " << WTERMSIG(status) << ")";
    ASSERT_NE(WEXITSTATUS(status), 3) << "cannot become an ordinary user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "expected Open and Save to fail and the game to go on in memory";
    // The child held 10 in memory; the 9 on disk shows that its failed save wrote nothing.
    EXPECT_EQ(PreferenceStore(_dir).GetInt("coins"), 9) << "the saved file is untouched";
}

TEST_F(PreferenceStoreTest, MissingDirectoryIsCreated) {
    // _dir does not exist yet either, so Open has to create three levels and not just the last.
    const fs::path nested = _dir / "deeper" / "still";
    PreferenceStore store;
    // The default constructor touches no files; loading starts with Open.
    EXPECT_EQ(store.LastLoadOutcome(), Outcome::NotOpened);
    EXPECT_TRUE(store.Open(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(store.LastLoadOutcome(), Outcome::Fresh);
    store.SetInt("x", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(fs::exists(nested / "prefs.json"));
}

TEST_F(PreferenceStoreTest, UnusableDirectoryStillStartsButSaveFails) {
    fs::create_directories(_dir);
    WriteBytes(_dir / "file", "not a directory");
    LogCapture log;
    PreferenceStore store;
    // The parent of "sub" is an ordinary file, so the directory can never be created, whatever the
    // user's rights.
    EXPECT_FALSE(store.Open(_dir / "file" / "sub"));
    // The outcome is the same as for an empty directory, so callers must look at what Open returns
    // to learn that nothing can be saved.
    EXPECT_EQ(store.LastLoadOutcome(), Outcome::Fresh);
    store.SetInt("x", 1);
    EXPECT_EQ(store.GetInt("x"), 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Has(spdlog::level::err, "save failed"));

    // A store that was never opened accepts values but has no file to write to, so Save reports
    // failure.
    PreferenceStore never;
    never.SetInt("x", 1);
    EXPECT_FALSE(never.Save());
}

}  // namespace
}  // namespace engine
