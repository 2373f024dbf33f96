/*
 * Keeps string and integer values in a map in memory and carries them to and from a JSON file.
 * Opening tries the main file and then the backup, and whatever it cannot take over whole is put
 * aside before a later save could replace it. Real changes from the setters meet in one routine
 * that marks the store dirty and, in write-through mode, saves at once. A save turns the whole map
 * into text and runs it through an ordered table of system calls. Two flags join the halves:
 * _usable says whether the disk may be written, _dirty whether there is anything to write.
 */
#include "platform/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <spdlog/spdlog.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {

namespace {

using Json = nlohmann::json;

std::string ErrorText(int err) { return std::generic_category().message(err); }

// "20241223T100203Z"
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Writes all of [data, data + size) to fd; 0 or the errno of the failed write.
int WriteAll(int fd, const char* data, size_t size) {
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped: of 10000
    // bytes with 4096 taken, 5904 remain. A size of zero returns 0 without a system call.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // Interrupted before a byte was taken, so the same range is tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return 0;
}

}  // namespace

// Drops everything held in memory, unsaved changes included, then takes the first readable file of
// the two. Returning true means that saving is possible, not that data was found. The
// write-through setting and the fault hook stay as they were.
bool PreferenceStore::Open(std::filesystem::path dir) {
    _dir = std::move(dir);
    _values.clear();
    _dirty = false;
    _usable = false;
    _movedAside.clear();

    std::error_code ec;
    std::filesystem::create_directories(_dir, ec);
    // The second test reuses ec, which is clear by then, so the message can tell a failed lookup
    // from a path that is something other than a directory.
    if (ec || !std::filesystem::is_directory(_dir, ec)) {
        spdlog::error("prefs: {}: cannot create the directory ({}); preferences will not be saved", _dir.string(),
                      ec ? ec.message() : "not a directory");
        _lastLoadOutcome = LoadOutcome::Fresh;
        return false;
    }
    // Set before any file is read; GoOnWithoutTheStore takes it back if a file can be neither read
    // in full nor kept aside.
    _usable = true;

    // A temporary file is only ever complete-and-renamed or garbage from an interrupted save.
    const std::string tmp = TempPath().string();
    // Failing to remove it is only worth a warning: loading does not read this name, and the next
    // save opens it with O_TRUNC.
    if (::unlink(tmp.c_str()) == 0) {
        spdlog::warn("prefs: {}: removed the leftover of an interrupted save", tmp);
    } else if (errno != ENOENT) {
        spdlog::warn("prefs: {}: cannot remove the leftover of an interrupted save: {}", tmp, ErrorText(errno));
    }

    // Remembers damage in either file. With prefs.json missing and the backup damaged, the outcome
    // is still DamagedStartedAfresh and not Fresh.
    bool damaged = false;
    Values values;
    std::string fault;
    ReadResult result = ReadFile(FilePath(), values, fault);
    // The copy is attempted only when keys were skipped. If it fails, the values that were read
    // are given up too, because saving them would lose the skipped keys for good.
    if (result == ReadResult::PartlyRead && !CopyAside(FilePath(), _lastReadBytes, fault)) {
        GoOnWithoutTheStore();
        _lastLoadOutcome = LoadOutcome::Fresh;
        return false;
    }
    _lastReadBytes.clear();
    switch (result) {
        case ReadResult::Loaded:
        case ReadResult::PartlyRead:
            // _dirty stays false, so a file that was just read is not written back until something
            // changes.
            _values = std::move(values);
            _lastLoadOutcome = LoadOutcome::Loaded;
            return true;
        case ReadResult::Damaged:
            // The damaged file has to leave its name before the backup is used. Left in place, it
            // would become the new prefs.json.bak at the next save and push out the good copy.
            if (!MoveAside(FilePath(), fault)) {
                GoOnWithoutTheStore();
                _lastLoadOutcome = LoadOutcome::Fresh;
                return false;
            }
            damaged = true;
            break;
        case ReadResult::Missing: break;
    }

    values.clear();
    // The backup goes through the same reading rules and the same ways of being put aside as the
    // main file.
    result = ReadFile(BackupPath(), values, fault);
    if (result == ReadResult::PartlyRead && !CopyAside(BackupPath(), _lastReadBytes, fault)) {
        GoOnWithoutTheStore();
        _lastLoadOutcome = LoadOutcome::Fresh;
        return false;
    }
    _lastReadBytes.clear();
    switch (result) {
        case ReadResult::Loaded:
        case ReadResult::PartlyRead:
            spdlog::warn("prefs: {}: loaded the backup since {} is {}", BackupPath().string(), FilePath().string(),
                         damaged ? "damaged" : "missing");
            // Nothing is saved at this point, even in write-through mode; the values wait for the
            // next real change or an explicit Save.
            _values = std::move(values);
            _dirty = true;  // the next Save writes prefs.json again
            _lastLoadOutcome = LoadOutcome::RecoveredFromBackup;
            return true;
        case ReadResult::Damaged:
            if (!MoveAside(BackupPath(), fault)) {
                GoOnWithoutTheStore();
                _lastLoadOutcome = LoadOutcome::Fresh;
                return false;
            }
            damaged = true;
            break;
        case ReadResult::Missing: break;
    }

    if (damaged) spdlog::error("prefs: {}: no usable backup; starting afresh", _dir.string());
    _lastLoadOutcome = damaged ? LoadOutcome::DamagedStartedAfresh : LoadOutcome::Fresh;
    return true;
}

// `out` is filled only after the whole text has parsed as an object, so a Damaged result leaves it
// untouched. `fault` is set for Damaged and PartlyRead and left alone for Loaded and Missing.
PreferenceStore::ReadResult PreferenceStore::ReadFile(const std::filesystem::path& path, Values& out,
                                                      std::string& fault) {
    const std::string name = path.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT counts as missing. A file that exists but cannot be opened, for lack of
        // permission say, is treated as damaged so that it is put aside and not saved over.
        if (errno == ENOENT) return ReadResult::Missing;
        fault = "cannot open: " + ErrorText(errno);
        return ReadResult::Damaged;
    }
    // A store this big was not written by the game: reading and rewriting it at every save would
    // cost seconds and many times its size in memory.
    struct stat info {};
    // Rejects by size before reading anything. Exactly 4194304 bytes still pass, one more does
    // not. A failing fstat is let through because the read loop checks the size again.
    if (::fstat(fd, &info) == 0 && info.st_size > static_cast<off_t>(kMaxFileBytes)) {
        ::close(fd);
        fault = "larger than " + std::to_string(kMaxFileBytes) + " bytes (" + std::to_string(info.st_size) + ")";
        return ReadResult::Damaged;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            fault = "cannot read: " + ErrorText(errno);
            ::close(fd);
            return ReadResult::Damaged;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
        // Checked after each chunk, so memory use stops at most one 16384-byte buffer past the
        // limit.
        if (bytes.size() > kMaxFileBytes) {  // grew while being read, or not a regular file
            ::close(fd);
            fault = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
            return ReadResult::Damaged;
        }
    }
    ::close(fd);

    Json root;
    try {
        // An empty file fails here, since empty text is not JSON, and so counts as damaged and not
        // as missing. The handler takes the library's base exception because a number like 1e999
        // raises out_of_range and not parse_error.
        root = Json::parse(bytes);
    } catch (const Json::exception& e) {
        fault = std::string("not valid JSON: ") + e.what();
        return ReadResult::Damaged;
    }
    if (!root.is_object()) {
        fault = std::string("expected a JSON object, found ") + root.type_name();
        return ReadResult::Damaged;
    }

    constexpr auto kInt64Max = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    std::vector<std::string> skipped;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            out.emplace(key, value.get<std::string>());
        } else if (value.is_number_unsigned()) {
            // The parser stores non-negative integers as unsigned, and is_number_integer() is true
            // for those as well, so this case must be tested first. 9223372036854775807 is kept;
            // 9223372036854775808 is skipped instead of wrapping to a negative number.
            const auto number = value.get<uint64_t>();
            if (number <= kInt64Max) {
                out.emplace(key, static_cast<int64_t>(number));
            } else {
                spdlog::warn("prefs: {}: {}: expected an integer that fits 64 bits, found {}; key skipped", name, key,
                             number);
                skipped.push_back(key);
            }
        } else if (value.is_number_integer()) {
            out.emplace(key, value.get<int64_t>());
        } else {
            // Integers beyond even 64 unsigned bits also end here, because the parser turns them
            // into floating-point numbers.
            spdlog::warn("prefs: {}: {}: expected a string or an integer, found {}; key skipped", name, key,
                         value.is_number_float() ? "a floating-point number" : value.type_name());
            skipped.push_back(key);
        }
    }
    if (skipped.empty()) return ReadResult::Loaded;
    // The next save would drop the skipped keys, so the file as it was is kept aside first.
    fault = "key";
    // Skipped keys a and b give: keys "a", "b" of an unexpected kind. A single one gives: key "a"
    // of an unexpected kind.
    fault += skipped.size() == 1 ? " " : "s ";
    for (size_t i = 0; i < skipped.size(); ++i) fault += (i ? ", \"" : "\"") + skipped[i] + "\"";
    fault += " of an unexpected kind";
    // Hands the untouched text to Open, which passes it to CopyAside; the copy is thus exactly
    // what was parsed, without a second read.
    _lastReadBytes = std::move(bytes);
    return ReadResult::PartlyRead;
}

std::string PreferenceStore::FreeAsideName(const std::filesystem::path& path, std::string& fault) {
    // rename() replaces its target, so pick a name that is not taken: an earlier damaged file
    // must survive a second one moved aside in the same second. Only "not found" means free; any
    // other answer (a directory that cannot be searched) means no name can be trusted.
    const std::string base = path.string() + ".damaged-" + UtcStamp();
    // The first candidate has no number and later ones count from 2:
    // prefs.json.damaged-20241223T100203Z, then the same with -2, then -3.
    std::string target = base;
    for (int n = 2; n <= kMaxAsideNames; ++n) {
        struct stat info {};
        // lstat does not follow links, so a symbolic link whose target is gone still counts as a
        // taken name.
        if (::lstat(target.c_str(), &info) != 0) {
            if (errno == ENOENT) return target;
            fault = "cannot look for a free name beside it: " + ErrorText(errno);
            return {};
        }
        target = base + "-" + std::to_string(n);
    }
    fault = "no free name beside it after " + std::to_string(kMaxAsideNames) + " tries";
    return {};
}

// `fault` says what is wrong with the file and `why` what stopped the move; they are kept apart
// because the failure message needs both. The target is in the same directory, so the rename moves
// no data.
bool PreferenceStore::MoveAside(const std::filesystem::path& path, const std::string& fault) {
    std::string why;
    const std::string target = FreeAsideName(path, why);
    if (!target.empty()) {
        if (::rename(path.string().c_str(), target.c_str()) == 0) {
            _movedAside.emplace_back(target);
            spdlog::error("prefs: {}: {}; moved it aside to {}", path.string(), fault, target);
            return true;
        }
        why = "cannot rename it: " + ErrorText(errno);
    }
    spdlog::error("prefs: {}: {}; cannot move it aside ({})", path.string(), fault, why);
    return false;
}

// Unlike MoveAside, this leaves the original under its own name, since it is still the store and
// its readable values are in use.
bool PreferenceStore::CopyAside(const std::filesystem::path& path, const std::string& bytes, const std::string& fault) {
    std::string why;
    const std::string target = FreeAsideName(path, why);
    if (!target.empty()) {
        // O_EXCL makes the open fail if the name was taken after FreeAsideName looked, so no
        // existing file is overwritten.
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        int err = fd < 0 ? errno : WriteAll(fd, bytes.data(), bytes.size());
        // The copy must reach the disk before Open succeeds, because later saves replace the file
        // that holds the skipped keys.
        if (fd >= 0 && err == 0 && ::fsync(fd) != 0) err = errno;
        // Closed whether or not the writing worked, but an earlier error is the one reported.
        if (fd >= 0 && ::close(fd) != 0 && err == 0) err = errno;
        if (err == 0) {
            _movedAside.emplace_back(target);
            spdlog::error("prefs: {}: {}; kept a copy of the file at {}", path.string(), fault, target);
            return true;
        }
        // Removes a half-written copy only if this call created it. When the open itself failed,
        // the name may belong to another file.
        if (fd >= 0) ::unlink(target.c_str());
        why = "cannot write " + target + ": " + ErrorText(err);
    }
    spdlog::error("prefs: {}: {}; cannot keep a copy of it ({})", path.string(), fault, why);
    return false;
}

// With _usable false, Save fails before it touches the disk, while getters and setters go on
// working in memory. The callers set the load outcome themselves.
void PreferenceStore::GoOnWithoutTheStore() {
    _values.clear();
    _dirty = false;
    _usable = false;
    spdlog::error(
        "prefs: {}: the store cannot be read or kept aside, so nothing will be saved over it; "
        "preferences will not be saved this run",
        _dir.string());
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = _values.find(key);
    if (it != _values.end()) {
        // get_if yields null when the key holds an integer, which then falls through to the
        // default; numbers are not converted to text.
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    }
    return std::string(defaultValue);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = _values.find(key);
    if (it != _values.end()) {
        if (const auto* number = std::get_if<int64_t>(&it->second)) {
            // The range is compared in 64 bits before narrowing. A stored 3000000000 gives the
            // default here, while GetInt64 returns it.
            if (*number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max()) {
                return static_cast<int>(*number);
            }
        }
    }
    return defaultValue;
}

int64_t PreferenceStore::GetInt64(std::string_view key, int64_t defaultValue) const {
    const auto it = _values.find(key);
    if (it != _values.end()) {
        if (const auto* number = std::get_if<int64_t>(&it->second)) return *number;
    }
    return defaultValue;
}

bool PreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::string(value));
    } else {
        const auto* text = std::get_if<std::string>(&it->second);
        // Leaving before Changed() is what spares write-through mode a disk write for an unchanged
        // value. Replacing the integer 5 with the string "5" does count as a change, since get_if
        // returns null for the other type.
        if (text && *text == value) return;
        it->second = std::string(value);
    }
    Changed();
}

void PreferenceStore::SetInt(std::string_view key, int64_t value) {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), value);
    } else {
        const auto* number = std::get_if<int64_t>(&it->second);
        if (number && *number == value) return;
        it->second = value;
    }
    Changed();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    Changed();
}

void PreferenceStore::DeleteAll() {
    // Clearing an empty store is no change and causes no save. Otherwise the saved file becomes an
    // empty JSON object; it is not deleted.
    if (_values.empty()) return;
    _values.clear();
    Changed();
}

std::string PreferenceStore::Serialize() const {
    Json root = Json::object();  // std::map underneath: keys come out sorted
    for (const auto& entry : _values) {
        // The visitor assigns whichever type the variant holds, so integers stay JSON numbers and
        // strings stay JSON strings, and ReadFile restores the same types.
        std::visit([&](const auto& v) { root[entry.first] = v; }, entry.second);
    }
    try {
        // dump() throws on invalid UTF-8. The fallback repeats the same layout with replacement
        // switched on, and the values in memory keep their original bytes.
        return root.dump(2) + "\n";
    } catch (const Json::type_error&) {
        // JSON text must be UTF-8. Writing U+FFFD in place of bad bytes beats refusing every save.
        spdlog::warn("prefs: {}: a key or string value is not valid UTF-8; its bad bytes are saved as U+FFFD",
                     FilePath().string());
        return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }
}

void PreferenceStore::Changed() {
    _dirty = true;
    // The result is dropped because the setters return nothing. A failure shows through IsDirty,
    // LastSaveFailed and OnSaveFailing.
    if (_writeThrough) Save();
}

bool PreferenceStore::Save() {
    if (!_dirty) return true;
    bool saved = false;
    if (!_usable) {
        spdlog::error("prefs: save failed: {}", _dir.empty() ? std::string("the store was never opened")
                                                             : _dir.string() + ": the directory is unusable");
    } else {
        saved = WriteAtomically(Serialize());
    }
    // Both flags are settled before an event is raised, so a listener that asks for them sees the
    // result of this save.
    if (saved) _dirty = false;
    const bool wasFailing = _lastSaveFailed;
    _lastSaveFailed = !saved;
    // For the results fail, fail, success, fail, this is raised at the first and the fourth.
    if (!saved && !wasFailing) OnSaveFailing.Raise();
    if (saved) OnSaved.Raise();
    return saved;
}

// Runs the operations in order and stops at the first error, undoing what has to be undone. The
// lambdas share the locals below by reference, so the table is usable only inside this call.
bool PreferenceStore::WriteAtomically(const std::string& text) {
    const std::string file = FilePath().string();
    const std::string backup = BackupPath().string();
    const std::string tmp = TempPath().string();
    const std::string dir = _dir.string();
    // Written in two parts so that the hook can stop between them; 7 bytes go out as 3 and then 4.
    const size_t half = text.size() / 2;
    // Holds -1 whenever no descriptor is open; the failure and crash branches rely on that to
    // decide whether to close.
    int fd = -1;
    bool movedToBackup = false;  // prefs.json is now prefs.json.bak and must come back on failure
    bool committed = false;      // prefs.json is the new file: nothing to undo any more

    // Each operation returns 0 or an errno. The fault hook runs between operations, told the
    // state that the previous ones reached.
    struct Operation {
        const char* what;
        const std::string* path;
        std::function<int()> run;
    };
    const Operation operations[] = {
        {"cannot create", &tmp,
         [&] {
             fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
             return fd < 0 ? errno : 0;
         }},
        {"cannot write", &tmp, [&] { return WriteAll(fd, text.data(), half); }},
        {"cannot write", &tmp, [&] { return WriteAll(fd, text.data() + half, text.size() - half); }},
        // The data and the size, which is all a new file needs before the rename: its times
        // can wait for the next journal commit.
        {"cannot fsync", &tmp, [&] { return ::fdatasync(fd) == 0 ? 0 : errno; }},
        {"cannot close", &tmp,
         [&] {
             // Never retry close: on Linux the descriptor is gone even when close reports an error.
             const int result = ::close(fd);
             const int err = result == 0 ? 0 : errno;
             // Keeps the failure branch from closing the same number a second time.
             fd = -1;
             return err;
         }},
        {"cannot keep the backup", &backup,
         [&] {
             // A second name for the current file, so prefs.json itself is never missing: the
             // rename below then replaces it in one step.
             if (::unlink(backup.c_str()) != 0 && errno != ENOENT) return errno;
             if (::link(file.c_str(), backup.c_str()) == 0) return 0;
             if (errno == ENOENT) return 0;  // no prefs.json yet: nothing to keep
             if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return errno;
             // A file system without hard links (a browser's in-memory one says EMLINK): move the
             // file instead, which leaves a moment with no prefs.json (loading then takes the backup).
             if (::rename(file.c_str(), backup.c_str()) == 0) {
                 movedToBackup = true;
                 return 0;
             }
             return errno == ENOENT ? 0 : errno;
         }},
        {"cannot replace", &file,
         [&] {
             if (::rename(tmp.c_str(), file.c_str()) != 0) return errno;
             // From here on the temporary name is gone, and moving the backup back would overwrite
             // the new data, so the failure branch must not undo anything.
             committed = true;
             return 0;
         }},
        {"cannot fsync the directory", &dir,
         [&] {
             const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
             if (dirFd < 0) return errno;
             // The error is taken before close(), which could change errno.
             int err = ::fsync(dirFd) == 0 ? 0 : errno;
             if (err == EINVAL) err = 0;  // a file system that cannot sync directories
             ::close(dirFd);
             return err;
         }},
    };
    // Entry i - 1 is the state reached just before operation i: TempClosed, entry 4, comes before
    // operation 5, which keeps the backup. The assertion below stops the build if a step is added
    // to only one of the tables.
    constexpr SaveStep kReachedBefore[] = {SaveStep::TempOpened, SaveStep::TempPartlyWritten, SaveStep::TempWritten,
                                           SaveStep::TempSynced, SaveStep::TempClosed,        SaveStep::BackupKept,
                                           SaveStep::Replaced};
    static_assert(std::size(kReachedBefore) + 1 == std::size(operations));

    for (size_t i = 0; i < std::size(operations); ++i) {
        int err = 0;
        // The hook is not asked before the first operation, as no state has been reached yet.
        if (i > 0 && _faultHook) {
            switch (_faultHook(kReachedBefore[i - 1])) {
                case FaultAction::Continue: break;
                // The operation is not run; the error takes the same path as a real one, so the
                // message names the step that was held back.
                case FaultAction::Fail: err = EIO; break;
                case FaultAction::Crash:
                    if (fd >= 0) ::close(fd);  // a dying process closes its files, nothing more
                    spdlog::warn("prefs: save stopped by a simulated crash");
                    return false;
            }
        }
        if (err == 0) err = operations[i].run();
        if (err != 0) {
            const Operation& op = operations[i];
            if (fd >= 0) ::close(fd);
            if (!committed) {
                ::unlink(tmp.c_str());
                // Needed only where the file was moved. With a hard link, prefs.json never lost
                // its name.
                if (movedToBackup) ::rename(backup.c_str(), file.c_str());
            }
            spdlog::error(
                "prefs: save failed: {} {}: {}{}", op.what, *op.path, ErrorText(err),
                committed ? " (the new file is in place but may not be durable)" : "; the previous file is kept");
            return false;
        }
    }
    return true;
}

namespace {
// Returns the pointer by reference so that SetMain can assign through it and Main reads the same
// variable.
PreferenceStore*& MainSlot() {
    static PreferenceStore* store = nullptr;
    return store;
}
}  // namespace

PreferenceStore& PreferenceStore::Main() {
    // Never opened and not in write-through mode, so its setters do not try to save. Values put in
    // it are not carried over to a store installed later.
    static PreferenceStore fallback;
    PreferenceStore* store = MainSlot();
    return store ? *store : fallback;
}

// Takes no ownership: the store must outlive its use through Main(), or be replaced first. Null
// brings the fallback back.
void PreferenceStore::SetMain(PreferenceStore* store) { MainSlot() = store; }

}  // namespace engine
