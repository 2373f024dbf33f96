// LoadingScreen: the "Loading" screen, a full-screen cover shown while something loads. It has
// no buttons and takes no data; showing and hiding it is all it does.
#pragma once

#include <string>

#include "ui/framework/AnimatedScreen.h"

namespace game::ui {

class LoadingScreen : public AnimatedScreen {
public:
    std::string ScreenKey() const override { return ModuleScreenKey::Loading; }

protected:
    void OnDataSet(const ViewPayload&) override {}
    void InitializeButtons() override {}
    void DeinitializeButtons() override {}
};

}  // namespace game::ui
