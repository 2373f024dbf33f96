// EventJournal: appends one JSON object per line to a file (DATA_DIR/analytics/<name>.jsonl), the
// local record of what an SDK back-end reported. With no file (no data directory) it keeps nothing.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class EventJournal {
public:
    EventJournal() = default;
    explicit EventJournal(std::filesystem::path file) : _file(std::move(file)) {}

    // Adds "ts" (UTC, ISO 8601 with milliseconds) when the event has none. False when the line
    // could not be written (logged once per journal).
    bool Append(nlohmann::json event);
    const std::filesystem::path& File() const { return _file; }

    static std::string UtcTimestamp();

private:
    std::filesystem::path _file;
    bool _warned = false;
};

}  // namespace engine
