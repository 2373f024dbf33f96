// CustomizersData: what the gates look like (wall sprites, icon tints) and the divisor of
// the values of adding gates.
#pragma once

#include <string>

#include "platform/assets/Reflection.h"

namespace game {

struct CustomizersData {
    static constexpr const char* kAssetKind = "customizers data";
    std::string rightGateBG;
    std::string wrongGateBG;
    std::string neutralGateBG;
    engine::Color rightIconColor{1, 1, 1, 1};
    engine::Color wrongIconColor{1, 0, 0, 1};
    float convertAddValuesTo = 1000.f;

    static constexpr engine::Color RightIconColor{1, 1, 1, 1};
    static constexpr engine::Color WrongIconColor{1, 0, 0, 1};

    void Fields(engine::FieldVisitor& v) {
        v.Field("rightGateBG", rightGateBG);
        v.Field("wrongGateBG", wrongGateBG);
        v.Field("neutralGateBG", neutralGateBG);
        v.Field("rightIconColor", rightIconColor);
        v.Field("wrongIconColor", wrongIconColor);
        v.Field("convertAddValuesTo", convertAddValuesTo);
    }
};

}  // namespace game
