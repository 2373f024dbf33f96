// The panel drawn in a headless ImGui context and pressed by a scripted pointer: the launcher
// opens it and can be dragged; each control reaches the game only through the queue, with the
// value the developer chose, and within its range.
#ifdef STYLESPRINT_DEVTOOLS

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/devtools/HeadlessImGui.h"
#include "platform/devtools/imgui/DevPanelView.h"

using namespace engine;

namespace {

// Runs the panel view frame by frame and presses what it drew. Drawing records where each item
// landed, and Click and Drag look their path up there, so a test has to draw an item before it can
// press it. Control callbacks run in RunPending, which the tests call by hand to separate a press
// from its effect. The progress tab differs: an edit there changes the field during drawing, and
// only the announcement waits for the queue.
class DevPanelViewTest : public ::testing::Test {
protected:
    void SetUp() override { panel.open = true; }
    void Draw() {
        // The null takes the place of the World that the scene explorer tests pass; nothing drawn
        // here needs one.
        imgui.Frame([this] { view.Draw(nullptr); });
    }
    bool Click(const std::string& path) {
        return imgui.Click(path, view.rects(), [this] { view.Draw(nullptr); });
    }

    devtest::HeadlessImGui imgui;
    DevPanel panel;
    // The view is built on the panel, so it has to be declared after it.
    DevPanelView view{panel};
};

TEST_F(DevPanelViewTest, TheLauncherOpensAndClosesThePanelButADragOnlyMovesIt) {
    panel.open = false;
    Draw();
    EXPECT_FALSE(view.rects().Find("Tab/Cheats"));
    ASSERT_TRUE(Click("Launcher"));
    EXPECT_TRUE(panel.open);
    EXPECT_TRUE(view.rects().Find("Tab/Cheats"));

    // The start is read before the drag because the drag is relative: the launcher must end 120 to
    // the left and 200 further down, to within a pixel.
    const float x = panel.launcherX, y = panel.launcherY;
    ASSERT_TRUE(imgui.Drag("Launcher", -120.f, 200.f, view.rects(), [this] { view.Draw(nullptr); }));
    EXPECT_TRUE(panel.open) << "a drag must not toggle the panel";
    EXPECT_NEAR(panel.launcherX, x - 120.f, 1.f);
    EXPECT_NEAR(panel.launcherY, y + 200.f, 1.f);

    // The path is looked up afresh, so this click lands on the launcher where the drag left it.
    ASSERT_TRUE(Click("Launcher"));
    EXPECT_FALSE(panel.open);
}

TEST_F(DevPanelViewTest, AButtonPressReachesTheGameAtTheNextRunNotWhileDrawing) {
    std::vector<std::string> pressed;
    DevControls level = panel.Section("Level");
    // Same label twice in one section: each must press its own.
    level.Button("win", [&] { pressed.push_back("first"); }).Button("win", [&] { pressed.push_back("second"); });
    Draw();
    // The second "win" is recorded last under the shared path; press it.
    ASSERT_TRUE(Click("Cheats/Level/win"));
    EXPECT_TRUE(pressed.empty());
    panel.RunPending();
    EXPECT_EQ(pressed, (std::vector<std::string>{"second"}));
}

TEST_F(DevPanelViewTest, ASliderSetsItsValueWithinItsRange) {
    // Both values start inside their ranges, 1 in 0 to 4 and 3 in 1 to 9, so ending exactly on a
    // limit also proves that the drag took effect.
    float scale = 1.f;
    int64_t lives = 3;
    DevControls world = panel.Section("World");
    world
        .Slider(
            "time scale", 0.f, 4.f, [&] { return scale; }, [&](float v) { scale = v; })
        .IntSlider(
            "lives", 1, 9, [&] { return lives; }, [&](int64_t v) { lives = v; });
    Draw();
    // Pressed and dragged far past either end: the values stop at the range.
    ASSERT_TRUE(imgui.Drag("Cheats/World/time scale", 2000.f, 0.f, view.rects(), [this] { view.Draw(nullptr); }));
    ASSERT_TRUE(imgui.Drag("Cheats/World/lives", -2000.f, 0.f, view.rects(), [this] { view.Draw(nullptr); }));
    panel.RunPending();
    EXPECT_FLOAT_EQ(scale, 4.f);
    EXPECT_EQ(lives, 1);
}

TEST_F(DevPanelViewTest, ADropDownSetsTheChosenEntrysValue) {
    int64_t chosen = 0;
    DevControls levels = panel.Section("Levels");
    levels.Dropdown(
        "level type", {{0, "Regular"}, {2, "PetCustomize"}, {3, "HomeBuild"}}, [&] { return chosen; },
        [&](int64_t v) { chosen = v; });
    Draw();
    ASSERT_TRUE(Click("Cheats/Levels/level type"));
    Draw();  // a new popup is laid out hidden for a frame; its entries settle on the next
    ASSERT_TRUE(Click("Cheats/Levels/level type/HomeBuild"));
    panel.RunPending();
    // HomeBuild is the entry at index 2 but carries 3, so this shows that the value was passed on
    // and not the position.
    EXPECT_EQ(chosen, 3);
}

TEST_F(DevPanelViewTest, AToggleAndAPainterSwitch) {
    bool network = true;
    DevControls world = panel.Section("World");
    world
        .Toggle(
            "network", [&] { return network; }, [&](bool on) { network = on; })
        .Painter("colliders", [](std::vector<DevLine>&) {});
    Draw();
    ASSERT_TRUE(Click("Cheats/World/network"));
    ASSERT_TRUE(Click("Cheats/World/colliders"));
    // A painter's switch is a flag on the control itself and changes with the click, while a
    // toggle has to call into the game.
    EXPECT_TRUE(panel.Find("World", "colliders")->painting);
    EXPECT_TRUE(network) << "the toggle waits for the queue";
    panel.RunPending();
    EXPECT_FALSE(network);
}

TEST_F(DevPanelViewTest, AnInputAppliesOnEnterAndShowsWhyItRefusedText) {
    std::vector<std::string> applied;
    DevControls levels = panel.Section("Levels");
    levels.Input(
        "go to level", [] { return std::string(); },
        [&](const std::string& text) {
            // The returned string is the verdict: an empty one accepts the text, and any other
            // becomes the control's error.
            if (text != "12") return "go to level: expected a whole number from 1 to 40, got '" + text + "'";
            applied.push_back(text);
            return std::string();
        });
    const auto draw = [this] { view.Draw(nullptr); };
    Draw();
    ASSERT_TRUE(Click("Cheats/Levels/go to level"));
    imgui.Type("x1", draw, /*enter=*/false);
    panel.RunPending();
    EXPECT_TRUE(applied.empty()) << "nothing applies before Enter";
    // No characters are added here, only Enter, so what gets submitted is the "x1" left in the
    // field by the call before.
    imgui.Type("", draw, /*enter=*/true);
    panel.RunPending();
    EXPECT_EQ(panel.Find("Levels", "go to level")->error,
              "go to level: expected a whole number from 1 to 40, got 'x1'");

    // The field is clicked again to give it the focus. The callback then has to receive exactly
    // "12", with nothing left of the refused "x1".
    ASSERT_TRUE(Click("Cheats/Levels/go to level"));
    imgui.Type("12", draw, /*enter=*/true);
    panel.RunPending();
    EXPECT_EQ(applied, (std::vector<std::string>{"12"}));
    // Accepted text also clears the error of the attempt before it.
    EXPECT_EQ(panel.Find("Levels", "go to level")->error, "");
}

// The progress tab knows this record only through Fields, and the names given there become item
// paths such as "Progress/guideShowed".
struct StoredFlags {
    bool guideShowed = false;
    int64_t money = 10;
    void Fields(FieldVisitor& v) {
        v.Field("guideShowed", guideShowed);
        v.Field("money", money);
    }
};

TEST_F(DevPanelViewTest, AnEditInTheProgressTabIsWrittenAndAnnouncedOnceThroughTheQueue) {
    StoredFlags stored;
    int announced = 0;
    panel.SetProgressSource([&stored](FieldVisitor& v) { stored.Fields(v); }, [&announced] { ++announced; });
    view.ShowTab(DevTab::Progress);
    Draw();
    // Drawing repeatedly without input checks that merely visiting the fields is not taken for an
    // edit.
    Draw();
    panel.RunPending();
    EXPECT_EQ(announced, 0) << "looking at the progress is no edit";
    ASSERT_TRUE(Click("Progress/guideShowed"));
    EXPECT_TRUE(stored.guideShowed);
    EXPECT_EQ(announced, 0);
    panel.RunPending();
    // The click spans three frames, yet the one flipped flag gives a single announcement.
    EXPECT_EQ(announced, 1);
}

}  // namespace

#endif
