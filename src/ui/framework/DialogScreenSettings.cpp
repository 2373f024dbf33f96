// DialogScreenSettings: record look-up and type names (see DialogScreenSettings.h).
#include "ui/framework/DialogScreenSettings.h"

namespace game::ui {

// Linear look-ups over the type name table and the dialog records; a value without a table entry,
// such as 3, gives "Unknown".
const char* DialogScreenTypeName(DialogScreenType type) {
    for (const auto& [value, name] : engine::EnumNames<DialogScreenType>::values) {
        if (value == type) return name;
    }
    return "Unknown";
}

const DialogScreenSettings::Data* DialogScreenSettings::Find(DialogScreenType type) const {
    for (const Data& data : dialogSettings) {
        // Points into dialogSettings, so the result is valid only while that vector is unchanged.
        if (data.type == type) return &data;
    }
    return nullptr;
}

}  // namespace game::ui
