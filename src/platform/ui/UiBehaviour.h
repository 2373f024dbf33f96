// UiBehaviour: the base of the UI components (RectTransform, Canvas, CanvasGroup, graphics,
// RectMask, SafeArea). Each says which kind it is, so the UI system finds an object's UI parts
// with one cast per component instead of one lookup per kind. UiParts holds them for one object.
#pragma once

#include "platform/object/Component.h"

namespace engine {

class RectTransform;
class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class SafeArea;
class GameObject;

enum class UiKind { RectTransform, Canvas, CanvasGroup, Graphic, RectMask, SafeArea };

class UiBehaviour : public Component {
public:
    virtual UiKind uiKind() const = 0;
};

// The first UI component of each kind on one object (null when absent). Components count even
// while disabled; callers check isActiveAndEnabled where it matters.
struct UiParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    RectMask* mask = nullptr;
    SafeArea* safeArea = nullptr;

    static UiParts Of(const GameObject& go);
};

}  // namespace engine
