// ScreenKeyRouter: the menus' keys. Each frame the screen manager hands it the live screens; on
// Esc / Back the topmost one (highest sorting order, the last shown among equals) whose show has
// ended gets OnBackKey, on Enter OnConfirmKey. While any screen shows or hides (touches are
// blocked then) the keys do nothing, so a key never presses a button the player cannot see.
#pragma once

#include <vector>

namespace engine {
class Button;
}

namespace game::ui {

class AnimatedScreen;

class ScreenKeyRouter {
public:
    // Esc, Back or Enter went down this frame (the cheap test made before anything else).
    static bool AnyKeyPressed();
    // The screen the keys go to, or null.
    static AnimatedScreen* Topmost(const std::vector<AnimatedScreen*>& screens);
    // Offers this frame's keys to the topmost screen; true when it used one.
    static bool Route(const std::vector<AnimatedScreen*>& screens);
    // Clicks `button` as a tap would, if the player can see and use it; false otherwise.
    static bool Press(engine::Button* button);
};

}  // namespace game::ui
