// WebHaptics: pulses as the browser's vibration (navigator.vibrate), on the phones whose browser
// has one; elsewhere the browser ignores them. A tick is 10 ms, a bump 25 ms.
#pragma once

#include "platform/haptics/Haptics.h"

namespace engine {

class WebHaptics final : public IHapticsBackend {
public:
    static constexpr int SelectionMs = 10;
    static constexpr int MediumImpactMs = 25;

    void Pulse(HapticKind kind) override;
};

}  // namespace engine
