// Reachability: --offline wins over everything, a QA script's switch over the real checks, and
// endpoints that stop answering count as no network until one answers again.
#include <gtest/gtest.h>

#include "platform/runtime/Application.h"
#include "platform/sdk/network/NetworkReachability.h"

namespace engine {
namespace {

TEST(NetworkReachabilityTest, OfflineThenScriptThenEndpoints) {
    Application::ResetForTests();
    NetworkReachability::ResetForTests();
    NetworkReachability::SetScripted(true);
    EXPECT_TRUE(NetworkReachability::IsReachable());
    Application::SetInternetReachable(false);  // --offline
    EXPECT_FALSE(NetworkReachability::IsReachable());
    Application::SetInternetReachable(true);
    NetworkReachability::SetScripted(false);
    EXPECT_FALSE(NetworkReachability::IsReachable());
    EXPECT_TRUE(NetworkReachability::ScriptedOffline());

    NetworkReachability::SetScripted(std::nullopt);
    NetworkReachability::ReportEndpointAnswered(false);
    EXPECT_FALSE(NetworkReachability::IsReachable());
    NetworkReachability::ReportEndpointAnswered(true);
    EXPECT_EQ(NetworkReachability::IsReachable(), NetworkReachability::OsHasRoute());
    NetworkReachability::ResetForTests();
    Application::ResetForTests();
}

}  // namespace
}  // namespace engine
