// DesktopHaptics: haptics where there is no motor. Implements: every pulse as a debug log line,
// so a desktop or headless run shows where the phone would buzz. The default haptics backend.
#pragma once

#include "platform/haptics/Haptics.h"

namespace engine {

class DesktopHaptics final : public IHapticsBackend {
public:
    void Pulse(HapticKind kind) override;
};

}  // namespace engine
