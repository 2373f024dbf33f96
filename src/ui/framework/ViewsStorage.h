// ViewsStorage: the catalogue of screen templates, one configuration asset at AssetPath. Each
// entry is a template whose root carries an AnimatedScreen; the screen's ScreenKey is the key
// UiScreenManager finds it by, so the catalogue itself holds no keys that could drift.
//
//     { "animatorScreens": [ "Templates/Screens/Dialog", "Templates/Screens/Loading" ] }
#pragma once

#include <string>
#include <vector>

#include "platform/assets/Reflection.h"
#include "platform/object/ObjectTemplate.h"

namespace game::ui {

struct ViewsStorage {
    static constexpr const char* AssetPath = "Module.Ui/ViewsStorage";
    static constexpr const char* kAssetKind = "views storage";

    std::vector<engine::TemplateRef> animatorScreens;

    void Fields(engine::FieldVisitor& v) { v.Field("animatorScreens", animatorScreens); }

    // The ScreenKey of the AnimatedScreen on a template's root (following a root that places
    // another template); "" when the root carries no registered AnimatedScreen.
    static std::string ScreenKeyOf(const engine::ObjectTemplate& screenTemplate);
};

}  // namespace game::ui
