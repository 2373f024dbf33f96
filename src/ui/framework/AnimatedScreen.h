// AnimatedScreen: a full-screen animated view that UiScreenManager creates from a template by
// its ScreenKey, stacks among the other screens (canvas sorting order and depth) and destroys
// after its hide. Game screens override exactly ScreenKey, OnDataSet, InitializeButtons and
// DeinitializeButtons; buttons are subscribed once the show has started and unsubscribed when
// the hide starts. The topmost screen whose show has ended is offered the keys (ScreenKeyRouter):
// Esc / Back calls OnBackKey, Enter OnConfirmKey; a screen that has a use for them overrides.
#pragma once

#include <string>

#include "platform/object/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/AnimatedView.h"
#include "ui/framework/ScreenKeys.h"
#include "ui/framework/ViewsSorter.h"

namespace game::ui {

class AnimatedScreen : public AnimatedView, public ISortableView {
public:
    using AnimatedView::Hide;

    std::string ShowKey() const override { return AnimationKeys::Screen::Show; }
    std::string HideKey() const override { return AnimationKeys::Screen::Hide; }

    // AnimatedView::Show, then InitializeButtons.
    void Show() override;
    // DeinitializeButtons, then AnimatedView::Hide.
    void Hide() override;

    // The key of the template in the views storage. Must not depend on the screen's state: the
    // manager asks a bare instance of the type to learn which template is which.
    virtual std::string ScreenKey() const = 0;

    // Esc or Back on the topmost screen: close it, a drop-down on it, or pause. False: no use.
    virtual bool OnBackKey() { return false; }
    // Enter on the topmost screen: press its main button. False: it has none.
    virtual bool OnConfirmKey() { return false; }

    // The screen's UI rectangle (its own RectTransform, looked up once).
    engine::RectTransform* Rect();

    SortableViewType SortableType() const override { return SortableViewType::Screen; }
    int SortingOrder() const override { return _sortingOrder; }
    void SetSortingOrder(int order) override { _sortingOrder = order; }
    float PositionZ() const override { return _positionZ; }
    void SetPositionZ(float z) override { _positionZ = z; }
    // Moves the object to depth PositionZ (x and y kept) and sets its canvas's sorting order.
    void ApplySortableSettings() override;

protected:
    virtual void InitializeButtons() = 0;
    virtual void DeinitializeButtons() = 0;

private:
    engine::Ref<engine::RectTransform> _rect;
    int _sortingOrder = 0;
    float _positionZ = 0.f;
};

}  // namespace game::ui
