// LoadingSCreenView1: the loading screen shown before an app-open ad when the player comes back to
// the game, with a gift page. It waits WaitSeconds for the ad (see LoadingScreenBase). When the
// ad was watched it shows the gift page with the coins to collect and announces "AppOpenWatched"
// (so the interstitial pacing counts the ad); its close button raises "AppOpenRewardRecieved"
// with {"coins": _collectedCoins}, which the money service pays out, and destroys the screen.
// Without an ad it just goes away.
#pragma once

#include "platform/object/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "toolkit/loading/LoadingScreenBase.h"

namespace game {

class LoadingSCreenView1 final : public LoadingScreenBase {
public:
    static constexpr float WaitSeconds = 10.f;
    static inline engine::Event<> OnLoadingScreenClosed;

    engine::Ref<engine::GameObject> _loadingScreen;
    engine::Ref<engine::GameObject> _giftsScreen;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _label;
    int _collectedCoins = 3;

    // Hides the gift page and subscribes the close button.
    void Start() override;

    bool IsGiftShown() const;
    // The screen whose gift page waits for its collect button, if any.
    static LoadingSCreenView1* WaitingGift() { return _waitingGift; }
    void OnDestroy() override;
    // The close button's action.
    void CollectGift();

protected:
    void Close(bool afterAd) override;

private:
    engine::Subscription _close;
    static inline LoadingSCreenView1* _waitingGift = nullptr;
};

}  // namespace game
