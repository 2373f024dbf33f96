// PreferenceStore: the player's saved data, strings and integers by key, held in memory and
// written to DIR/prefs.json on Save(). Reads never touch the disk. The game owns one instance,
// opens it on its data directory at start-up and saves it when a level is left, on focus loss and quit.
//
// The file is one JSON object from key to a string or an integer, its keys sorted (byte-wise, as
// std::map orders std::string), pretty-printed with two spaces. Saving is atomic:
//   1. write DIR/prefs.json.tmp (every write checked), fsync it, close it (checked);
//   2. rename prefs.json to prefs.json.bak (replacing the old backup);
//   3. rename prefs.json.tmp to prefs.json;
//   4. fsync DIR.
// A crash at any point leaves either the old or the new data readable: before step 3 prefs.json
// is still the old file, or (between 2 and 3) missing, in which case loading takes the backup,
// which is then the old file.
//
// Loading (Open) never fails the game:
// - a leftover prefs.json.tmp (an interrupted save) is removed;
// - prefs.json missing: prefs.json.bak is loaded if present, else the store starts empty;
// - prefs.json damaged (unreadable, not JSON, not an object): it is renamed to
//   prefs.json.damaged-<UTC time>Z (never deleted), an error naming the file and the fault is
//   logged, and the backup is loaded if it is good, else the store starts empty. A damaged backup
//   is moved aside the same way;
// - inside a good object, a value that is neither a string nor an integer fitting int64 (float,
//   bool, null, array, object) is skipped with a warning and the rest of the file is kept. Such a
//   key is therefore dropped by the next Save (the backup keeps it for one more save).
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
        BackupKept,         // prefs.json renamed to prefs.json.bak (prefs.json now missing)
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

    PreferenceStore() = default;
    explicit PreferenceStore(std::filesystem::path dir) { Open(std::move(dir)); }
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    PreferenceStore(PreferenceStore&&) = default;
    PreferenceStore& operator=(PreferenceStore&&) = default;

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

    enum class ReadResult { Loaded, Missing, Damaged };
    ReadResult ReadFile(const std::filesystem::path& path, Values& out, std::string& fault);
    void MoveAside(const std::filesystem::path& path, const std::string& fault);
    std::string Serialize() const;
    bool WriteAtomically(const std::string& text);

    std::filesystem::path _dir;
    Values _values;
    bool _dirty = false;
    bool _usable = false;
    LoadOutcome _lastLoadOutcome = LoadOutcome::NotOpened;
    std::vector<std::filesystem::path> _movedAside;
    SaveFaultHook _faultHook;
};

}  // namespace engine
