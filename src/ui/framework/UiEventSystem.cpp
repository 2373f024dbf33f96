// UiEventSystem: the blocker list behind the UI touch switch (see UiEventSystem.h).
#include "ui/framework/UiEventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/ui/UiInput.h"

namespace game::ui {

namespace {

// Keeps one shared list of blockers and switches UI input on exactly when that list is empty.
// SetActive and Release edit the list and then call Apply, which derives the switch from the list.
std::vector<const void*>& Handlers() {
    static std::vector<const void*> handlers;
    return handlers;
}

void Apply() { engine::UiInput::SetEnabled(Handlers().empty()); }

}  // namespace

void UiEventSystem::Initialize() {
    Handlers().clear();
    Apply();
}

void UiEventSystem::SetActive(bool active, const void* handler) {
    std::vector<const void*>& handlers = Handlers();
    if (!active) {
        handlers.push_back(handler);
    } else if (auto it = std::find(handlers.begin(), handlers.end(), handler); it != handlers.end()) {
        // Removes a single entry: a view listed twice still blocks until its second release.
        handlers.erase(it);
    }
    Apply();
}

void UiEventSystem::Release(const void* handler) {
    std::vector<const void*>& handlers = Handlers();
    const size_t before = handlers.size();
    std::erase(handlers, handler);
    // Releasing a view that blocks nothing leaves the input switch untouched.
    if (handlers.size() != before) Apply();
}

bool UiEventSystem::IsBlocked() { return !Handlers().empty(); }

size_t UiEventSystem::BlockerCount() { return Handlers().size(); }

}  // namespace game::ui
