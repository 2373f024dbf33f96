/*
 * Performs one HTTP request per call on a fresh curl handle and reports transport failures as text
 * in the response instead of throwing. Perform sets the options, Write gathers the answer up to
 * the size limit, and PerformAsync runs the same path on another thread.
 */
#include "platform/sdk/network/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {

namespace {

// Passed to Write through curl's user pointer; overflow lets Perform tell an oversized answer from
// other write errors.
struct Sink {
    std::string* body;
    size_t limit;
    bool overflow = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // Checked before appending, so the body never exceeds the limit, even for a moment.
    if (sink->body->size() + n > sink->limit) {
        sink->overflow = true;
        return 0;  // makes curl stop with a write error
    }
    sink->body->append(data, n);
    return n;
}

// Requests may start on several threads at once, and call_once makes the later ones wait until
// curl's global setup is done.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpResponse HttpClient::Perform(const HttpRequest& request) {
    GlobalInit();
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "the HTTP client could not start";
        return response;
    }
    CURL* c = curl.get();
    Sink sink{&response.body, request.maxResponseBytes};
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    // curl does not copy the header list, so it has to live until the transfer ends.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);

    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for timeouts, which do not mix with worker threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    if (headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    if (request.method == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // curl keeps only this pointer; the request outlives the transfer, and the explicit size
        // allows zero bytes in the body.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        response.error = sink.overflow ? "the answer is larger than allowed" : curl_easy_strerror(code);
        // A partial body is discarded and status stays 0, so Answered() is false.
        response.body.clear();
        return response;
    }
    // HTTP errors also end up here: a 404 is an answer with a status and no error text.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

std::future<HttpResponse> HttpClient::PerformAsync(HttpRequest request) {
    // The closure owns the request, so the caller's copy may go away. A future from std::async
    // waits for its task when destroyed.
    return std::async(std::launch::async, [request = std::move(request)] { return Perform(request); });
}

}  // namespace engine
