/*
 * Keeps one banner that waits for a tap and then runs a stored callback. Show stores the callback
 * and restarts the arming time; Update watches the pointer and ends the wait through Hide.
 */
#include "ui/TapPrompt.h"

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

void TapPrompt::Awake() {
    SingletonComponent<TapPrompt>::Awake();
    SetVisible(false);
}

void TapPrompt::Show(std::string titleText, std::string hintText, std::function<void()> onTap) {
    _showing = true;
    _shownFor = 0.f;
    _onTap = std::move(onTap);
    if (engine::Text* t = title.Get()) t->SetText(std::move(titleText));
    if (engine::Text* h = hint.Get()) h->SetText(std::move(hintText));
    SetVisible(true);
}

void TapPrompt::Hide() {
    _showing = false;
    _onTap = nullptr;
    SetVisible(false);
}

void TapPrompt::SetVisible(bool visible) {
    if (engine::CanvasGroup* g = group.Get()) {
        g->alpha = visible ? 1.f : 0.f;
        g->blocksRaycasts = false;  // the tap is read from the pointer, the game below keeps its input
    }
}

void TapPrompt::Update() {
    if (!_showing) return;
    _shownFor += engine::Time::unscaledDeltaTime();
    // A press during the delay is dropped, not kept: one at 0.3 s does nothing, and a new press is
    // needed after 0.4 s.
    if (_shownFor < ArmDelay || !engine::Input::GetMouseButtonDown(0)) return;
    // Taken out before Hide clears it. Running it last lets the callback call Show again without
    // the new banner being hidden.
    std::function<void()> onTap = std::move(_onTap);
    Hide();
    if (onTap) onTap();
}

void TapPrompt::Fields(engine::FieldVisitor& v) {
    v.Field("title", title);
    v.Field("hint", hint);
    v.Field("group", group);
}

}  // namespace game
