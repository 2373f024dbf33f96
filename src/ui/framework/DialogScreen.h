// DialogScreen: the "Dialog" screen, a message with a header, a body and a close button. Its
// payload is a DialogScreenSettings::Data record (UiScreenManager::ShowDialogScreen gives it);
// the close button plays the hide animation.
#pragma once

#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimatedScreen.h"

namespace game::ui {

class DialogScreen : public AnimatedScreen {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> bodyText;

    void Fields(engine::FieldVisitor& v) override {
        AnimatedScreen::Fields(v);
        v.Field("closeButton", closeButton);
        v.Field("headerText", headerText);
        v.Field("bodyText", bodyText);
    }

    std::string ScreenKey() const override { return ModuleScreenKey::Dialog; }
    // Esc / Back and Enter close the dialog, as its close button does.
    bool OnBackKey() override;
    bool OnConfirmKey() override { return OnBackKey(); }

protected:
    // A Data record fills the two labels; anything else keeps the template's texts.
    void OnDataSet(const ViewPayload& payload) override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    engine::Subscription _closeClick;
};

}  // namespace game::ui
