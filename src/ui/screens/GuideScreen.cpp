// GuideScreen: the timed bar and the two buttons (see GuideScreen.h).
#include "ui/screens/GuideScreen.h"

#include "core/services/AllServices.h"
#include "platform/object/GameObject.h"
#include "ui/UISpawnerService.h"
#include "ui/components/ProgressBar.h"
#include "ui/framework/ScreenKeyRouter.h"

namespace game::ui {

namespace {

void SetButtonShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->gameObject().SetActive(shown);
}

}  // namespace

void GuideScreen::Fields(engine::FieldVisitor& v) {
    AnimatedScreen::Fields(v);
    v.Field("closeBtn", closeBtn);
    v.Field("backBtn", backBtn);
    v.Field("activateBar", activateBar);
    v.Field("activateTime", activateTime);
}

void GuideScreen::Start() {
    SetButtonShown(closeBtn, false);
    SetButtonShown(backBtn, false);
    ProgressBar* bar = activateBar.Get();
    // Without a bar nothing would ever call back, so the buttons appear at once; otherwise the
    // player could not leave the guide.
    if (!bar) {
        ShowButtons();
        return;
    }
    bar->Initialize(0.f);
    bar->Toggle(true);
    // The bar reports back only after activateTime, when the screen may already be gone. The
    // callback therefore holds a reference it can test instead of a bare `this`.
    engine::Ref<GuideScreen> self(this);
    bar->UpdateBar(1.f, activateTime, 0.f, [self] {
        if (GuideScreen* guide = self.Get()) guide->ShowButtons();
    });
}

void GuideScreen::OnDestroy() {
    _buttons.Clear();
    AnimatedScreen::OnDestroy();
}

// Reached both from the full bar and directly from Start when there is no bar, so the bar is
// checked again here.
void GuideScreen::ShowButtons() {
    _buttonsShown = true;
    if (ProgressBar* bar = activateBar.Get()) bar->Deactivate();
    SetButtonShown(closeBtn, true);
    SetButtonShown(backBtn, true);
}

void GuideScreen::InitializeButtons() {
    // Clearing first keeps a repeated call from subscribing twice, which would run Close twice for
    // one tap.
    _buttons.Clear();
    if (engine::Button* b = closeBtn.Get()) _buttons += b->onClick.Subscribe([this] { Close(); });
    if (engine::Button* b = backBtn.Get()) _buttons += b->onClick.Subscribe([this] { Close(); });
}

void GuideScreen::DeinitializeButtons() { _buttons.Clear(); }

void GuideScreen::Close() {
    // The screen flow decides what follows the guide, so it does the hiding. Only without that
    // service does the screen hide itself.
    if (auto* flow = AllServices::Container().Single<IUISpawnerService>()) {
        flow->HideGuideScreen();
    } else {
        HideImmediately();
    }
}

bool GuideScreen::OnConfirmKey() { return ScreenKeyRouter::Press(closeBtn.Get()); }

}  // namespace game::ui
