/*
 * Moves the return screen from its loading page to its end. Close destroys it when no ad was
 * watched; otherwise the gift page stays up until CollectGift raises the reward. The static
 * _waitingGift points at the screen whose gift is still open.
 */
#include "toolkit/loading/LoadingSCreenView1.h"

#include <string>

#include "platform/object/World.h"
#include "toolkit/events/AdEventNames.h"
#include "toolkit/events/ObservableEventKeys.h"

namespace game {

void LoadingSCreenView1::Start() {
    if (engine::GameObject* gifts = _giftsScreen.Get()) gifts->SetActive(false);
    if (engine::GameObject* loading = _loadingScreen.Get()) loading->SetActive(true);
    if (engine::Button* close = _closeButton.Get()) _close = close->onClick.Subscribe([this] { CollectGift(); });
}

bool LoadingSCreenView1::IsGiftShown() const {
    const engine::GameObject* gifts = _giftsScreen.Get();
    return gifts && gifts->activeSelf();
}

void LoadingSCreenView1::Close(bool afterAd) {
    OnLoadingScreenClosed.Raise();
    if (engine::GameObject* loading = _loadingScreen.Get()) loading->SetActive(false);
    if (!afterAd) {
        engine::Destroy(&gameObject());
        return;
    }
    if (engine::Text* label = _label.Get()) label->SetText(std::to_string(_collectedCoins));
    if (engine::GameObject* gifts = _giftsScreen.Get()) gifts->SetActive(true);
    _waitingGift = this;
    // The placement is wrapped in std::string because std::any would otherwise hold a const char*,
    // which Get<std::string> does not match.
    EventsObserver::Instance().RaiseEvent(
        AdEventNames::AppOpenWatched,
        {{ObservableEventKeys::AdPlacement, std::string(AdEventNames::AppOpenGiftPlacement)}});
}

void LoadingSCreenView1::OnDestroy() {
    // Clears only its own entry, so the end of one screen leaves another's waiting gift alone.
    if (_waitingGift == this) _waitingGift = nullptr;
    LoadingScreenBase::OnDestroy();
}

void LoadingSCreenView1::CollectGift() {
    if (!IsGiftShown()) return;
    // Dropping the click subscription before the raise keeps a second click from paying the coins
    // again.
    _close.Reset();
    if (_waitingGift == this) _waitingGift = nullptr;
    EventsObserver::Instance().RaiseEvent(AdEventNames::AppOpenRewardRecieved, {{"coins", _collectedCoins}});
    engine::Destroy(&gameObject());
}

}  // namespace game
