/*
 * Copies the state of mouse button 0 and the position into a UiPointerState, flipping y on the
 * way.
 */
#include "platform/window/PointerBridge.h"

#include "platform/input/Input.h"
#include "platform/ui/UiInput.h"

namespace engine {

void PublishPointerToUi(int screenHeight) {
    UiPointerState pointer;
    const Vector3 p = Input::mousePosition();
    // With a height of 960, y = 960 at the top becomes 0.
    pointer.position = {p.x, static_cast<float>(screenHeight) - p.y};
    pointer.pressed = Input::GetMouseButtonDown(0);
    pointer.held = Input::GetMouseButton(0);
    pointer.released = Input::GetMouseButtonUp(0);
    pointer.hovering = !pointer.held;
    UiInput::SetPointer(pointer);
}

}  // namespace engine
