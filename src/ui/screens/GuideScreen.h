// GuideScreen: the "GuideScreen" shown before the first main menu, explaining how to play. Its
// buttons appear once the bar has filled over activateTime seconds (so the guide is read, not
// tapped away); either button ends the guide through the screen flow, which then shows the
// main menu and marks the guide as seen.
#pragma once

#include <string>

#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Button.h"
#include "ui/framework/AnimatedScreen.h"

namespace game {
class ProgressBar;
}

namespace game::ui {

class GuideScreen : public AnimatedScreen {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<ProgressBar> activateBar;
    float activateTime = 2.f;  // seconds until the buttons appear

    void Fields(engine::FieldVisitor& v) override;
    std::string ScreenKey() const override { return ScreenKeys::GuideScreen; }

    // Hides both buttons and fills the bar over activateTime; when full, the bar gives way to
    // the buttons.
    void Start() override;
    void OnDestroy() override;
    // Enter, Esc or Back: "got it", once its button shows.
    bool OnConfirmKey() override;
    bool OnBackKey() override { return OnConfirmKey(); }

    bool buttonsShown() const { return _buttonsShown; }

protected:
    void OnDataSet(const ViewPayload&) override {}
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void ShowButtons();
    void Close();

    bool _buttonsShown = false;
    engine::Subscriptions _buttons;
};

}  // namespace game::ui
