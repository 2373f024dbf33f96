/*
 * Serves string values from three maps: overrides, this run's answer and the cached answer of an
 * earlier run. Configure must come before Start, which loads the local sources and schedules the
 * first fetch; Tick then starts requests, polls them and sets the time of the next one. A good
 * answer replaces the fetched map and is stored as raw text for a later run, while a failed fetch
 * leaves all three maps as they were.
 */
#include "platform/sdk/remoteconfig/RemoteConfigBackend.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Application.h"
#include "platform/sdk/network/NetworkReachability.h"

namespace engine {

RemoteConfigBackend::~RemoteConfigBackend() {
    if (_fetch) _fetch->wait();  // bounded by the request timeout
}

void RemoteConfigBackend::Configure(Settings settings) { _settings = std::move(settings); }

PreferenceStore& RemoteConfigBackend::Prefs() const {
    return _settings.prefs ? *_settings.prefs : PreferenceStore::Main();
}

// Only text that is not a JSON object fails as a whole. A member of an unsupported type, such as
// null or an array, is reported and skipped, and the remaining members are still returned.
std::optional<RemoteConfigBackend::Values> RemoteConfigBackend::Parse(std::string_view text, const std::string& source,
                                                                      std::vector<std::string>& errors) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        errors.push_back(source + ": (root): expected a JSON object of remote values");
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            // Booleans become capitalised words, so code that compares the string must expect
            // "True", not "true".
            values[key] = value.get<bool>() ? "True" : "False";
        } else if (value.is_number_integer()) {
            values[key] = std::to_string(value.get<int64_t>());
        } else if (value.is_number()) {
            // dump keeps the short JSON form: 0.5 stays "0.5", where std::to_string would give
            // "0.500000".
            values[key] = value.dump();
        } else {
            errors.push_back(source + ": " + key + ": expected a string, a number or a boolean");
        }
    }
    return values;
}

void RemoteConfigBackend::Start(double now) {
    // A second call does nothing, so a changed override file is not read again.
    if (_started) return;
    _started = true;
    std::vector<std::string> errors;
    if (Prefs().HasKey(CacheKey)) {
        // A damaged cache only adds an error; the cached map stays empty and the start goes on.
        if (auto cached = Parse(Prefs().GetString(CacheKey), "the cached remote configuration", errors)) {
            _cached = std::move(*cached);
        }
    }
    if (!_settings.overrideFile.empty()) {
        std::ifstream in(_settings.overrideFile, std::ios::binary);
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            if (auto values = Parse(text.str(), _settings.overrideFile.string(), errors)) {
                _override = std::move(*values);
                spdlog::info("RemoteConfigBackend: {} override values from {}", _override.size(),
                             _settings.overrideFile.string());
            }
        }
    }
    for (const std::string& e : errors) spdlog::error("{}", e);
    // Makes the first fetch due at once; the request itself leaves from Tick.
    _nextFetch = now;
    // Without a URL no answer will ever come, so waiting for one would never end.
    if (_settings.url.empty()) _ready = true;
}

void RemoteConfigBackend::StartFetch() {
    HttpRequest request;
    request.url = _settings.url;
    request.timeoutMs = _settings.timeoutMs;
    // A larger answer ends as a transport error, so it is retried like any other failure.
    request.maxResponseBytes = 256 * 1024;
    request.headers.emplace_back("Accept", "application/json");
    _fetch = HttpClient::PerformAsync(std::move(request));
}

void RemoteConfigBackend::Tick(double now) {
    if (!_started || _settings.url.empty()) return;
    if (_fetch) {
        if (_fetch->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        const HttpResponse response = _fetch->get();
        _fetch.reset();
        // Any HTTP status counts here, even one whose body is unusable below.
        NetworkReachability::ReportEndpointAnswered(response.Answered());
        std::vector<std::string> errors;
        std::optional<Values> values;
        if (response.Ok()) values = Parse(response.body, _settings.url, errors);
        for (const std::string& e : errors) spdlog::warn("{}", e);
        // The map is replaced, not merged: a key missing from the new answer falls back to the
        // cached map, which is not updated during the run.
        if (values) {
            _fetched = std::move(*values);
            _ready = true;
            _retry = 0.0;
            // After a success the longest retry delay doubles as the refresh interval, 300 seconds
            // by default.
            _nextFetch = now + _settings.maxRetrySeconds;  // refreshed now and then while running
            // The raw body is stored and goes through Parse again at the next start, so skipped
            // members are reported again then.
            Prefs().SetString(CacheKey, response.body);
        } else {
            // With the defaults the waits are 5, 10, 20, 40, 80, 160 and then 300 seconds; a good
            // answer resets the series.
            _retry = _retry <= 0.0 ? _settings.firstRetrySeconds : std::min(_retry * 2.0, _settings.maxRetrySeconds);
            _nextFetch = now + _retry;
            spdlog::info("RemoteConfigBackend: no usable answer ({}); next try in {:.0f} s",
                         !response.error.empty() ? response.error
                         : response.Ok()         ? std::string("bad JSON")
                                                 : "HTTP " + std::to_string(response.status),
                         _retry);
        }
        return;
    }
    if (now < _nextFetch) return;
    // IsReachable is not used, because it stays false after an unanswered request and would block
    // the very retry that could clear it.
    if (!Application::internetReachable() || NetworkReachability::ScriptedOffline()) return;
    StartFetch();
}

std::optional<std::string> RemoteConfigBackend::GetValue(std::string_view key) const {
    // The order of this list is the precedence: a key present in all three maps returns the
    // override.
    for (const Values* source : {&_override, &_fetched, &_cached}) {
        if (auto it = source->find(key); it != source->end()) return it->second;
    }
    return std::nullopt;
}

}  // namespace engine
