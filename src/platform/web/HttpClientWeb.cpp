// HttpClient in the browser build: offline. The page has no libcurl, and a request from the page
// would be the browser's (its own origin rules, no peer verification of ours), so the SDK
// back-ends see every request fail as an unreachable network and keep their queues as they do
// offline on the desktop.
#include <future>

#include "platform/sdk/network/HttpClient.h"

namespace engine {

HttpResponse HttpClient::Perform(const HttpRequest&) {
    HttpResponse response;
    response.error = "offline: the browser build sends no requests";
    return response;
}

std::future<HttpResponse> HttpClient::PerformAsync(HttpRequest request) {
    std::promise<HttpResponse> answered;
    answered.set_value(Perform(request));
    return answered.get_future();
}

}  // namespace engine
