// PushNotificationManager: push notices; this build's push service is a dummy that never delivers.
#pragma once

#include "toolkit/startup/IReadyCheck.h"

namespace game {

class PushNotificationManager final : public IReadyCheck {
public:
    bool IsReady() const override { return _isReady; }
    void Init() { _isReady = true; }

private:
    bool _isReady = false;
};

}  // namespace game
