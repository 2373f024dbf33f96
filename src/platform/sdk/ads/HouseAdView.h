// HouseAdView: draws our house ads on a canvas above everything: the full-screen creative (what
// it promotes, an "Ad" badge, the seconds left and a close button; a tap on the creative counts
// as a click) and the banner strip at the bottom of the screen. It only shows what the mediation
// plays and passes the viewer's close and tap back to it. Its objects survive scene loads and are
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

    bool IsAdVisible() const;
    bool IsBannerVisible() const;
    // What the full-screen view and the banner say now (for tests and screenshots).
    std::string AdTitle() const;
    std::string Countdown() const;
    std::string BannerText() const;
    // The view's close button and creative, as the viewer would press them.
    void PressClose();
    void PressCreative();

    static constexpr int SortingOrder = 30000;

private:
    void Build();

    AdMediation& _mediation;
    Ref<GameObject> _root, _ad, _banner;
    Ref<Text> _title, _caption, _countdown, _bannerText;
    Subscriptions _buttons;
};

}  // namespace engine
