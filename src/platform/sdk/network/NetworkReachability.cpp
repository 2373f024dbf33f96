/*
 * Combines several signals into one reachability answer, held in file-level state without locking.
 * IsReachable asks them in order of precedence: the application's own switch, the scripted value,
 * the last endpoint report, and finally the routing table.
 */
#include "platform/sdk/network/NetworkReachability.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/runtime/Application.h"

namespace engine {

namespace {

// Empty means no script has decided; a set value overrides the endpoint and route checks.
std::optional<bool> g_scripted;
// Starts optimistic, and once false it stays so until a request is answered. Senders must
// therefore not wait for IsReachable before retrying.
bool g_endpointsAnswer = true;

bool HasDefaultRouteV4(std::istream& in) {
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination;
        // An all-zero destination is the default route; loopback does not lead out. "eth0
        // 00000000" matches.
        if (fields >> iface >> destination && iface != "lo" && destination == "00000000") return true;
    }
    return false;
}

bool HasDefaultRouteV6(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string destination, prefix;
        if (!(fields >> destination >> prefix)) continue;
        std::string word, iface;
        while (fields >> word) iface = word;  // the interface is the last column
        // For IPv6 the prefix length must be zero too, since an all-zero destination with a longer
        // prefix is not a default route.
        if (iface != "lo" && prefix == "00" && destination == std::string(32, '0')) return true;
    }
    return false;
}

}  // namespace

bool NetworkReachability::OsHasRoute() {
    std::ifstream v4("/proc/net/route");
    std::ifstream v6("/proc/net/ipv6_route");
    if (!v4 && !v6) return true;
    return (v4 && HasDefaultRouteV4(v4)) || (v6 && HasDefaultRouteV6(v6));
}

bool NetworkReachability::IsReachable() {
    if (!Application::internetReachable()) return false;
    if (g_scripted) return *g_scripted;
    if (!g_endpointsAnswer) return false;
    // The routing table is read at most once a second: callers poll every frame.
    using Clock = std::chrono::steady_clock;
    static Clock::time_point checkedAt{};
    static bool route = true;
    const Clock::time_point now = Clock::now();
    // A default time point marks "not checked yet", so the first call reads the table whatever the
    // clock says.
    if (checkedAt == Clock::time_point{} || now - checkedAt >= std::chrono::seconds(1)) {
        route = OsHasRoute();
        checkedAt = now;
    }
    return route;
}

void NetworkReachability::SetScripted(std::optional<bool> reachable) { g_scripted = reachable; }

bool NetworkReachability::ScriptedOffline() { return g_scripted.has_value() && !*g_scripted; }

void NetworkReachability::ReportEndpointAnswered(bool answered) { g_endpointsAnswer = answered; }

// The cached route is not cleared, so it can still be up to a second old after a reset.
void NetworkReachability::ResetForTests() {
    g_scripted.reset();
    g_endpointsAnswer = true;
}

}  // namespace engine
