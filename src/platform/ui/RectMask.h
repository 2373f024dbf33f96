// RectMask: clips the graphics below it (not its own) to its rectangle's screen bounds, for
// drawing and for the pointer. Nested masks intersect. Rotated masks clip to their bounding box.
#pragma once

#include "platform/ui/UiBehaviour.h"

namespace engine {

class RectMask : public UiBehaviour {
public:
    UiKind uiKind() const override { return UiKind::RectMask; }
};

}  // namespace engine
