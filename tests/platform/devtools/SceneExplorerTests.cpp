// The scene explorer reads and writes fields through the engine's field reflection, headless: looking
// at a record changes nothing, each shape of field takes the developer's edit (within the
// field's type), a record's after-reading tidy-up runs only after a real edit, and the scene
// scene explorer shows an object's components and switches them through the panel's queue.
#ifdef STYLESPRINT_DEVTOOLS

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/JsonWriter.h"
#include "platform/devtools/DevPanel.h"
#include "platform/devtools/HeadlessImGui.h"
#include "platform/devtools/imgui/DevPanelView.h"
#include "platform/devtools/imgui/FieldEditor.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

using namespace engine;

namespace {

enum class Gait { Walk = 0, Run = 1, Dance = 2 };

}  // namespace

template <>
struct engine::EnumNames<Gait> {
    static constexpr std::pair<Gait, const char*> values[] = {
        {Gait::Walk, "Walk"}, {Gait::Run, "Run"}, {Gait::Dance, "Dance"}};
};

namespace {

struct Step {
    float length = 0.5f;
    void Fields(FieldVisitor& v) { v.Field("length", length); }
};

// One field of every shape the reflection knows, and a tidy-up that counts how often it ran.
struct Sample {
    bool alive = true;
    uint8_t lives = 3;
    int32_t score = -40;
    double distance = 1234.5678;
    float speed = 5.f;
    std::string title = "Heroine";
    Gait gait = Gait::Run;
    Vector3 offset{0.1f, 0.2f, 0.3f};
    Quaternion turn = EulerToQuat(Vector3{10.f, 37.f, -5.f});
    Color tint{0.9f, 0.3f, 0.2f, 1.f};
    Step step;
    std::vector<float> lanes{-2.f, 0.f, 2.f};
    std::map<std::string, int> counts{{"coins", 7}, {"gems", 1}};
    int tidyUps = 0;

    void Fields(FieldVisitor& v) {
        v.Field("alive", alive);
        v.Field("lives", lives);
        v.Field("score", score);
        v.Field("distance", distance);
        v.Field("speed", speed);
        v.Field("title", title);
        v.Field("gait", gait);
        v.Field("offset", offset);
        v.Field("turn", turn);
        v.Field("tint", tint);
        v.Field("step", step);
        v.Field("lanes", lanes);
        v.Field("counts", counts);
        if (v.IsReading()) ++tidyUps;
    }
};

std::string SampleJson(Sample& s) { return JsonWriter().Write(s).dump(); }

class FieldEditorTest : public ::testing::Test {
protected:
    // Draws `sample` in a window, nested records and lists opened.
    void Draw() {
        imgui.Frame([this] { DrawOnce(); });
    }
    void DrawOnce() {
        ImGui::SetNextWindowPos(ImVec2(0.f, 0.f));
        ImGui::SetNextWindowSize(ImVec2(540.f, 960.f));
        ImGui::Begin("Explorer test");
        FieldEditor editor("Sample", &rects);
        // The nodes of the nested record, the list and the map are open.
        ImGui::GetStateStorage()->SetInt(ImGui::GetID("step"), 1);
        ImGui::GetStateStorage()->SetInt(ImGui::GetID("lanes"), 1);
        ImGui::GetStateStorage()->SetInt(ImGui::GetID("counts"), 1);
        edited = editor.Draw([this](FieldVisitor& v) { sample.Fields(v); }) || edited;
        ImGui::End();
    }
    std::function<void()> Drawing() {
        return [this] { DrawOnce(); };
    }

    devtest::HeadlessImGui imgui;
    DevItemRects rects;
    Sample sample;
    bool edited = false;
};

TEST_F(FieldEditorTest, LookingAtARecordChangesNothingAndShowsEveryField) {
    const std::string before = SampleJson(sample);
    for (int i = 0; i < 5; ++i) Draw();
    EXPECT_EQ(SampleJson(sample), before);
    EXPECT_FALSE(edited);
    EXPECT_EQ(sample.tidyUps, 0) << "the record's after-reading tidy-up ran without an edit";
    for (const char* path : {"Sample/alive", "Sample/lives", "Sample/score", "Sample/distance", "Sample/speed",
                             "Sample/title", "Sample/gait", "Sample/offset", "Sample/turn", "Sample/tint",
                             "Sample/step/length", "Sample/lanes/[2]", "Sample/counts/gems"}) {
        EXPECT_TRUE(rects.Find(path)) << path << " was not drawn";
    }
}

TEST_F(FieldEditorTest, ClickingABoolFlipsItAndTheTidyUpRuns) {
    Draw();
    ASSERT_TRUE(imgui.Click("Sample/alive", rects, Drawing()));
    EXPECT_FALSE(sample.alive);
    EXPECT_TRUE(edited);
    EXPECT_EQ(sample.tidyUps, 1);
}

TEST_F(FieldEditorTest, DraggingAFloatRaisesItAndOnlyIt) {
    Draw();
    const std::string titleBefore = sample.title;
    const float lane = sample.lanes[1];
    ASSERT_TRUE(imgui.Drag("Sample/speed", 60.f, 0.f, rects, Drawing()));
    EXPECT_GT(sample.speed, 5.f);
    ASSERT_TRUE(imgui.Drag("Sample/lanes/[1]", -60.f, 0.f, rects, Drawing()));
    EXPECT_LT(sample.lanes[1], lane);
    EXPECT_EQ(sample.lanes[0], -2.f);
    EXPECT_EQ(sample.title, titleBefore);
}

TEST_F(FieldEditorTest, ATypedIntegerStaysWithinItsFieldsType) {
    // lives is a uint8_t: 300 does not fit and becomes its largest value, not 300 % 256.
    Draw();
    ASSERT_TRUE(imgui.Click("Sample/lives", rects, Drawing()));
    imgui.Type("300", Drawing(), /*enter=*/true);
    EXPECT_EQ(sample.lives, 255);
    ASSERT_TRUE(imgui.Click("Sample/score", rects, Drawing()));
    imgui.Type("-17", Drawing(), /*enter=*/true);
    EXPECT_EQ(sample.score, -17);
}

TEST_F(FieldEditorTest, AnEnumIsChosenByName) {
    Draw();
    ASSERT_TRUE(imgui.Click("Sample/gait", rects, Drawing()));
    // The open list's entries are the enumeration's names, drawn below the field.
    const auto field = rects.Find("Sample/gait");
    ASSERT_TRUE(field);
    const float rowHeight = field->y1 - field->y0;
    // Entries in order: Walk, Run, Dance; Dance is the third row under the field.
    imgui.MoveTo(field->x0 + 20.f, field->y1 + rowHeight * 2.5f + 4.f);
    imgui.Frame(Drawing());
    imgui.SetDown(true);
    imgui.Frame(Drawing());
    imgui.SetDown(false);
    imgui.Frame(Drawing());
    EXPECT_EQ(sample.gait, Gait::Dance);
}

// A component with fields, for the scene explorer.
class Stride : public Component {
public:
    float speed = 3.f;
    void Fields(FieldVisitor& v) override { v.Field("speed", speed); }
};

class SceneExplorerTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel.open = true;
        GameObject* root = world.CreateGameObject("Level");
        heroine = world.CreateGameObject("Player", &root->transform());
        stride = heroine->AddComponent<Stride>();
        panel.selectOnStart = "Player";
    }
    std::function<void()> Drawing() {
        return [this] { view.Draw(&world); };
    }

    World world;
    GameObject* heroine = nullptr;
    Stride* stride = nullptr;
    devtest::HeadlessImGui imgui;
    DevPanel panel;
    DevPanelView view{panel};
};

TEST_F(SceneExplorerTest, TheObjectAskedForIsShownWithItsComponents) {
    imgui.Frame(Drawing());
    imgui.Frame(Drawing());
    EXPECT_EQ(view.explorer().selected(), heroine);
    EXPECT_TRUE(panel.selectOnStart.empty());
    EXPECT_TRUE(view.rects().Find("Scene/Level/Player")) << "the tree is opened down to the selection";
    EXPECT_TRUE(view.rects().Find("Explorer/Player/Transform/position"));
    const std::string name = std::string(typeid(Stride).name());
    ASSERT_TRUE(view.rects().Find("Explorer/Player/" + name));

    // A component's fields show when its header is opened, and take edits.
    ASSERT_TRUE(imgui.Click("Explorer/Player/" + name, view.rects(), Drawing()));
    ASSERT_TRUE(imgui.Drag("Explorer/Player/" + name + "/speed", 80.f, 0.f, view.rects(), Drawing()));
    EXPECT_GT(stride->speed, 3.f);
}

TEST_F(SceneExplorerTest, SwitchingAComponentOffWaitsForTheQueue) {
    imgui.Frame(Drawing());
    imgui.Frame(Drawing());
    const std::string name = std::string(typeid(Stride).name());
    ASSERT_TRUE(imgui.Click("Explorer/Player/" + name + "/enabled", view.rects(), Drawing()));
    EXPECT_TRUE(stride->enabled());
    panel.RunPending();
    EXPECT_FALSE(stride->enabled());
}

TEST_F(SceneExplorerTest, ASelectionThatIsDestroyedLeavesTheExplorerEmpty) {
    imgui.Frame(Drawing());
    world.Destroy(heroine);
    world.FlushDestroyed();
    imgui.Frame(Drawing());
    EXPECT_EQ(view.explorer().selected(), nullptr);
    EXPECT_FALSE(view.rects().Find("Explorer/Player/Transform/position"));
}

}  // namespace

#endif
