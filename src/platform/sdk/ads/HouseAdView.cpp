/*
 * Builds and drives the screen objects for house ads: the full-screen creative, the debugger page
 * and the banner strip. Nothing exists until the mediation first presents an ad, sets the banner
 * or opens the debugger; each of these calls Build, then fills in texts and switches a prepared
 * object on or off. Button presses go the other way, to the mediation, which the view leaves to
 * decide what happens next. Present and Dismiss also work as a pair that stops the game's time and
 * gives it back.
 */
#include "platform/sdk/ads/HouseAdView.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/runtime/Time.h"
#include "platform/text/StringTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// Creates a child of parent and hands back its RectTransform, from which callers reach the object
// through gameObject().
RectTransform* Element(World& world, GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject* go = world.CreateGameObject(name, &parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

Image* Fill(GameObject* go, Color color) {
    auto* image = go->AddComponent<Image>();
    image->color = color;
    return image;
}

// Both anchors and the pivot are the middle, so position is an offset from the parent's centre:
// the Countdown at (0, -700) sits below the centre of the ad. The text itself is left for the
// caller to set.
Text* Label(World& world, GameObject* parent, const char* name, Vector2 position, Vector2 size, float fontSize,
            Color color, bool bold = false) {
    RectTransform* rt = Element(world, parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* text = rt->gameObject().AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->bold = bold;
    return text;
}

constexpr Color kBackdrop{0.08f, 0.04f, 0.12f, 0.96f};
constexpr Color kCard{0.93f, 0.36f, 0.62f, 1.f};
constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr Color kBadge{1.f, 0.85f, 0.25f, 1.f};

}  // namespace

// Does nothing while both roots are there, so it can be called before each use. Otherwise it makes
// the whole set and points every Ref at the new objects. The ad, debugger and banner start
// inactive, so building shows nothing by itself.
void HouseAdView::Build() {
    if (_root && _bannerRoot) return;
    World& world = World::Current();
    GameObject* root = world.CreateGameObject("HouseAdView");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = SortingOrder;
    // Keeps the view across scene loads, so an ad or banner isn't lost when the game changes
    // scene.
    world.DontDestroyOnLoad(root);
    _root = root;

    GameObject* ad = &Element(world, root, "Ad", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    Fill(ad, kBackdrop);  // also keeps touches from reaching the game underneath
    _ad = ad;
    GameObject* card =
        &Element(world, ad, "Creative", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {860, 1100})->gameObject();
    Fill(card, kCard);
    // The handler captures this, so its subscription is held in a member of the view and not in a
    // local.
    _buttons += card->AddComponent<Button>()->onClick.Subscribe([this] { PressCreative(); });
    _title = Label(world, card, "Title", {0, 120}, {760, 420}, 84, kWhite, true);
    _caption = Label(world, card, "Caption", {0, -330}, {760, 160}, 48, kWhite);
    _caption->SetText("Style Sprint - play it now");
    Text* badge = Label(world, ad, "Badge", {-430, 860}, {140, 70}, 40, kBadge, true);
    badge->SetText("Ad");
    _countdown = Label(world, ad, "Countdown", {0, -700}, {600, 90}, 52, kWhite);
    GameObject* close =
        &Element(world, ad, "Close", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 860}, {130, 130})->gameObject();
    Fill(close, Color{0.f, 0.f, 0.f, 0.7f});
    _buttons += close->AddComponent<Button>()->onClick.Subscribe([this] { PressClose(); });
    Label(world, close, "X", {0, 0}, {130, 130}, 64, kWhite, true)->SetText("X");
    ad->SetActive(false);

    GameObject* debugger =
        &Element(world, root, "MediationDebugger", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    Fill(debugger, Color{0.05f, 0.05f, 0.08f, 0.97f});
    Label(world, debugger, "Heading", {0, 820}, {900, 100}, 60, kBadge, true)->SetText("Mediation debugger");
    _debuggerText = Label(world, debugger, "Report", {0, 100}, {940, 1300}, 36, kWhite);
    GameObject* closeDebugger =
        &Element(world, debugger, "Close", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -760}, {360, 120})
             ->gameObject();
    Fill(closeDebugger, kCard);
    _buttons += closeDebugger->AddComponent<Button>()->onClick.Subscribe([this] { HideDebugger(); });
    Label(world, closeDebugger, "CloseLabel", {0, 0}, {360, 120}, 48, kWhite, true)->SetText("Close");
    debugger->SetActive(false);
    _debugger = debugger;

    // The banner has a canvas of its own, under the game's screens.
    GameObject* bannerRoot = world.CreateGameObject("HouseAdBanner");
    bannerRoot->AddComponent<RectTransform>();
    bannerRoot->AddComponent<Canvas>()->sortingOrder = BannerSortingOrder;
    world.DontDestroyOnLoad(bannerRoot);
    _bannerRoot = bannerRoot;
    // Anchored along the bottom edge from left to right with the pivot at its foot, so the strip
    // takes the full width and rises BannerHeight from the bottom.
    GameObject* banner =
        &Element(world, bannerRoot, "Banner", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, BannerHeight})->gameObject();
    Fill(banner, Color{0.f, 0.f, 0.f, 1.f});
    _bannerText = Label(world, banner, "BannerText", {0, 0}, {1000, 130}, 44, kWhite);
    Label(world, banner, "BannerBadge", {-470, 40}, {90, 50}, 30, kBadge, true)->SetText("Ad");
    banner->SetActive(false);
    _banner = banner;
}

// Build has to come first, as the title is used without a check. _rewarded has to be set before
// UpdateCountdown, which picks its wording by it; otherwise the first countdown would follow the
// previous ad's format.
void HouseAdView::Present(const AdInfo& info, double watchSeconds) {
    Build();
    _title->SetText(info.creative.empty() ? "Style Sprint" : info.creative);
    _rewarded = info.format == AdFormat::Rewarded;
    UpdateCountdown(watchSeconds);
    _ad->SetActive(true);
    // A full-screen ad holds the game as a phone's ad activity would: nothing runs on behind it.
    if (Time::timeScale() != 0.f) {
        // Taken only when time is running. If the game was already paused, Dismiss has nothing to
        // give back and the pause stays. A second Present before Dismiss finds the scale at 0 and
        // so keeps the scale saved by the first.
        _holdsGame = true;
        _heldTimeScale = Time::timeScale();
        Time::SetTimeScale(0.f);
    }
}

// Unlike Present, this doesn't build the view; without a countdown text it just returns.
void HouseAdView::UpdateCountdown(double secondsLeft) {
    if (!_countdown) return;
    // Rounds up, so the viewer sees 5 for 4.2 seconds and still 1 for 0.3. Zero and negative times
    // give 0, which clears the text.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
    // Only a rewarded ad promises something at its end.
    _countdown->SetText(seconds > 0
                            ? LocalizeFormat(_rewarded ? "Ads.RewardIn" : "Ads.EndsIn", {std::to_string(seconds)})
                            : std::string());
}

// Can be called with no ad up: the hold flag makes sure the time scale is given back once at most
// for each hold.
void HouseAdView::Dismiss() {
    if (_ad) _ad->SetActive(false);
    if (_holdsGame) {
        _holdsGame = false;
        // Left as it is when something else changed the time scale meanwhile.
        if (Time::timeScale() == 0.f) Time::SetTimeScale(_heldTimeScale);
    }
}

// Hiding leaves the old text in place, so BannerText still returns it; ask IsBannerVisible whether
// the strip is up.
void HouseAdView::SetBannerVisible(bool visible, const std::string& creative) {
    Build();
    if (visible) _bannerText->SetText(creative);
    _banner->SetActive(visible);
}

void HouseAdView::ShowDebugger(const std::string& report) {
    Build();
    _debuggerText->SetText(report);
    _debugger->SetActive(true);
}

// Touches only the page; the debugger doesn't hold the game's time, so there is nothing to
// restore.
void HouseAdView::HideDebugger() {
    if (_debugger) _debugger->SetActive(false);
}

bool HouseAdView::IsDebuggerVisible() const { return _debugger && _debugger->activeSelf(); }

// These checks read the object's own active flag and answer false before the view is built.
bool HouseAdView::IsAdVisible() const { return _ad && _ad->activeSelf(); }
bool HouseAdView::IsBannerVisible() const { return _banner && _banner->activeSelf(); }
// Gives the last title set, even after Dismiss; it is empty only when there is no title text or
// that text is empty.
std::string HouseAdView::AdTitle() const { return _title ? _title->text : std::string(); }
std::string HouseAdView::Countdown() const { return _countdown ? _countdown->text : std::string(); }
std::string HouseAdView::BannerText() const { return _bannerText ? _bannerText->text : std::string(); }

// Hides nothing here. The ad leaves the screen only through Dismiss, so the mediation's state and
// the view stay in step.
void HouseAdView::PressClose() { _mediation.CloseShowingAd(); }
void HouseAdView::PressCreative() { _mediation.ClickShowingAd(); }

}  // namespace engine
