// NetworkReachability: whether the SDK back-ends may expect the network to answer. Unreachable
// when the game runs with --offline (Application::internetReachable false), when a QA script
// switched the network off, when the operating system has no route out, or when the configured
// endpoints stopped answering (until one answers again). Main thread only.
#pragma once

#include <optional>

namespace engine {

class NetworkReachability {
public:
    static bool IsReachable();

    // A QA script's or a test's network switch; nullopt leaves the decision to the checks above.
    static void SetScripted(std::optional<bool> reachable);
    static bool ScriptedOffline();
    // Whether a configured endpoint answered the last request made to it (any HTTP status counts
    // as an answer).
    static void ReportEndpointAnswered(bool answered);
    // Back to "no script, endpoints answered".
    static void ResetForTests();

    // The operating system's view: a default route in /proc/net/route or /proc/net/ipv6_route.
    // True when neither file can be read (no way to tell, so do not block).
    static bool OsHasRoute();
};

}  // namespace engine
