/*
 * Turns a Selection into the short vibration and other kinds into the medium one.
 */
#include "platform/web/WebHaptics.h"

#include <emscripten/html5.h>

namespace engine {

void WebHaptics::Pulse(HapticKind kind) {
    emscripten_vibrate(kind == HapticKind::Selection ? SelectionMs : MediumImpactMs);
}

}  // namespace engine
