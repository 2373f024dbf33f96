/*
 * Steps one frame's input: reset first, then the scripted pointer, then the driver, and last the
 * hand-over to the UI.
 */
#include "platform/window/HeadlessBackend.h"

#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/ui/Screen.h"
#include "platform/window/PointerBridge.h"

namespace engine {

void HeadlessBackend::PollEvents() {
    Input::BeginFrame();
    Keyboard::BeginFrame();
    if (_pointer) _pointer->Step();
    if (_driver) _driver();
    PublishPointerToUi(Screen::height());
}

}  // namespace engine
