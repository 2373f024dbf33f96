/*
 * Turns the pause overlay's buttons and keys into OnResume and OnBackToMenu. The resume button,
 * Enter and Back share Resume, so they give the same click effect. The button handlers capture a
 * plain this, so their subscriptions are cleared in DeinitializeButtons and again in OnDestroy.
 */
#include "ui/screens/PauseScreen.h"

#include "core/services/AllServices.h"
#include "toolkit/SDKService.h"
#include "ui/screens/ExpandableSettings.h"
#include "ui/screens/LevelScreensModule.h"

namespace game::ui {

void PauseScreen::Fields(engine::FieldVisitor& v) {
    AnimatedScreen::Fields(v);
    v.Field("resumeBtn", resumeBtn);
    v.Field("menuBtn", menuBtn);
    v.Field("settings", settings);
}

void PauseScreen::OnDestroy() {
    _buttons.Clear();
    AnimatedScreen::OnDestroy();
}

void PauseScreen::InitializeButtons() {
    if (engine::Button* resume = resumeBtn.Get()) _buttons += resume->onClick.Subscribe([this] { Resume(); });
    if (engine::Button* menu = menuBtn.Get()) _buttons += menu->onClick.Subscribe([this] { BackToMenu(); });
}

void PauseScreen::DeinitializeButtons() { _buttons.Clear(); }

bool PauseScreen::OnBackKey() {
    // SwitchExpanded is a toggle, so without the isExpanded test Back would open a closed
    // drop-down.
    if (ExpandableSettings* dropDown = settings.Get(); dropDown && dropDown->isExpanded()) {
        dropDown->SwitchExpanded();
        return true;
    }
    Resume();
    return true;
}

bool PauseScreen::OnConfirmKey() {
    Resume();
    return true;
}

void PauseScreen::Resume() {
    PlayClickEffect();
    OnResume.Raise();
}

void PauseScreen::BackToMenu() {
    PlayClickEffect();
    // Leaving a run for the menu is the same moment as the in-game retry, and has its ad.
    if (auto* sdk = AllServices::Container().Single<ISDKService>()) sdk->ShowInterstitial(PlacementID::ReturnToMenu);
    // Raised without waiting on the ad's result, and also when there is no SDK service.
    OnBackToMenu.Raise();
}

}  // namespace game::ui
