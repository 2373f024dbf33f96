/*
 * Forwards the question to the platform's reachability check and keeps no state.
 */
#include "toolkit/startup/ApplicationStatus.h"

#include "platform/sdk/network/NetworkReachability.h"

namespace game {

bool ApplicationStatus::IsInternetReachable() { return engine::NetworkReachability::IsReachable(); }

}  // namespace game
