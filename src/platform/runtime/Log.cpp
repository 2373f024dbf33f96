// Log and LogCapture: builds spdlog's default logger from a stderr sink, an optional rotating file
// sink and a fan-out sink that carries lines to the live captures. The fan-out sink outlives each
// logger, so captures survive a later Log::Init.
#include "platform/runtime/Log.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <system_error>
#include <utility>

namespace engine {

// base_sink holds mutex_ around sink_it_, and the same mutex guards _lines here. Snapshot and
// Clear are called from outside the logging path, so they take it themselves.
class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    Sink()
        : spdlog::sinks::base_sink<std::mutex>(std::make_unique<spdlog::pattern_formatter>(
              Log::Pattern, spdlog::pattern_time_type::local, std::string())) {}

    // Returns a copy made under the lock, so the caller can walk it while other threads keep
    // logging.
    std::vector<LogCapture::Line> Snapshot() {
        std::lock_guard<std::mutex> lock(mutex_);
        return _lines;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        _lines.clear();
    }

protected:
    // Runs with mutex_ already held by base_sink; locking it again here would deadlock.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t formatted;
        formatter_->format(msg, formatted);
        std::string text(formatted.data(), formatted.size());
        // Someone may have set a pattern on the whole logger, which brings a line break with it.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        // The payload is only a view of the caller's buffer, so it is copied into a string that
        // outlives the call.
        _lines.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size()), std::move(text)});
    }
    void flush_() override {}

private:
    std::vector<LogCapture::Line> _lines;
};

namespace {

// Log::Pattern with %^ and %$ added, which mark the part to colour.
constexpr const char* ColourPattern = "[%H:%M:%S.%e] [%^%l%$] %v";

// State shared by Log and all captures; mutex guards the fields. The logger is replaced by each
// Install, while the captures sink stays the same object and is handed to every new logger.
struct LogState {
    std::mutex mutex;
    spdlog::level::level_enum level = spdlog::level::info;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> captures = std::make_shared<spdlog::sinks::dist_sink_mt>();
    // Captures that currently hold a sink. Moving a capture leaves it unchanged.
    int captureCount = 0;
    std::shared_ptr<spdlog::logger> logger;
    std::optional<std::filesystem::path> filePath;
};

// Never destroyed: captures or late log lines may reach it during static destruction.
LogState& LogShared() {
    // Initialising a function-local static is thread-safe, so concurrent first calls still share
    // one state.
    static LogState& state = *new LogState;
    return state;
}

// The logger's own level is tested before any sink sees a line, so it must drop to trace while a
// capture lives. With level warn and one capture, a debug line passes the logger, is refused by
// the stderr and file sinks, and reaches the capture.
spdlog::level::level_enum LoggerLevel(const LogState& s) { return s.captureCount > 0 ? spdlog::level::trace : s.level; }

// Caller holds s.mutex.
void Install(LogState& s, std::shared_ptr<spdlog::sinks::sink> fileSink) {
    std::vector<spdlog::sink_ptr> sinks;
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>(spdlog::color_mode::automatic);
    console->set_pattern(ColourPattern);
    console->set_level(s.level);
    sinks.push_back(std::move(console));
    if (fileSink) {
        fileSink->set_pattern(Log::Pattern);
        fileSink->set_level(s.level);
        sinks.push_back(std::move(fileSink));
    }
    s.captures->set_level(spdlog::level::trace);
    sinks.push_back(s.captures);

    auto logger = std::make_shared<spdlog::logger>(std::string(), sinks.begin(), sinks.end());
    logger->set_level(LoggerLevel(s));
    logger->flush_on(spdlog::level::info);
    // Kept so that later calls can tell by pointer whether the default logger is still this one.
    s.logger = logger;
    spdlog::set_default_logger(std::move(logger));
}

// Caller holds s.mutex. Captures hang off our logger, so it must be the one in use.
void EnsureInstalled(LogState& s) {
    // If other code replaced the default logger, captures would receive nothing, so ours is
    // installed again, on stderr only. The path is cleared because the new logger has no file; the
    // configured level is kept.
    if (!s.logger || spdlog::default_logger_raw() != s.logger.get()) {
        s.filePath.reset();
        Install(s, nullptr);
    }
}

}  // namespace

void Log::Init(std::optional<std::filesystem::path> dataDir, spdlog::level::level_enum level) {
    LogState& s = LogShared();
    std::string problem;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.level = level;
        s.filePath.reset();
        std::shared_ptr<spdlog::sinks::sink> fileSink;
        if (dataDir) {
            std::error_code ec;
            std::filesystem::create_directories(*dataDir, ec);
            // An error counts only if there is no directory at the path afterwards.
            if (ec && !std::filesystem::is_directory(*dataDir)) {
                problem = "cannot create directory " + dataDir->string() + ": " + ec.message();
            } else {
                std::filesystem::path file = *dataDir / "log.txt";
                // The sink's constructor throws when the file cannot be opened. fileSink then
                // stays null and filePath empty, and Install goes on with stderr alone.
                try {
                    fileSink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                        file.string(), MaxFileBytes, KeptOldFiles, /*rotate_on_open=*/true);
                    s.filePath = file;
                } catch (const std::exception& e) {
                    problem = e.what();
                }
            }
        }
        Install(s, std::move(fileSink));
    }
    // Logged after the lock is released: a capture attached meanwhile must not deadlock.
    if (!problem.empty()) spdlog::warn("Log file not written, logging to stderr only: {}", problem);
}

std::optional<spdlog::level::level_enum> Log::ParseLevel(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, spdlog::level::level_enum>, 5> Names{{
        {"trace", spdlog::level::trace},
        {"debug", spdlog::level::debug},
        {"info", spdlog::level::info},
        {"warn", spdlog::level::warn},
        {"error", spdlog::level::err},
    }};
    for (const auto& [known, level] : Names) {
        // The table is lower case, so only the input is folded. Passing both ends makes lengths
        // count: "WARN" matches, "warning" does not. The cast is needed because tolower is
        // undefined for negative char values.
        const bool same = std::equal(name.begin(), name.end(), known.begin(), known.end(),
                                     [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
        if (same) return level;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Log::FilePath() {
    LogState& s = LogShared();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.filePath;
}

spdlog::level::level_enum Log::Level() {
    LogState& s = LogShared();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.level;
}

void Log::Flush() {
    // Holding the shared_ptr keeps the logger alive through the flush even if another thread
    // installs a new one.
    if (auto logger = spdlog::default_logger()) logger->flush();
}

LogCapture Log::CaptureForTests() { return LogCapture(); }

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) {
    LogState& s = LogShared();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Must come first: it guarantees that s.logger is set and is the default logger before the
    // sink is attached and the level lowered.
    EnsureInstalled(s);
    s.captures->add_sink(_sink);
    ++s.captureCount;
    s.logger->set_level(LoggerLevel(s));
}

LogCapture::~LogCapture() { Detach(); }

// The moved-from capture is left with a null _sink, so its destructor detaches nothing and the
// sink stays attached and counted once.
LogCapture::LogCapture(LogCapture&& other) noexcept : _sink(std::move(other._sink)) {}

LogCapture& LogCapture::operator=(LogCapture&& other) noexcept {
    if (this != &other) {
        // The sink held so far must leave the fan-out and the count before it is overwritten, or
        // the logger would stay at trace.
        Detach();
        _sink = std::move(other._sink);
    }
    return *this;
}

// Undoes the constructor under the same lock. The configured level returns only when the last
// capture goes: with two alive, the first Detach leaves the count at 1 and the logger at trace. A
// second call finds _sink null and does nothing.
void LogCapture::Detach() {
    if (!_sink) return;
    LogState& s = LogShared();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.captures->remove_sink(_sink);
    --s.captureCount;
    // Only touch the logger if it is still ours; someone may have installed another since.
    if (s.logger && spdlog::default_logger_raw() == s.logger.get()) s.logger->set_level(LoggerLevel(s));
    _sink.reset();
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    if (!_sink) return {};
    return _sink->Snapshot();
}

std::size_t LogCapture::Count(spdlog::level::level_enum level, std::string_view fragment) const {
    std::size_t n = 0;
    // Works on one snapshot, so lines logged during the loop are not counted. The search covers
    // the bare message, not the time and level prefix, and an empty fragment matches every line of
    // that level.
    for (const Line& line : Lines()) {
        if (line.level == level && line.message.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

void LogCapture::Clear() {
    if (_sink) _sink->Clear();
}

}  // namespace engine
