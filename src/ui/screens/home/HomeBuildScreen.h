// HomeBuildScreen ("HomeBuild"): the screen over the house. It shows the balance (punching it
// on every change), plays a coin burst when a money spot pays out, holds the joystick the
// heroine walks with (recentred whenever an upgrade offer opens, so she stops under it), and
// "done" leaves the house: the screen ends at once and raises OnDone, after which the game loop
// asks for the next level with one interstitial.
#pragma once

#include <string>

#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "ui/framework/AnimatedScreen.h"

namespace engine {
class Button;
class Joystick;
class Text;
class UiParticles;
}  // namespace engine

namespace game::ui {

class HomeBuildScreen : public AnimatedScreen {
public:
    static constexpr float PunchPower = 0.35f;
    static constexpr float PunchDuration = 0.2f;

    engine::Event<> OnDone;

    engine::Ref<engine::Text> moneyCounter;
    engine::Ref<engine::Button> doneBtn;
    engine::Ref<engine::UiParticles> moneyParticles;
    engine::Ref<engine::Joystick> joystick;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScreenKey() const override { return ScreenKeys::HomeBuildScreen; }
    void Start() override;
    void OnDestroy() override;
    bool OnConfirmKey() override;

    void Done();

protected:
    void OnDataSet(const ViewPayload&) override {}
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void RefreshBalance(float money, bool punch);

    bool _done = false;
    engine::Subscriptions _subscriptions;
    engine::Subscription _donePress;
};

}  // namespace game::ui
