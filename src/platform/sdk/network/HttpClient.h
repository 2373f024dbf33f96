// HttpClient: one HTTP(S) request at a time over libcurl, for the SDK back-ends. Perform blocks
// the calling thread (bounded by the request's timeout), so the main thread uses PerformAsync and
// polls the future. Peers are always verified; only http and https URLs are followed, no redirects.
#pragma once

#include <future>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    long timeoutMs = 5000;  // whole transfer, connection included
    size_t maxResponseBytes = 1 << 20;
};

struct HttpResponse {
    long status = 0;  // 0 when no answer came
    std::string body;
    std::string error;  // transport failure (no route, refused, timeout, TLS, too large)
    bool Answered() const { return error.empty() && status != 0; }
    bool Ok() const { return Answered() && status >= 200 && status < 300; }
};

class HttpClient {
public:
    static HttpResponse Perform(const HttpRequest& request);
    // Runs Perform on a worker thread.
    static std::future<HttpResponse> PerformAsync(HttpRequest request);
};

}  // namespace engine
