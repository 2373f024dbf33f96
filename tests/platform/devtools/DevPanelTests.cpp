// The developer panel's registry: controls live as long as their group, sections keep their
// order, and what the panel queues runs later, only for controls still registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/devtools/DevPanel.h"

using namespace engine;

namespace {

// Drives the panel without drawing it: controls are added through the group that Section returns,
// then read back from the panel's own list. A group's lifetime decides how long its controls stay
// listed, so the tests hold groups in named variables or in a unique_ptr they can reset. Actions
// go in through Queue, or through QueueFor with a control's id, and wait there until RunPending is
// called.
enum class Mood { Calm = 0, Busy = 3, Gone = 7 };

}  // namespace

template <>
struct engine::EnumNames<Mood> {
    // The values have gaps, so in the drop-down test the position of an entry cannot pass for its
    // value: Gone is at index 2 but stands for 7.
    static constexpr std::pair<Mood, const char*> values[] = {
        {Mood::Calm, "Calm"}, {Mood::Busy, "Busy"}, {Mood::Gone, "Gone"}};
};

namespace {

std::vector<std::string> Labels(const DevPanel& panel) {
    std::vector<std::string> labels;
    for (const DevControl& c : panel.controls()) labels.push_back(c.section + "/" + c.label);
    return labels;
}

TEST(DevPanelTest, ControlsLeaveThePanelWithTheirGroup) {
    DevPanel panel;
    DevControls kept = panel.Section("Money");
    kept.Button("+100", [] {});
    {
        DevControls scene = panel.Section("Level");
        scene.Button("win", [] {}).Separator();
        // The separator counts as a control too: "+100", "win" and the line after it make three.
        EXPECT_EQ(panel.controls().size(), 3u);
    }
    EXPECT_EQ(Labels(panel), (std::vector<std::string>{"Money/+100"}));

    // A moved group keeps its controls; the one assigned over lets its own go.
    DevControls moved = std::move(kept);
    // The emptied group is still destroyed at the end of the test, so it must no longer hold
    // "+100", which now belongs to another group.
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(panel.controls().size(), 1u);
    DevControls other = panel.Section("Other");
    other.Button("x", [] {});
    other = std::move(moved);
    EXPECT_EQ(Labels(panel), (std::vector<std::string>{"Money/+100"}));
}

TEST(DevPanelTest, SectionsKeepTheOrderTheyWereFirstUsedIn) {
    DevPanel panel;
    DevControls a = panel.Section("World");
    DevControls b = panel.Section("Money");
    DevControls c = panel.Section("World");
    // A section takes its place when its first control is added, not when Section is called: World
    // was asked for first, yet Money leads because "+100" goes in before "time".
    b.Button("+100", [] {});
    a.Button("time", [] {});
    c.Button("network", [] {});
    EXPECT_EQ(panel.Sections(), (std::vector<std::string>{"Money", "World"}));
    ASSERT_NE(panel.Find("World", "network"), nullptr);
    EXPECT_EQ(panel.Find("Money", "network"), nullptr);
}

TEST(DevPanelTest, QueuedActionsRunInOrderAndTheirOwnQueueingWaitsForTheNextRun) {
    DevPanel panel;
    std::vector<int> ran;
    // The inner action is queued while the first run is under way, so that run gives 1, 2 and the
    // next one adds 3. If it joined the current run, an action that queues itself again would keep
    // RunPending from returning.
    panel.Queue([&] {
        ran.push_back(1);
        panel.Queue([&] { ran.push_back(3); });
    });
    panel.Queue([&] { ran.push_back(2); });
    panel.RunPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    panel.RunPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(DevPanelTest, APressForAControlRemovedBeforeTheRunIsDropped) {
    DevPanel panel;
    int presses = 0;
    auto group = std::make_unique<DevControls>(panel.Section("Level"));
    group->Button("win", [&presses] { ++presses; });
    const uint64_t id = panel.controls().front().id;
    // The press is tied to an id and not to a reference, so it can outlive the control; once the
    // group is gone the id matches nothing and the lambda is not called.
    panel.QueueFor(id, [](DevControl& c) { c.press(); });
    group.reset();  // e.g. the level that registered it was unloaded in between
    panel.RunPending();
    EXPECT_EQ(presses, 0);
}

TEST(DevPanelTest, AnActionMayRemoveControlsWhileTheQueueRuns) {
    DevPanel panel;
    auto group = std::make_unique<DevControls>(panel.Section("Level"));
    int presses = 0;
    // Pressing "unload" destroys the group, and with it the control whose callback is still
    // running. The run has to survive that and then drop the "win" press queued behind it.
    group->Button("unload", [&] { group.reset(); }).Button("win", [&presses] { ++presses; });
    const uint64_t unload = panel.controls()[0].id, win = panel.controls()[1].id;
    panel.QueueFor(unload, [](DevControl& c) { c.press(); });
    panel.QueueFor(win, [](DevControl& c) { c.press(); });
    panel.RunPending();
    EXPECT_TRUE(panel.controls().empty());
    EXPECT_EQ(presses, 0);
}

TEST(DevPanelTest, OnlyPaintersThatAreOnGiveLines) {
    DevPanel panel;
    DevControls group = panel.Section("World");
    group.Painter("colliders",
                  [](std::vector<DevLine>& out) {
                      out.push_back({Vector3{0.f}, Vector3{1.f}, {}});
                  })
        .Painter("path", [](std::vector<DevLine>& out) { out.resize(out.size() + 2); });
    // "colliders" would add one line and "path" two, so the final size of 2 shows that only "path"
    // ran. Painters add to the vector they are handed, which they share.
    std::vector<DevLine> lines;
    panel.CollectLines(lines);
    EXPECT_TRUE(lines.empty());
    panel.Find("World", "path")->painting = true;
    panel.CollectLines(lines);
    EXPECT_EQ(lines.size(), 2u);
}

TEST(DevPanelTest, AnEnumDropDownOffersTheNamesAndDealsInTheValues) {
    DevPanel panel;
    Mood mood = Mood::Calm;
    DevControls group = panel.Section("World");
    group.Dropdown<Mood>(
        "mood", [&mood] { return mood; }, [&mood](Mood m) { mood = m; });
    DevControl& c = panel.controls().front();
    EXPECT_EQ(c.choices, (std::vector<std::pair<int64_t, std::string>>{{0, "Calm"}, {3, "Busy"}, {7, "Gone"}}));
    // setInt takes the enum's value, not the index of the choice.
    c.setInt(7);
    EXPECT_EQ(mood, Mood::Gone);
    EXPECT_EQ(c.getInt(), 7);
}

TEST(DevPanelTest, ASliderRangeGivenBackwardsIsPutRightWayRound) {
    DevPanel panel;
    DevControls group = panel.Section("World");
    group
        .Slider(
            "scale", 4.f, 0.f, [] { return 1.f; }, [](float) {})
        .IntSlider(
            "lives", 9, 1, [] { return int64_t{1}; }, [](int64_t) {});
    const DevControl& f = panel.controls()[0];
    const DevControl& i = panel.controls()[1];
    // Swapped ends are accepted and reordered, not refused: 4 to 0 becomes 0 to 4, and 9 to 1
    // becomes 1 to 9.
    EXPECT_EQ(std::make_pair(f.minFloat, f.maxFloat), std::make_pair(0.f, 4.f));
    EXPECT_EQ(std::make_pair(i.minInt, i.maxInt), std::make_pair(int64_t{1}, int64_t{9}));
}

}  // namespace
