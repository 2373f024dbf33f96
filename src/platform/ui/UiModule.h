// Registers the UI component types with the component registry, so templates can say
// "type": "Image" and so on. Call once at start-up, beside the engine's other registrations.
#pragma once

namespace engine {

void RegisterUiComponents();

}  // namespace engine
