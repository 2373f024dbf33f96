// CrashHandler in the browser build: a page has no signals. A fault in the game traps the
// WebAssembly module, which the browser raises as an exception; the page's frame driver tells
// the player (WebBackend, pre.js) and the console has the stack.
#include "platform/runtime/CrashHandler.h"

namespace engine {

void CrashHandler::Install(const std::optional<std::filesystem::path>&) {}

}  // namespace engine
