// PauseScreen: the small overlay of a paused run ("PauseScreen"): resume, the settings drop-down
// and back to the menu (which plays the level again from its start, as retry does). It only
// raises its events; the screen flow relays them and the game loop resumes or restarts. The
// game's clocks stand still while it is up, so its animator and drop-down run on real time.
// Esc / Back closes an open drop-down first, then resumes; Enter resumes.
#pragma once

#include <string>

#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Button.h"
#include "ui/framework/AnimatedScreen.h"

namespace game::ui {

class ExpandableSettings;

class PauseScreen : public AnimatedScreen {
public:
    // The player resumes the run.
    engine::Event<> OnResume;
    // The player leaves the run for the menu (the level starts over).
    engine::Event<> OnBackToMenu;

    engine::Ref<engine::Button> resumeBtn;
    engine::Ref<engine::Button> menuBtn;
    engine::Ref<ExpandableSettings> settings;  // unset: no drop-down on the overlay

    void Fields(engine::FieldVisitor& v) override;
    std::string ScreenKey() const override { return ModuleScreenKey::PauseScreen; }
    void OnDestroy() override;

    bool OnBackKey() override;
    bool OnConfirmKey() override;

protected:
    void OnDataSet(const ViewPayload&) override {}
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void Resume();
    void BackToMenu();

    engine::Subscriptions _buttons;
};

}  // namespace game::ui
