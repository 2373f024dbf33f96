// PreferenceStore: the player's saved data, strings and integers by key, held in memory and
// written to DIR/prefs.json on Save(), or at every change in write-through mode. Reads never touch
// the disk. The game owns one instance, opened on its data directory at start-up in write-through
// mode, so whatever the game stores is on disk before the call returns.
//
// The file is one JSON object from key to a string or an integer, its keys sorted (byte-wise, as
// std::map orders std::string), pretty-printed with two spaces. Saving is atomic:
//   1. write DIR/prefs.json.tmp (every write checked), fdatasync it, close it (checked);
//   2. make prefs.json.bak a second name (hard link) of prefs.json, replacing the old backup;
//   3. rename prefs.json.tmp to prefs.json, which replaces it in one step;
//   4. fsync DIR.
// A crash at any point leaves either the old or the new data in prefs.json. On a file system
// without hard links step 2 renames prefs.json to prefs.json.bak instead; a crash between 2 and
// 3 then leaves prefs.json missing, and loading takes the backup, which is the old file.
//
// Loading (Open) never fails the game:
// - a leftover prefs.json.tmp (an interrupted save) is removed;
// - prefs.json missing: prefs.json.bak is loaded if present, else the store starts empty;
// - prefs.json damaged (unreadable, not JSON, not an object, over kMaxFileBytes): it is renamed to
//   prefs.json.damaged-<UTC time>Z (never deleted), an error naming the file and the fault is
//   logged, and the backup is loaded if it is good, else the store starts empty. A damaged backup
//   is moved aside the same way;
// - inside a good object, a value that is neither a string nor an integer fitting int64 (float,
//   bool, null, array, object) is skipped with a warning and the rest of the file is kept. Since
//   the next Save drops such a key, a copy of the file as it was is first written beside it
//   (prefs.json.damaged-<UTC time>Z, like a damaged file);
// - a damaged file that cannot be kept aside (a directory that cannot be searched, a rename or a
//   copy that fails) leaves the store empty and unusable for the run, like an unusable directory:
//   the game plays on and nothing is ever saved over the file.
// Single-threaded, like the rest of the engine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/Event.h"

namespace engine {

class PreferenceStore {
public:
    enum class LoadOutcome {
        NotOpened,             // default-constructed and never opened
        Fresh,                 // no file and no backup (first run), or the directory is unusable
        Loaded,                // prefs.json was read
        RecoveredFromBackup,   // prefs.json missing or damaged; prefs.json.bak was read
        DamagedStartedAfresh,  // prefs.json (and/or the backup) damaged and no good backup: empty
    };

    // Test seam for the write path: the hook is called between the steps of Save, told the state
    // reached so far, and may make the save stop there. States, in order:
    enum class SaveStep {
        TempOpened,         // prefs.json.tmp created, nothing written
        TempPartlyWritten,  // the first half of the bytes written
        TempWritten,        // all bytes written, not yet fsynced
        TempSynced,         // fsynced, not yet closed
        TempClosed,         // closed; prefs.json untouched so far
        BackupKept,         // prefs.json.bak is now the current prefs.json (a second name of it)
        Replaced,           // prefs.json.tmp renamed to prefs.json, directory not yet fsynced
    };
    enum class FaultAction {
        Continue,
        // The next system call of the save fails with EIO (a full disk mid-write, a failing fsync,
        // close or rename...): Save logs it, removes the temporary file, puts prefs.json back if
        // it had become the backup, and returns false. At Replaced it is the directory fsync that
        // fails: the new file is already in place, Save still returns false.
        Fail,
        // Stop dead as if the process died: every file is left as it is; Save returns false.
        Crash,
    };
    using SaveFaultHook = std::function<FaultAction(SaveStep)>;

    // A store file larger than this was not written by the game; it is treated as damaged.
    static constexpr size_t kMaxFileBytes = 4u << 20;

    PreferenceStore() = default;
    explicit PreferenceStore(std::filesystem::path dir) { Open(std::move(dir)); }
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Creates `dir` if missing, then replaces the store's contents with what is on disk there (see
    // above). Returns false if the directory could not be created; the store then works in memory
    // only and Save fails.
    bool Open(std::filesystem::path dir);

    // The store the game reads and writes (installed by the app at start-up; an in-memory,
    // never-saved store until then, so code under test can use it freely).
    static PreferenceStore& Main();
    static void SetMain(PreferenceStore* store);

    // Getters return the default when the key is missing or holds the other type. GetInt also
    // returns the default when the stored integer does not fit an int.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    int64_t GetInt64(std::string_view key, int64_t defaultValue = 0) const;
    bool HasKey(std::string_view key) const;

    // Setting a key replaces its value whatever its type was. Changes mark the store dirty;
    // setting a key to the value it already has does not.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int64_t value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to disk if it has unsaved changes (a no-op returning true otherwise).
    // Returns false, after logging what failed, on any I/O failure or when never opened; the store
    // then stays dirty and the previous prefs.json is left intact.
    bool Save();

    // Write-through: every change saves at once (a no-op change does not), so a kill at any
    // moment loses nothing that was set. A failed save leaves the store dirty and is retried by
    // the next change or Save.
    void SetWriteThrough(bool on) { _writeThrough = on; }
    bool WriteThrough() const { return _writeThrough; }

    // The last Save that had something to write failed (cleared by the next one that succeeds).
    bool LastSaveFailed() const { return _lastSaveFailed; }
    // Raised when a save fails after the previous one succeeded (or after the store was opened),
    // so a listener hears once per run of failures, not once per retry.
    Event<> OnSaveFailing;
    // Raised after each save that wrote the file (a storage that must be flushed on top of the
    // file system, as a browser's is, listens).
    Event<> OnSaved;

    bool IsDirty() const { return _dirty; }
    LoadOutcome LastLoadOutcome() const { return _lastLoadOutcome; }
    // Files renamed aside by the last Open because they were damaged.
    const std::vector<std::filesystem::path>& MovedAsideFiles() const { return _movedAside; }

    const std::filesystem::path& Directory() const { return _dir; }
    std::filesystem::path FilePath() const { return _dir / "prefs.json"; }
    std::filesystem::path BackupPath() const { return _dir / "prefs.json.bak"; }
    std::filesystem::path TempPath() const { return _dir / "prefs.json.tmp"; }

    void SetSaveFaultHook(SaveFaultHook hook) { _faultHook = std::move(hook); }

private:
    using Value = std::variant<int64_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // PartlyRead: an object whose values of an unexpected kind were skipped; its bytes are in
    // _lastReadBytes so that a copy can be kept aside.
    enum class ReadResult { Loaded, PartlyRead, Missing, Damaged };
    static constexpr int kMaxAsideNames = 1000;
    ReadResult ReadFile(const std::filesystem::path& path, Values& out, std::string& fault);
    // A name beside `path` that is not taken, or empty with the reason in `fault`.
    static std::string FreeAsideName(const std::filesystem::path& path, std::string& fault);
    bool MoveAside(const std::filesystem::path& path, const std::string& fault);
    bool CopyAside(const std::filesystem::path& path, const std::string& bytes, const std::string& fault);
    void GoOnWithoutTheStore();
    void Changed();
    std::string Serialize() const;
    bool WriteAtomically(const std::string& text);

    std::filesystem::path _dir;
    Values _values;
    bool _dirty = false;
    bool _usable = false;
    bool _writeThrough = false;
    bool _lastSaveFailed = false;
    std::string _lastReadBytes;
    LoadOutcome _lastLoadOutcome = LoadOutcome::NotOpened;
    std::vector<std::filesystem::path> _movedAside;
    SaveFaultHook _faultHook;
};

}  // namespace engine
