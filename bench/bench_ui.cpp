// UI frame cost: layout and draw-list generation for a full screen of UI (about 150 elements,
// 40 of them texts), as the UI system does once per frame. Reports quads per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/object/World.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiSystem.h"

using namespace engine;

namespace {

// Makes one child of `parent` and fills in its rectangle. The RectTransform comes back so that the
// caller can add an Image, Text or Button to its object, or pass its transform as the parent of
// further elements.
RectTransform* Add(World& world, Transform& parent, Vector2 aMin, Vector2 aMax, Vector2 pos, Vector2 size) {
    GameObject* go = world.CreateGameObject("E", &parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = aMin;
    rt->anchorMax = aMax;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

// A shop-like screen: a header, a 4x7 grid of cards (background, icon, price pill with a
// coin and a label, a button), and a footer. Returns the number of UI objects made.
int BuildScreen(World& world) {
    // The root has no parent and carries the Canvas. Everything else hangs below it up to three
    // levels deep: canvas, card, pill, then coin or price.
    GameObject* root = world.CreateGameObject("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    int count = 1;
    Transform& canvas = root->transform();
    RectTransform* header = Add(world, canvas, {0, 1}, {1, 1}, {0, -100}, {-40, 160});
    header->gameObject().AddComponent<Image>()->sprite = "RoundedRect/40";
    auto* title = Add(world, header->transform(), {0, 0}, {1, 1}, {0, 0}, {-40, 0})->gameObject().AddComponent<Text>();
    title->text = "<color=#FF4F8B>Shop</color> <b>Deals</b>";
    title->fontSize = 80;
    count += 2;
    for (int i = 0; i < 28; ++i) {
        // The column is i % 4 and the row is i / 4 in whole numbers. Card 5 is in column 1, row 1,
        // so x = -390 + 260 = -130 and y = 620 - 220 = 400; the last card, 27, lands at 390, -700.
        const float x = -390.f + float(i % 4) * 260.f, y = 620.f - float(i / 4) * 220.f;
        RectTransform* card = Add(world, canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {240, 200});
        auto* bg = card->gameObject().AddComponent<Image>();
        bg->sprite = "RoundedRect/24";
        bg->imageType = ImageType::Sliced;
        card->gameObject().AddComponent<Button>();
        Add(world, card->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {100, 100})
            ->gameObject()
            .AddComponent<Image>()
            ->sprite = (i % 2) ? "Star" : "Heart";
        RectTransform* pill = Add(world, card->transform(), {0.5f, 0}, {0.5f, 0}, {0, 30}, {180, 50});
        auto* pillImage = pill->gameObject().AddComponent<Image>();
        pillImage->sprite = "Pill";
        pillImage->imageType = ImageType::Sliced;
        Add(world, pill->transform(), {0, 0.5f}, {0, 0.5f}, {30, 0}, {40, 40})
            ->gameObject()
            .AddComponent<Image>()
            ->sprite = "Coin";
        // Counts the card, icon, pill and coin; the price below is the fifth. The Button is a
        // component on the card's own object, so it adds nothing.
        count += 4;
        if (i < 37) {
            auto* price =
                Add(world, pill->transform(), {0, 0}, {1, 1}, {20, 0}, {-40, 0})->gameObject().AddComponent<Text>();
            price->text = std::to_string(100 * (i + 1));
            price->fontSize = 34;
            ++count;
        }
    }
    // These bring the texts to 1 title + 28 prices + 11 tips = 40.
    for (int i = 0; i < 11; ++i) {
        auto* t = Add(world, canvas, {0, 0}, {1, 0}, {0, 100.f + float(i) * 10.f}, {-40, 60})
                      ->gameObject()
                      .AddComponent<Text>();
        t->text = "Tip " + std::to_string(i) + ": tap a card to try it on";
        t->fontSize = 30;
        ++count;
    }
    auto* ring = Add(world, canvas, {0.5f, 0}, {0.5f, 0}, {0, 300}, {200, 200})->gameObject().AddComponent<Image>();
    ring->sprite = "Ring";
    ring->imageType = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillAmount = 0.7f;
    // The ring is the last one: 1 canvas + 2 for the header + 28 cards of 5 + 11 tips + 1 ring =
    // 155.
    return count + 1;
}

// The screen is built once, outside the timed loop, and nothing changes it between iterations, so
// the time is that of producing the same frame again.
void BM_UiFrame(benchmark::State& state) {
    Screen::SetSize(1080, 1920);
    World world;
    const int elements = BuildScreen(world);
    UiSystem system;
    DrawList2D list;
    system.BuildFrame(list);  // bakes sprites and font atlases once
    for (auto _ : state) {
        list.Clear();
        system.BuildFrame(list);
        // Makes the quads count as used, so the compiler cannot drop the work that produced them.
        benchmark::DoNotOptimize(list.quads().data());
    }
    state.counters["elements"] = double(elements);
    // Written by hand, unlike the other two counters, so a change to the texts in BuildScreen has
    // to be repeated here.
    state.counters["texts"] = 40;
    state.counters["quads"] = double(system.lastQuadCount());
    UiInput::Reset();
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
