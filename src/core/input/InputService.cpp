#include "core/input/InputService.h"

#include "platform/object/World.h"

namespace game {

void InputHandler::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

}  // namespace game
