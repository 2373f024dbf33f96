// IReadyCheck: a toolkit manager that can tell whether its real back-end is in place.
#pragma once

namespace game {

class IReadyCheck {
public:
    virtual ~IReadyCheck() = default;
    virtual bool IsReady() const = 0;
};

}  // namespace game
