/*
 * Runs pointer dispatch after Update and rebuilds the UI's quads and pointer targets after
 * LateUpdate. BuildFrame clears the targets, sorts the root canvases and sends each through Visit,
 * which places an object, draws it and then recurses into its children. Drawing and target
 * registration share this one walk, so the hit order matches the drawing order.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiInput.h"

namespace engine {

namespace {
// Rectangles that do not overlap give size zero, not a negative one: 0..100 with 150..200 starts
// at 150 with width max(0, 100 - 150) = 0.
ClipRect Intersect(const ClipRect& a, const UiRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.xMax()), y1 = std::min(a.y + a.height, b.yMax());
    return ClipRect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

void UiSystem::AfterUpdate() { UiInput::Process(); }

void UiSystem::AfterLateUpdate() { BuildFrame(DrawList2D::Main()); }

void UiSystem::BuildFrame(DrawList2D& list) {
    const size_t before = list.quads().size();
    _lastElements = 0;
    UiInput::BeginTargets();

    _roots.clear();
    for (Canvas* c : Canvas::All()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) _roots.push_back(c);
    }
    // Insertion sort: stable, no allocation, and the list is short.
    for (size_t i = 1; i < _roots.size(); ++i) {
        Canvas* c = _roots[i];
        size_t j = i;
        // Strictly greater, so canvases with equal order keep their order from Canvas::All(): 0,
        // 5, 0 becomes 0, 0, 5 with the first 0 still first.
        while (j > 0 && _roots[j - 1]->sortingOrder > c->sortingOrder) {
            _roots[j] = _roots[j - 1];
            --j;
        }
        _roots[j] = c;
    }
    for (Canvas* c : _roots) Visit(c->gameObject(), c->RootFrame(), Context{}, true, list);
    _lastQuads = list.quads().size() - before;
}

// ctx is passed by value: what a group or mask changes reaches the object's descendants but not
// its siblings.
void UiSystem::Visit(GameObject& go, const UiFrame& parentFrame, Context ctx, bool isRoot, DrawList2D& list) {
    ++_lastElements;
    const UiParts parts = UiParts::Of(go);
    UiFrame frame = parentFrame;
    if (!isRoot && parts.rect) {
        // Must come before ChildFrame, which reads the rect. An object without a rect keeps its
        // parent's frame.
        if (parts.safeArea && parts.safeArea->enabled()) parts.safeArea->Apply(*parts.rect);
        frame = RectTransform::ChildFrame(parentFrame, *parts.rect, go.transform());
    }

    if (parts.group && parts.group->isActiveAndEnabled()) {
        CanvasGroup::Effect e{ctx.alpha, ctx.interactable, ctx.blocksRaycasts};
        parts.group->Apply(e);
        ctx.alpha = e.alpha;
        ctx.interactable = e.interactable;
        ctx.blocksRaycasts = e.blocksRaycasts;
    }
    // Invisible and transparent to the pointer: nothing below can matter.
    if (ctx.alpha <= 0.f && !ctx.blocksRaycasts) return;

    if (parts.graphic && parts.graphic->isActiveAndEnabled()) {
        Graphic& g = *parts.graphic;
        // At alpha zero nothing is drawn, but the graphic can still be a pointer target below.
        if (ctx.alpha > 0.f) {
            UiDrawContext dc(list, frame, ctx.alpha, ctx.clip);
            g.Populate(dc);
        }
        if (g.raycastTarget && ctx.blocksRaycasts) UiInput::AddTarget(g, frame, ctx.clip, ctx.interactable);
    }
    // Applied after the object's own graphic, so a mask clips its descendants and not itself. A
    // rotated mask clips to the bounding box of its corners.
    if (parts.mask && parts.mask->isActiveAndEnabled()) {
        Vector2 corners[4];
        RectTransform::Corners(frame, corners);
        ctx.clip = Intersect(ctx.clip, RectTransform::Bounds(corners));
    }

    Transform& t = go.transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (child.activeSelf()) Visit(child, frame, ctx, false, list);
    }
}

}  // namespace engine
