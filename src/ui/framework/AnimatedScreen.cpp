// AnimatedScreen: buttons around the show and hide, and the screen's place in the stack
// (see AnimatedScreen.h).
#include "ui/framework/AnimatedScreen.h"

#include "platform/object/GameObject.h"

namespace game::ui {

void AnimatedScreen::Show() {
    AnimatedView::Show();
    InitializeButtons();
}

void AnimatedScreen::Hide() {
    DeinitializeButtons();
    AnimatedView::Hide();
}

engine::RectTransform* AnimatedScreen::Rect() {
    if (!_rect) _rect = GetComponent<engine::RectTransform>();
    return _rect.Get();
}

void AnimatedScreen::ApplySortableSettings() {
    engine::Transform& t = transform();
    engine::Vector3 position = t.position();
    position.z = _positionZ;
    t.SetPosition(position);
    engine::Canvas* canvas = mainCanvas.Get();
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    if (canvas) canvas->sortingOrder = _sortingOrder;
}

}  // namespace game::ui
