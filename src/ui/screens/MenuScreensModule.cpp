// The menu screens' registration (see MenuScreensModule.h).
#include "ui/screens/MenuScreensModule.h"

#include "platform/object/ComponentRegistry.h"
#include "ui/screens/ExpandableSettings.h"
#include "ui/screens/GoalUI.h"
#include "ui/screens/GuideScreen.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/shop/ShopEntityHolder.h"
#include "ui/screens/shop/ShopItemUI.h"
#include "ui/screens/shop/ShopMenuScreen.h"

namespace game {

// The strings are lookup keys, separate from the C++ names: a class can be renamed without
// touching its string, but a changed string must be changed in the templates that use it too. The
// shop screen, its items and its entity holder are registered here along with the menu's own
// components.
void RegisterMenuScreens() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ui::MainMenuScreen>("MainMenuScreen");
    ComponentRegistry::Register<ui::ExpandableSettings>("ExpandableSettings");
    ComponentRegistry::Register<ui::GoalUI>("GoalUI");
    ComponentRegistry::Register<ui::PlayerGoalUI>("PlayerGoalUI");
    ComponentRegistry::Register<ui::GuideScreen>("GuideScreen");
    ComponentRegistry::Register<ui::ShopMenuScreen>("ShopMenuScreen");
    ComponentRegistry::Register<ui::ShopItemUI>("ShopItemUI");
    ComponentRegistry::Register<ui::ShopEntityHolder>("ShopEntityHolder");
}

}  // namespace game
