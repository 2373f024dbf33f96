/*
 * Maps enum values to names through one table per enum, indexed by the value's number. Table order
 * must therefore follow the numbers in the header, because event names are built from these
 * strings.
 */
#include "toolkit/events/ToolkitEnums.h"

namespace game {

namespace {

template <class E, size_t N>
std::string EnumValueNameOr(E value, const char* const (&names)[N]) {
    const auto n = static_cast<long long>(value);
    // The sign is tested before the cast to size_t, so -1 comes out as "-1" and never indexes the
    // table.
    if (n >= 0 && static_cast<size_t>(n) < N && names[n] != nullptr) return names[n];
    return std::to_string(n);
}

}  // namespace

std::string ValueName(AdTypes value) {
    // No ad type has the number 3; the null entry holds its place so that AppOpen, 4, finds its
    // name. A 3 is written as "3".
    static constexpr const char* names[] = {"Banner", "Interstitial", "Rewarded", nullptr, "AppOpen"};
    return EnumValueNameOr(value, names);
}

std::string ValueName(AdActionsEnum value) {
    static constexpr const char* names[] = {"Undefined",          "Clicked", "Shown",     "Failed",
                                            "RewardRecieved",     "Request", "Loaded",    "Hidden",
                                            "AvailabilityStatus", "Watched", "Cancelled", "Updated"};
    return EnumValueNameOr(value, names);
}

std::string ValueName(GameLoopEnum value) {
    static constexpr const char* names[] = {
        "Start", "Win", "Fail", "Init", "Leaved", "RemoteConfigUpdated", "RemoteConfigInited", "PushNotification"};
    return EnumValueNameOr(value, names);
}

std::string ValueName(PushActionsEnum value) {
    static constexpr const char* names[] = {"PushOpened", "PushReceived", "PushRegisteredSuccess",
                                            "PushRegisteredError"};
    return EnumValueNameOr(value, names);
}

std::string ValueName(RateUsEnum value) {
    static constexpr const char* names[] = {"RequestNativeShow"};
    return EnumValueNameOr(value, names);
}

}  // namespace game
