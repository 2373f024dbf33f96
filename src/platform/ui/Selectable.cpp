/*
 * Pointer events set or clear the pressed flag and then refresh the tint, which is also recomputed
 * every LateUpdate so that changes to the flag or a group show without an event.
 */
#include "platform/ui/Selectable.h"

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

void Selectable::Fields(FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("targetGraphic", targetGraphic);
    v.Field("normalColor", normalColor);
    v.Field("pressedColor", pressedColor);
    v.Field("disabledColor", disabledColor);
}

void Selectable::Awake() { ApplyTint(); }

void Selectable::OnDisable() {
    _pressed = false;
    ApplyTint();
}

Graphic* Selectable::tintTarget() const {
    // The fallback applies only to an unassigned reference; an assigned one that yields null means
    // no tint.
    return targetGraphic.IsUnassigned() ? GetComponent<Graphic>() : targetGraphic.Get();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Combined(gameObject()).interactable; }

void Selectable::ApplyTint() {
    Graphic* g = tintTarget();
    if (!g) return;
    // Disabled takes precedence over pressed.
    g->SetTint(!IsInteractable() ? disabledColor : _pressed ? pressedColor : normalColor);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _pressed = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::OnPointerCancel(const PointerEvent&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::OnPointerClick(const PointerEvent&) {
    // Checked again because interactability may have changed since the press.
    if (IsInteractable()) OnClicked();
}

}  // namespace engine
