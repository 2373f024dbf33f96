// Canvas: the root of a screen-space overlay UI. Its rect is the whole screen in canvas units;
// with ScaleWithScreenSize a reference resolution (portrait 1080x1920 by default) is fitted to
// the screen by blending width and height matching (matchWidthOrHeight 0 = width, 1 = height).
// Canvases draw in sortingOrder (ties: the one enabled first is below); a Canvas nested under
// another canvas is laid out and drawn as a plain element of its parent.
#pragma once

#include <vector>

#include "platform/ui/RectTransform.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<CanvasScaleMode> {
    static constexpr std::pair<CanvasScaleMode, const char*> values[] = {
        {CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
    };
};

class Canvas : public UiBehaviour {
public:
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.f, 1920.f};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.f;  // ConstantPixelSize: screen pixels per canvas unit

    UiKind uiKind() const override { return UiKind::Canvas; }
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels per canvas unit for the current Screen.
    float scale() const;
    // The whole screen in canvas units, centred on the origin.
    UiRect rect() const;
    UiFrame RootFrame() const;
    // True when no ancestor holds a Canvas.
    bool isRootCanvas() const;

    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& All();
};

}  // namespace engine
