// Log: sets up spdlog's default logger once at start-up (stderr, plus DATA_DIR/log.txt), and
// LogCapture, which records every line logged while it is alive so tests can assert on them.
// Game and engine code log with spdlog::info(...), spdlog::warn(...) etc. directly.
//
// Line format: "[12:01:02.345] [error] message" (local time; spdlog's level names, so warnings
// read "[warning]"). On stderr the level is coloured when stderr is a terminal.
//
// The log file rotates: at each Init the previous run's log.txt becomes log.1.txt (and that one
// log.2.txt), and during a run log.txt rotates the same way when it passes 5 MiB, so the directory
// never holds more than three small files and a bug report can include the run before a crash.
// Lines are flushed to the file from info level up; Flush() forces the rest out (call it on quit).
// A log file that cannot be opened is a warning on stderr, never a failure.
#pragma once

#include <spdlog/spdlog.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LogCapture;

class Log {
public:
    static constexpr std::size_t MaxFileBytes = 5 * 1024 * 1024;
    static constexpr std::size_t KeptOldFiles = 2;
    static constexpr const char* Pattern = "[%H:%M:%S.%e] [%l] %v";

    // Replaces spdlog's default logger. With a data dir, the directory is created if missing and
    // DATA_DIR/log.txt is written as described above. Lines below `level` are dropped (except by
    // live captures, which see everything). Safe to call again, e.g. once the data dir is known;
    // live captures stay attached.
    static void Init(std::optional<std::filesystem::path> dataDir, spdlog::level::level_enum level);

    // "trace", "debug", "info", "warn", "error" (any letter case) -> that level; anything else ->
    // nullopt, and reporting it is the caller's job.
    static std::optional<spdlog::level::level_enum> ParseLevel(std::string_view name);

    // The file currently written, if the last Init opened one.
    static std::optional<std::filesystem::path> FilePath();

    // The level given to the last Init (info before any Init).
    static spdlog::level::level_enum Level();

    static void Flush();

    // Same as constructing a LogCapture.
    static LogCapture CaptureForTests();
};

// Records every line logged through spdlog's default logger while alive, whatever the configured
// level. Captures may nest; each sees the lines logged during its own lifetime. Lines are recorded
// from any thread. If Log::Init has not run, the first capture installs Log's logger (stderr only).
class LogCapture {
public:
    struct Line {
        spdlog::level::level_enum level;
        std::string message;  // the text as given to spdlog
        std::string text;     // the full formatted line (Log::Pattern), without the line break
    };

    LogCapture();
    ~LogCapture();
    LogCapture(LogCapture&& other) noexcept;
    LogCapture& operator=(LogCapture&& other) noexcept;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    // Lines at exactly `level` whose message contains `fragment`.
    std::size_t Count(spdlog::level::level_enum level, std::string_view fragment = {}) const;
    bool Contains(spdlog::level::level_enum level, std::string_view fragment) const {
        return Count(level, fragment) > 0;
    }
    void Clear();

    class Sink;

private:
    void Detach();
    std::shared_ptr<Sink> _sink;
};

}  // namespace engine
