/*
 * Pointer callbacks are passed on as events without their data, while both toggles act on one
 * image, which Awake looks up when none is authored.
 */
#include "ui/components/CustomButton.h"

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

using namespace engine;

void CustomButton::Fields(FieldVisitor& v) { v.Field("graphic", graphic); }

void CustomButton::Awake() {
    // An authored image wins over the lookup. Until this has run, an unset graphic makes the
    // toggles only warn.
    if (!graphic) graphic = GetComponent<Image>();
}

void CustomButton::ToggleVisibility(bool on) {
    if (Image* image = graphic.Get()) {
        image->SetEnabled(on);
    } else {
        spdlog::warn("CustomButton '{}': no image to show or hide", name());
    }
}

void CustomButton::ToggleInteractable(bool on) {
    if (Image* image = graphic.Get()) {
        // Only the raycast flag changes, so the image stays drawn, and hiding it through
        // ToggleVisibility leaves this flag as it was.
        image->raycastTarget = on;
    } else {
        spdlog::warn("CustomButton '{}': no image to make a pointer target", name());
    }
}

void CustomButton::OnPointerDown(const PointerEvent&) { OnButtonDown.Raise(); }
void CustomButton::OnPointerUp(const PointerEvent&) { OnButtonUp.Raise(); }
void CustomButton::OnPointerEnter(const PointerEvent&) { OnButtonEnter.Raise(); }
void CustomButton::OnPointerExit(const PointerEvent&) { OnButtonExit.Raise(); }

}  // namespace game
