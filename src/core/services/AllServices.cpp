#include "core/services/AllServices.h"

namespace game {

AllServices& AllServices::Container() {
    static AllServices container;
    return container;
}

void AllServices::Clear() {
    // Newest first, so a service registered later (which may use earlier ones) goes first.
    auto resetters = std::move(_resetters);
    _resetters.clear();
    for (auto it = resetters.rbegin(); it != resetters.rend(); ++it) (*it)();
}

}  // namespace game
