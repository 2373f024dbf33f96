// UiSystem: runs the canvas each frame. AfterUpdate dispatches the pointer (UiInput::Process,
// against what was drawn last frame, which is what the player saw). AfterLateUpdate lays out
// every active root canvas, in sortingOrder, walking its objects depth-first in child order,
// and appends their quads to DrawList2D::Main() with CanvasGroup alpha and RectMask clipping
// applied; it also records the pointer targets for the next dispatch. Because the list is
// complete before any system's Draw, the renderer's 2D pass may come in any AddSystem order.
#pragma once

#include <vector>

#include "platform/render/DrawList2D.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Canvas;
class GameObject;

class UiSystem : public IFrameSystem {
public:
    void AfterUpdate() override;
    void AfterLateUpdate() override;

    // Layout and drawing of all canvases into `list` (appends; the renderer clears it).
    void BuildFrame(DrawList2D& list);

    // Last BuildFrame: quads appended and UI objects visited.
    size_t lastQuadCount() const { return _lastQuads; }
    size_t lastElementCount() const { return _lastElements; }

private:
    struct Context {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
        ClipRect clip;
    };
    void Visit(GameObject& go, const UiFrame& parentFrame, Context context, bool isRoot, DrawList2D& list);

    std::vector<Canvas*> _roots;
    size_t _lastQuads = 0;
    size_t _lastElements = 0;
};

}  // namespace engine
