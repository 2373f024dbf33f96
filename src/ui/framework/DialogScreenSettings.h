// DialogScreenSettings: the texts of the game's message dialogs, one record per dialog type,
// in a configuration asset at AssetPath. UiScreenManager::ShowDialogScreen hands the record of
// the requested type to the "Dialog" screen.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Reflection.h"

namespace game::ui {

// 3 to 5 are not used by this game.
enum class DialogScreenType { None = 0, NotEnoughCurrency = 1, NoInternet = 2, VideoNotAvailable = 6 };

}  // namespace game::ui

template <>
struct engine::EnumNames<game::ui::DialogScreenType> {
    static constexpr std::pair<game::ui::DialogScreenType, const char*> values[] = {
        {game::ui::DialogScreenType::None, "None"},
        {game::ui::DialogScreenType::NotEnoughCurrency, "NotEnoughCurrency"},
        {game::ui::DialogScreenType::NoInternet, "NoInternet"},
        {game::ui::DialogScreenType::VideoNotAvailable, "VideoNotAvailable"},
    };
};

namespace game::ui {

const char* DialogScreenTypeName(DialogScreenType type);

struct DialogScreenSettings {
    static constexpr const char* AssetPath = "Module.Ui/DialogScreenSettings";
    static constexpr const char* kAssetKind = "dialog screen settings";

    struct Data {
        DialogScreenType type = DialogScreenType::None;
        std::string headerText;
        std::string bodyText;
        void Fields(engine::FieldVisitor& v) {
            v.Field("type", type);
            v.Field("headerText", headerText);
            v.Field("bodyText", bodyText);
        }
    };

    std::vector<Data> dialogSettings;

    void Fields(engine::FieldVisitor& v) { v.Field("dialogSettings", dialogSettings); }

    // The first record of that type, or null.
    const Data* Find(DialogScreenType type) const;
};

}  // namespace game::ui
