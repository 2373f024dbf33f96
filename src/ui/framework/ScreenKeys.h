// Screen keys: the names under which screen templates are found in the views storage, and the
// animator trigger names every screen's show and hide animations use. Screens return one of
// these from ScreenKey(); the screen flow shows and hides screens by them.
#pragma once

namespace game::ui {

// Keys of the framework's own and generic screens.
struct ModuleScreenKey {
    static constexpr const char* None = "None";
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* Ingame = "Ingame";
    static constexpr const char* Result = "Result";
    static constexpr const char* Transition = "Transition";
    static constexpr const char* Settings = "Settings";
    static constexpr const char* PauseScreen = "PauseScreen";
    static constexpr const char* Dialog = "Dialog";
    static constexpr const char* RateUs = "RateUs";
    static constexpr const char* Loading = "Loading";
};

// Keys of the game's own screens.
struct ScreenKeys {
    static constexpr const char* WinScreen = "Win";
    static constexpr const char* LoseScreen = "Lose";
    static constexpr const char* RewardScreen = "RewardScreen";
    static constexpr const char* ShopMenu = "ShopMenu";
    static constexpr const char* HomeBuildScreen = "HomeBuild";
    static constexpr const char* HomeItemUpgradeScreen = "HomeItemUpgrade";
    static constexpr const char* GuideScreen = "GuideScreen";
};

// Animator trigger (and state) names of the screens' show and hide animations.
struct AnimationKeys {
    struct Screen {
        static constexpr const char* Show = "Show";
        static constexpr const char* Hide = "Hide";
    };
};

}  // namespace game::ui
