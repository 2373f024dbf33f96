// DialogScreen: texts from the payload and the close button (see DialogScreen.h).
#include "ui/framework/DialogScreen.h"
#include "ui/framework/ScreenKeyRouter.h"

#include <spdlog/spdlog.h>

#include "platform/text/StringTable.h"
#include "ui/framework/DialogScreenSettings.h"

namespace game::ui {

void DialogScreen::OnDataSet(const ViewPayload& payload) {
    // The pointer form of any_cast gives null, not an exception, for an empty payload or any type
    // other than exactly Data.
    const auto* data = std::any_cast<DialogScreenSettings::Data>(&payload);
    if (!data) {
        spdlog::info("[Module.Ui] Data for {} excepted to be as {}. Please, ensure you sent correct data type",
                     "DialogScreen", "DialogScreenSettings.Data");
        return;
    }
    if (engine::Text* header = headerText.Get()) header->SetText(engine::Localize(data->headerText));
    if (engine::Text* body = bodyText.Get()) body->SetText(engine::Localize(data->bodyText));
}

void DialogScreen::InitializeButtons() {
    engine::Button* button = closeButton.Get();
    if (!button) return;
    // The handler captures this, so the subscription is kept in a member that DeinitializeButtons
    // resets when the hide starts.
    _closeClick = button->onClick.Subscribe([this] { Hide(); });
}

void DialogScreen::DeinitializeButtons() { _closeClick.Reset(); }

bool DialogScreen::OnBackKey() {
    // The button gets the first chance; if Press reports false, the dialog hides directly, so the
    // key is reported as used either way.
    if (ScreenKeyRouter::Press(closeButton.Get())) return true;
    Hide();
    return true;
}

}  // namespace game::ui
