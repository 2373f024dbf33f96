// Hands the frame's pointer from the input service to the UI: the input service counts
// pixels from the bottom-left (y up), the canvas from the top-left (y down).
#pragma once

namespace engine {

// Call once per frame after the pointer events were fed; `screenHeight` in the same pixels.
void PublishPointerToUi(int screenHeight);

}  // namespace engine
