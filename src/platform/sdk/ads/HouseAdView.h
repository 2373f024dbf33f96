// HouseAdView: draws our house ads on a canvas above everything: the full-screen creative (what
// it promotes, an "Ad" badge, the seconds left and a close button; a tap on the creative counts
// as a click), the mediation debugger page, and the banner strip at the bottom of the screen. It
// only shows what the mediation plays and passes the viewer's close and tap back to it. While the
// full-screen creative is up the game's time stands still (time scale 0), as behind a phone's ad. Its objects survive scene loads and are
// made again in a new world.
#pragma once

#include <string>

#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/sdk/ads/AdMediation.h"

namespace engine {

class GameObject;
class Text;

class HouseAdView final : public IAdPresenter {
public:
    explicit HouseAdView(AdMediation& mediation) : _mediation(mediation) {}

    void Present(const AdInfo& info, double watchSeconds) override;
    void UpdateCountdown(double secondsLeft) override;
    void Dismiss() override;
    void SetBannerVisible(bool visible, const std::string& creative) override;
    void ShowDebugger(const std::string& report) override;
    void HideDebugger();
    bool IsDebuggerVisible() const;

    bool IsAdVisible() const;
    bool IsBannerVisible() const;
    // What the full-screen view and the banner say now (for tests and screenshots).
    std::string AdTitle() const;
    std::string Countdown() const;
    std::string BannerText() const;
    // The view's close button and creative, as the viewer would press them.
    void PressClose();
    void PressCreative();

    // The full-screen creative and the debugger cover everything; the banner strip lies under
    // the game's screens, so it never covers a button (the screens keep clear of the bottom
    // strip it takes while it is visible).
    static constexpr int SortingOrder = 30000;
    static constexpr int BannerSortingOrder = -10;
    static constexpr float BannerHeight = 150.f;

private:
    void Build();

    AdMediation& _mediation;
    Ref<GameObject> _root, _bannerRoot, _ad, _banner, _debugger;
    Ref<Text> _title, _caption, _countdown, _bannerText, _debuggerText;
    Subscriptions _buttons;
    bool _rewarded = false;  // the creative on screen is a rewarded ad
    bool _holdsGame = false;
    float _heldTimeScale = 1.f;
};

}  // namespace engine
