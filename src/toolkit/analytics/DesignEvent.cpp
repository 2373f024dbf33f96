#include "toolkit/analytics/DesignEvent.h"

namespace game {

std::string DesignEvent::ABTestingGroup = "none";

}  // namespace game
