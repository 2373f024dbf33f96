/*
 * Stamps events with a UTC time and appends them to the journal file, opening and closing that
 * file on every call, so no handle is held between events.
 */
#include "platform/sdk/events/EventJournal.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace engine {

std::string EventJournal::UtcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Only the part below a second is kept: 1234567 ms since the epoch gives 567.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

bool EventJournal::Append(nlohmann::json event) {
    if (_file.empty()) return false;
    // A timestamp set by the caller wins over the time of writing.
    if (!event.contains("ts")) event["ts"] = UtcTimestamp();
    std::error_code ec;
    // The error code is ignored because a missing directory shows up in the stream check below.
    std::filesystem::create_directories(_file.parent_path(), ec);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << event.dump() << '\n';
    out.flush();
    if (!out) {
        // _warned stays set, so a full disk does not log once per event.
        if (!_warned) spdlog::warn("EventJournal: cannot write '{}'; events are not kept", _file.string());
        _warned = true;
        return false;
    }
    return true;
}

}  // namespace engine
