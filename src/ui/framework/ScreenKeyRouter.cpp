/*
 * Turns this frame's key presses into one call on one screen. Route gives up while touches are
 * blocked, asks Topmost for the target and then sends either the back or the confirm call, back
 * first when both keys went down. No state is kept between calls, so the caller passes the live
 * screens each time.
 */
#include "ui/framework/ScreenKeyRouter.h"

#include "platform/input/Keyboard.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/framework/AnimatedScreen.h"
#include "ui/framework/UiEventSystem.h"

namespace game::ui {

namespace {
bool BackKeyDown() {
    return engine::Keyboard::GetKeyDown(engine::Key::Escape) || engine::Keyboard::GetKeyDown(engine::Key::Back);
}
}  // namespace

bool ScreenKeyRouter::AnyKeyPressed() { return BackKeyDown() || engine::Keyboard::GetKeyDown(engine::Key::Enter); }

AnimatedScreen* ScreenKeyRouter::Topmost(const std::vector<AnimatedScreen*>& screens) {
    AnimatedScreen* top = nullptr;
    for (AnimatedScreen* screen : screens) {
        if (!screen || !screen->gameObject().activeInHierarchy()) continue;
        // With >= a later screen wins a tie: orders 10, 20, 20 pick the third.
        if (!top || screen->SortingOrder() >= top->SortingOrder()) top = screen;
    }
    // A topmost screen still showing yields null; the screen below it is not tried instead.
    return top && top->isShowEnded() ? top : nullptr;
}

bool ScreenKeyRouter::Press(engine::Button* button) {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
    button->Click();
    return true;
}

bool ScreenKeyRouter::Route(const std::vector<AnimatedScreen*>& screens) {
    // While a screen shows or hides, touches are blocked; so are the keys that stand for them.
    if (UiEventSystem::IsBlocked()) return false;
    AnimatedScreen* top = Topmost(screens);
    if (!top) return false;
    if (BackKeyDown()) return top->OnBackKey();
    if (engine::Keyboard::GetKeyDown(engine::Key::Enter)) return top->OnConfirmKey();
    return false;
}

}  // namespace game::ui
