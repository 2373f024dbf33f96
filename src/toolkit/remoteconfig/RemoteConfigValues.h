// RemoteConfigValues: every remote key the toolkit reads, each with its built-in default. A read
// asks the remote-configuration manager at that moment (the default when there is none yet);
// values outside their range (a negative cooldown or threshold) give the default with a warning.
#pragma once

#include <string>

namespace game {

class RemoteConfigManager;

class RemoteConfigValues {
public:
    static int inters_cd();
    static int inters_cd_rv();
    static int inters_level();
    static int inters_seconds();
    static int app_open_launch();
    static int app_open_delay();
    static int app_open_cd();
    static std::string ab_testing();
    static bool IsDebug();
    static bool inters_uselvls();
    static bool appOpen_cold_enabled();
    static bool appOpen_soft_enabled();

    // Reads all twelve values once, composing one line each for the toolkit logger.
    static void Init();

    static void SetManager(RemoteConfigManager* manager);
    static RemoteConfigManager* Manager();

private:
    static int ReadCount(const char* key, int defaultValue);
    static bool ReadBool(const char* key, bool defaultValue);
};

}  // namespace game
