// DesktopHaptics: the log line standing in for a vibration.
#include "platform/haptics/DesktopHaptics.h"

#include <spdlog/spdlog.h>

namespace engine {

void DesktopHaptics::Pulse(HapticKind kind) { spdlog::debug("haptics: {}", HapticKindName(kind)); }

}  // namespace engine
