// Selectable: the shared part of Button and Toggle: an interactable flag, a target graphic
// tinted by state (normal, pressed, disabled) and the press tracking that turns a pointer
// press and release into OnClicked. A CanvasGroup above that is not interactable disables it.
#pragma once

#include "platform/object/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerCancelHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // unset: the Graphic on this object
    Color normalColor{1.f, 1.f, 1.f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override { ApplyTint(); }
    void OnDisable() override;

    // Own flag and every CanvasGroup above.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }
    Graphic* tintTarget() const;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnPointerCancel(const PointerEvent& e) override;

protected:
    virtual void OnClicked() = 0;
    void ApplyTint();

private:
    bool _pressed = false;
};

}  // namespace engine
