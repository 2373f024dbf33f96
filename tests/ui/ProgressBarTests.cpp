// ProgressBar: fill and holder rules, the "NN%" label set at once (halves to even) and the
// counting "NN %" label while the fill animates.
#include <string>
#include <vector>

#include "UiComponentTestKit.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/components/ProgressBar.h"
#include "ui/components/UIHelper.h"

using namespace engine;
using namespace game;
using ui_test::UiComponentTest;

namespace {

// Drives a ProgressBar built by hand on a test canvas and reads back what a player would see: the
// fill amount, whether the holder is active, and the label text. MakeBar wires the objects and
// leaves the fill image and label in the fixture for the tests to inspect while they step frames
// of 0.05 s. The label's spacing tells which path wrote it, "42%" for a direct update and "42 %"
// for a counting one. The last test drives UIHelper without a bar, on the shared tween manager,
// which it resets before and after so that no tween crosses into another test.
class ProgressBarTest : public UiComponentTest {
protected:
    // The bar's references are filled in after AddComponent, so call this before the world runs
    // its starts. Without a label the fixture's null pointer is what percentText receives. A
    // second call in one test points fillImage and label at the newer bar.
    ProgressBar* MakeBar(bool withLabel, bool activeOnStart = true) {
        Canvas* canvas = MakeCanvas();
        RectTransform* holderRect = Box(canvas, {0, 0}, {400, 50}, "BarHolder");
        fillImage = Box(holderRect, {0, 0}, {400, 50}, "Fill")->gameObject().AddComponent<Image>();
        fillImage->imageType = ImageType::Filled;
        if (withLabel) label = Box(holderRect, {0, 0}, {200, 50}, "Label")->gameObject().AddComponent<Text>();
        auto* bar = canvas->gameObject().AddComponent<ProgressBar>();
        bar->holder = &holderRect->gameObject();
        bar->barFill = fillImage;
        bar->percentText = label;
        bar->activeOnStart = activeOnStart;
        return bar;
    }
    Image* fillImage = nullptr;
    Text* label = nullptr;
};

TEST_F(ProgressBarTest, StartInitializesEmptyAndShowsHolderOnlyWhenActiveOnStart) {
    for (bool activeOnStart : {true, false}) {
        ProgressBar* bar = MakeBar(true, activeOnStart);
        // A fill other than zero goes in first, so the zero read below proves that the start
        // cleared it.
        fillImage->fillAmount = 0.6f;
        world.RunStarts();
        EXPECT_FLOAT_EQ(bar->fill(), 0.f);
        EXPECT_EQ(bar->holder->activeSelf(), activeOnStart);
        bar->Activate(1, 4);
        EXPECT_TRUE(bar->holder->activeSelf());
        EXPECT_FLOAT_EQ(bar->fill(), 0.25f);
        bar->Deactivate();
        EXPECT_FALSE(bar->holder->activeSelf());
    }
}

TEST_F(ProgressBarTest, LabelSetAtOnceRoundsHalvesToEven) {
    ProgressBar* bar = MakeBar(true);
    struct Case {
        float current, max;
        const char* text;
    };
    // Eighths are exact in binary, so these really are halves.
    const Case cases[] = {{1, 8, "12%"}, {3, 8, "38%"}, {5, 8, "62%"}, {3, 4, "75%"}, {0, 5, "0%"}, {2, 2, "100%"}};
    // 12.5 and 62.5 must go down to 12 and 62, where rounding halves up would give 13 and 63. 37.5
    // becomes 38 under either rule, so it guards against plain truncation instead.
    for (const Case& c : cases) {
        bar->UpdateBar(c.current, c.max);
        EXPECT_EQ(label->text, c.text) << c.current << "/" << c.max;
        EXPECT_FLOAT_EQ(bar->fill(), c.current / c.max);
    }
    bar->UpdateBar(0.5f);
    EXPECT_EQ(label->text, "50%");
}

TEST_F(ProgressBarTest, AnimatedUpdateShowsStartThenCountsToTargetAfterDelay) {
    ProgressBar* bar = MakeBar(true);
    bar->UpdateBar(0.42f);
    int completed = 0;
    bar->UpdateBar(0.57f, 1.f, 0.5f, [&] { ++completed; });
    EXPECT_EQ(label->text, "42%") << "first the current value, in the direct form";

    Frames(9);  // 0.45 s: still waiting
    EXPECT_EQ(label->text, "42%");
    EXPECT_FLOAT_EQ(bar->fill(), 0.42f);

    std::vector<int> shown;
    // These 22 frames are 1.1 s; with the 0.45 s already waited the count, the fill and the
    // callback must all be finished by 1.55 s.
    for (int i = 0; i < 22; ++i) {
        Frames(1);
        const std::string& t = label->text;
        // Only the leading direct-form frames are skipped. Once a counted value is stored, a
        // return to "42%" would fail the suffix check.
        if (shown.empty() && t == "42%") continue;  // the delay ends around here
        // Three characters are the least that hold a digit and " %"; a text shorter than two would
        // make size() - 2 wrap round.
        ASSERT_GE(t.size(), 3u);
        ASSERT_EQ(t.substr(t.size() - 2), " %") << t;
        shown.push_back(std::stoi(t));
    }
    EXPECT_LE(shown.front(), 43);
    EXPECT_GE(shown.front(), 42);
    EXPECT_EQ(shown.back(), 57);
    // Equal neighbours are allowed, because 15 percent steps spread over about 20 frames repeat
    // some numbers.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1], shown[i]);
    EXPECT_FLOAT_EQ(bar->fill(), 0.57f);
    EXPECT_EQ(completed, 1);
}

TEST_F(ProgressBarTest, NewUpdateReplacesRunningAnimation) {
    ProgressBar* bar = MakeBar(true);
    int completed = 0;
    bar->UpdateBar(1.f, 1.f, 0.f, [&] { ++completed; });
    Frames(5);
    bar->UpdateBar(0.1f);
    // A further 1.5 s gives a surviving animation time to pull the fill off 0.1 or to raise its
    // callback.
    Frames(30);
    EXPECT_FLOAT_EQ(bar->fill(), 0.1f);
    EXPECT_EQ(label->text, "10%");
    EXPECT_EQ(completed, 0);
}

TEST_F(ProgressBarTest, WithoutLabelOnlyTheFillMoves) {
    ProgressBar* bar = MakeBar(false);
    int completed = 0;
    bar->UpdateBar(3, 4, 0.5f, 0.f, [&] { ++completed; });
    Frames(20);
    EXPECT_FLOAT_EQ(bar->fill(), 0.75f);
    EXPECT_EQ(completed, 1);
    bar->UpdateBar(1, 0);  // a zero maximum is reported, not divided by
    EXPECT_FLOAT_EQ(bar->fill(), 0.f);
}

TEST(UIHelperTest, PercentTextCountsAndCallsBack) {
    TweenManager::Main().Reset();
    World world;
    auto* label = world.CreateGameObject("Label")->AddComponent<Text>();
    int done = 0;
    // The second number is the amount added, not the target: 10 and 5 end at "15 %".
    UIHelper::TweenPercentText(
        *label, 10, 5, [&] { ++done; }, 0.5f, 0.f);
    for (int i = 0; i < 20; ++i) TweenManager::Main().Update(0.05f, 0.05f);
    EXPECT_EQ(label->text, "15 %");
    EXPECT_EQ(done, 1);
    // The counting form sends halves to even as well: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(UIHelper::CountingPercentText(2.5f), "2 %");
    EXPECT_EQ(UIHelper::CountingPercentText(3.5f), "4 %");
    TweenManager::Main().Reset();
}

}  // namespace
