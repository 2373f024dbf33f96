// HomeItemUpgradeScreen ("HomeItemUpgrade"): the offer made right after an object that has a
// better version appears in the house. It shows the balance and the object now and upgraded
// side by side; "upgrade" plays a rewarded ad and, once watched, replaces the object by its next
// level; "no thanks" closes the offer. Either way the screen ends at once; the home-build screen
// stays underneath.
#pragma once

#include <string>

#include "meta/home/ItemUpgradeData.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "ui/framework/AnimatedScreen.h"

namespace engine {
class Button;
class Text;
class UiModelView;
}  // namespace engine

namespace game::homebuild {
class RoomsHolder;
}

namespace game::ui {

class HomeItemUpgradeScreen : public AnimatedScreen {
public:
    static constexpr const char* UpgradePlacement = "item_upgrade";

    engine::Ref<engine::Text> moneyCounter;
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Button> denyBtn;
    engine::Ref<engine::UiModelView> currentItemHolder;
    engine::Ref<engine::UiModelView> upgradeItemHolder;
    engine::Ref<engine::Text> itemNameText;  // may be unset

    void Fields(engine::FieldVisitor& v) override;
    std::string ScreenKey() const override { return ScreenKeys::HomeItemUpgradeScreen; }
    void Start() override;
    void OnDestroy() override;
    bool OnBackKey() override;

    const ItemUpgradeData& upgradeData() const { return _upgradeData; }
    void Upgrade();
    void Deny();

protected:
    void OnDataSet(const ViewPayload& payload) override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void ShowPreview(engine::UiModelView& view, int level);
    void Close();

    ItemUpgradeData _upgradeData;
    engine::Ref<homebuild::RoomsHolder> _roomsHolder;
    bool _closed = false;
    engine::Subscriptions _buttons;
};

}  // namespace game::ui
