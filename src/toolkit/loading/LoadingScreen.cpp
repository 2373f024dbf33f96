/*
 * Builds the two loading screens in code, without a template. ShowCold and ShowSoft each make a
 * root that survives scene loads, add the view component, hang the pages under the root and finish
 * with Begin, which starts the wait. The view has to exist before its pages, because LoadingPage
 * writes the spinner straight into the view's _loadingBar. The small helpers above them only
 * create and style elements.
 */
#include "toolkit/loading/LoadingScreen.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toolkit/loading/LoadingSCreenView.h"
#include "toolkit/loading/LoadingSCreenView1.h"

namespace game {

namespace {

constexpr engine::Color kLoadingBackdrop{0.98f, 0.55f, 0.72f, 1.f};
// Also the text colour of the Collect label, so a change here shows in both places.
constexpr engine::Color kLoadingPanel{0.45f, 0.16f, 0.42f, 0.92f};
constexpr engine::Color kLoadingWhite{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kLoadingGold{1.f, 0.83f, 0.25f, 1.f};

// The parent is dereferenced at once and must not be null. Position and size are read relative to
// the anchors, so the same numbers mean different things for a stretched and a centred element.
engine::RectTransform* LoadingElement(engine::World& world, engine::GameObject* parent, const char* name,
                                      engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 position,
                                      engine::Vector2 size) {
    engine::GameObject* go = world.CreateGameObject(name, &parent->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

// Both anchors sit at the parent's middle, so position is an offset from there and size is the
// element's full size.
engine::GameObject* LoadingCentred(engine::World& world, engine::GameObject* parent, const char* name,
                                   engine::Vector2 position, engine::Vector2 size) {
    return &LoadingElement(world, parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size)->gameObject();
}

engine::Image* LoadingFill(engine::GameObject* go, engine::Color color, const char* sprite = "") {
    auto* image = go->AddComponent<engine::Image>();
    image->color = color;
    image->sprite = sprite;
    // A caller that passes a sprite but wants another image type must set it after this call, as
    // the coin does.
    if (*sprite) image->imageType = engine::ImageType::Sliced;
    return image;
}

// With a `key` the label's text comes from the string table (`text` until it wakes), so it follows
// the player's language.
engine::Text* LoadingLabel(engine::World& world, engine::GameObject* parent, const char* name, engine::Vector2 position,
                           engine::Vector2 size, float fontSize, engine::Color color, const char* text,
                           bool bold = false, const char* key = nullptr) {
    auto* label = LoadingCentred(world, parent, name, position, size)->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->SetText(text);
    if (key) {
        label->textKey = key;
        label->ApplyTextKey();
    }
    return label;
}

// The root with its canvas, kept across scene loads, and the loading page under it.
engine::GameObject* LoadingRoot(engine::World& world, const char* name) {
    engine::GameObject* root = world.CreateGameObject(name);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->sortingOrder = LoadingScreenBase::SortingOrder;
    world.DontDestroyOnLoad(root);
    return root;
}

engine::GameObject* LoadingPage(engine::World& world, engine::GameObject* root, const char* lineKey, const char* line,
                                engine::Ref<engine::Transform>& spinner) {
    // Anchors at opposite corners with a zero size delta stretch the page over the whole root,
    // whatever the screen size.
    engine::GameObject* page = &LoadingElement(world, root, "Loading", {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject();
    LoadingFill(page, kLoadingBackdrop);  // also keeps touches from the game underneath
    LoadingLabel(world, page, "Title", {0, 380}, {900, 200}, 120, kLoadingWhite, "Style Sprint", true);
    LoadingLabel(world, page, "Line", {0, -420}, {900, 90}, 52, kLoadingWhite, line, false, lineKey);
    engine::GameObject* ring = LoadingCentred(world, page, "LoadingBar", {0, -120}, {220, 220});
    engine::Image* image = LoadingFill(ring, kLoadingWhite);
    image->sprite = "Ring/16";
    // Set after LoadingFill, which knows only the sliced type. A radial fill of 0.75 draws 270 of
    // 360 degrees, and the gap makes the ring's turning visible.
    image->imageType = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Radial360;
    image->fillAmount = 0.75f;
    // Handed back through the reference, so the view holds the ring's transform and not its image.
    spinner = &ring->transform();
    return page;
}

}  // namespace

LoadingSCreenView* LoadingScreen::ShowCold(std::function<bool()> coldAppOpenAvailable) {
    engine::World* world = engine::World::CurrentOrNull();
    // With no current world nothing is built; callers must be ready for a null view.
    if (!world) return nullptr;
    engine::GameObject* root = LoadingRoot(*world, "ColdLoadingScreen");
    auto* view = root->AddComponent<LoadingSCreenView>();
    LoadingPage(*world, root, "Loading.Cold", "Loading...", view->_loadingBar);
    // Testing the function first matters because calling an empty std::function throws. The answer
    // taken here only picks the length of the wait; the function itself is then moved into the
    // view, so it must not be called here afterwards.
    const bool withAd = coldAppOpenAvailable && coldAppOpenAvailable();
    view->Begin(withAd ? ColdWaitWithAd : ColdWaitWithoutAd, std::move(coldAppOpenAvailable));
    return view;
}

LoadingSCreenView1* LoadingScreen::ShowSoft() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    engine::GameObject* root = LoadingRoot(*world, "SoftLoadingScreen");
    auto* view = root->AddComponent<LoadingSCreenView1>();
    // Close switches this page off when the gift page takes over, so the view needs the page as
    // well as the spinner.
    view->_loadingScreen = LoadingPage(*world, root, "Loading.Welcome", "Welcome back!", view->_loadingBar);

    // A sibling of the loading page, not a child: hiding the loading page would otherwise hide the
    // gift too.
    engine::GameObject* gifts = &LoadingElement(*world, root, "Gifts", {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject();
    // Black at 0.6 alpha dims what lies behind the panel once the loading page is off.
    LoadingFill(gifts, engine::Color{0.f, 0.f, 0.f, 0.6f});
    engine::GameObject* panel = LoadingCentred(*world, gifts, "Panel", {0, 0}, {820, 900});
    LoadingFill(panel, kLoadingPanel, "RoundedRect/48");
    LoadingLabel(*world, panel, "Heading", {0, 320}, {760, 120}, 70, kLoadingWhite, "Thanks for watching!", true,
                 "Loading.GiftTitle");
    // LoadingFill made the named sprite sliced; the coin is a plain picture, so the type is put
    // back to Simple.
    LoadingFill(LoadingCentred(*world, panel, "Coin", {-110, 60}, {180, 180}), kLoadingGold, "Coin")->imageType =
        engine::ImageType::Simple;
    // Starts without text and has no string-table key, because Close writes the number of coins
    // into it. It meets the coin's edge exactly: the coin spans -110 ± 90, up to -20, and the
    // label 110 ± 130, from -20.
    view->_label = LoadingLabel(*world, panel, "Coins", {110, 60}, {260, 180}, 110, kLoadingGold, "", true);
    engine::GameObject* collect = LoadingCentred(*world, panel, "CollectButton", {0, -270}, {460, 150});
    LoadingFill(collect, kLoadingGold, "Pill");
    view->_closeButton = collect->AddComponent<engine::Button>();
    LoadingLabel(*world, collect, "CollectLabel", {0, 0}, {460, 150}, 60, kLoadingPanel, "Collect", true,
                 "Loading.Collect");
    view->_giftsScreen = gifts;
    // Hidden as soon as it is built, without waiting for the view's Start, which hides it as well.
    gifts->SetActive(false);
    // Comes last, when every reference of the view is filled. The empty second argument means that
    // no availability check is handed over, unlike in ShowCold.
    view->Begin(LoadingSCreenView1::WaitSeconds, {});
    return view;
}

}  // namespace game
