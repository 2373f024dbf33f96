// DesignEvent: an analytics event with a name and its parameters; every event carries the
// player's A/B group, which remote configuration sets.
#pragma once

#include <string>

namespace game {

class DesignEvent {
public:
    virtual ~DesignEvent() = default;
    // The remote "ab_testing" value once remote configuration has answered; "none" until then.
    static std::string ABTestingGroup;
};

}  // namespace game
