// LoadingScreen: makes the toolkit's two loading screens in the persistent scene. ShowCold() is
// the cold-start screen (LoadingSCreenView): it waits 10 s when the cold-start app-open ad may
// come, else 2 s. ShowSoft() is the return-to-app screen with its gift page (LoadingSCreenView1).
// Both are laid out here: a full-screen backdrop with the game's name, a line of text and a
// spinning ring; the gift page shows the coins and a collect button.
#pragma once

#include <functional>

namespace game {

class LoadingSCreenView;
class LoadingSCreenView1;

class LoadingScreen {
public:
    static constexpr float ColdWaitWithAd = 10.f;
    static constexpr float ColdWaitWithoutAd = 2.f;

    // `coldAppOpenAvailable` is asked when the screen starts and at each "AppOpenLoaded".
    // Null without a world.
    static LoadingSCreenView* ShowCold(std::function<bool()> coldAppOpenAvailable);
    static LoadingSCreenView1* ShowSoft();
};

}  // namespace game
