// CustomButton: a UI element that reports the raw pointer on it (press, release, enter, exit)
// instead of clicks, for buttons that react on touch-down. It can hide its image or stop it
// from taking the pointer.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {
class Image;
}

namespace game {

class CustomButton : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
public:
    engine::Event<> OnButtonDown;
    engine::Event<> OnButtonUp;
    engine::Event<> OnButtonEnter;
    engine::Event<> OnButtonExit;

    engine::Ref<engine::Image> graphic;  // unset: the Image on this object

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    // Shows or hides the image (the element stops taking the pointer while hidden).
    void ToggleVisibility(bool on);
    // Makes the image a pointer target or not.
    void ToggleInteractable(bool on);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
};

}  // namespace game
