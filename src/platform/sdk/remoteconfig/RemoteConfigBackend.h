// RemoteConfigBackend: our remote-configuration service. Values are strings by key, from (highest
// first) the designer's override file DATA_DIR/remote-config.json, the answer fetched this run
// from the configured URL, and the last good answer of an earlier run kept in the preference
// store. The fetch runs on a worker thread with a timeout and is retried with back-off; answers
// are parsed strictly (a JSON object of strings, numbers and booleans) and a bad one changes
// nothing. Ready once a fetch succeeded, or at start when no URL is configured.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/network/HttpClient.h"

namespace engine {

class PreferenceStore;

class RemoteConfigBackend {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    struct Settings {
        std::string url;
        long timeoutMs = 5000;
        std::filesystem::path overrideFile;  // empty: none
        PreferenceStore* prefs = nullptr;    // where the last good answer is kept; null: the main store
        double firstRetrySeconds = 5.0;
        double maxRetrySeconds = 300.0;
    };

    static constexpr const char* CacheKey = "sdk_remote_config_cache";

    RemoteConfigBackend() = default;
    ~RemoteConfigBackend();

    void Configure(Settings settings);
    // Reads the cache and the override, then starts the first fetch (if a URL is set).
    void Start(double now);
    bool IsStarted() const { return _started; }
    void Tick(double now);

    bool IsReady() const { return _ready; }
    std::optional<std::string> GetValue(std::string_view key) const;
    // Replaces the override values at run time (the developer panel, tests); they win over
    // fetched and cached ones.
    void SetOverride(Values values) { _override = std::move(values); }

    // Strict reading of an answer or override file; problems go to `errors` as
    // "source: key: what was expected". nullopt when the text is not a JSON object at all.
    static std::optional<Values> Parse(std::string_view text, const std::string& source,
                                       std::vector<std::string>& errors);

private:
    void StartFetch();
    PreferenceStore& Prefs() const;

    Settings _settings;
    Values _override, _fetched, _cached;
    std::optional<std::future<HttpResponse>> _fetch;
    double _nextFetch = 0.0;
    double _retry = 0.0;
    bool _started = false;
    bool _ready = false;
};

}  // namespace engine
