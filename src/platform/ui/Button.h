// Button: raises onClick when a press is released over it without having dragged past the dead
// zone, while it is interactable. Tints its target graphic by state (see Selectable).
#pragma once

#include "platform/runtime/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

    // As if tapped (tests, autoplay); does nothing while not interactable.
    void Click() {
        if (IsInteractable()) OnClicked();
    }

protected:
    void OnClicked() override { onClick.Raise(); }
};

}  // namespace engine
