// Object templates and scene files: building, references resolved to the new copy, placed
// templates, and problems reported with file and field.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/object/ComponentRegistry.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/TemplateNode.h"
#include "platform/object/World.h"

using namespace engine;

namespace {

// Turns JSON templates and scene files into live objects and checks the result, then feeds broken
// templates to the checker and looks for messages naming file and field. TemplateProbe is the
// component under test: Fields ties its members to JSON keys, and the fixture registers it and
// sets the asset folder before anything is loaded. References are written as object paths and must
// be resolved inside the new copy before Awake runs, which the probe records for the tests to
// read.
struct TemplateProbe : Component {
    std::string label;
    float speed = 0.f;
    Ref<Transform> head;
    Ref<TemplateProbe> self;
    bool headSeenInAwake = false;

    // A head that was never assigned counts as fine; the flag is false only when one was assigned
    // but does not lead to an object yet.
    void Awake() override { headSeenInAwake = head.IsUnassigned() || static_cast<bool>(head); }
    // The strings are the keys used in the JSON. headSeenInAwake is left out because it is a
    // result, not template data.
    void Fields(FieldVisitor& v) override {
        v.Field("label", label);
        v.Field("speed", speed);
        v.Field("head", head);
        v.Field("self", self);
    }
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "Probe" is the type name written in JSON, while a message about a missing component uses
        // the C++ name TemplateProbe.
        ComponentRegistry::Register<TemplateProbe>("Probe");
        // The macro must expand to a string literal, as it is joined to "/object" by the compiler.
        Resources::SetRoot(STYLESPRINT_TEST_ASSETS "/object");
    }
    // GoogleTest also calls this after a failed ASSERT, so loaded resources do not leak into the
    // next test.
    void TearDown() override { Resources::Clear(); }

    // The text must be well-formed JSON, since parse throws otherwise; only its content is under
    // test. The file name given here becomes the prefix of the expected messages.
    static std::vector<std::string> Problems(const char* text) {
        return CheckTemplate(nlohmann::json::parse(text), "Inline.json");
    }

    World world;
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeAndPointsReferencesAtTheNewCopy) {
    const ObjectTemplate* tmpl = Resources::Load<ObjectTemplate>("Templates/Runner");
    ASSERT_NE(tmpl, nullptr);
    // Two copies of one template at different places, so a reference pointing into the wrong copy
    // would show up below.
    GameObject* a = Instantiate(*tmpl, Vector3(5, 0, 0), QuatIdentity);
    GameObject* b = Instantiate(*tmpl, Vector3(-5, 0, 0), QuatIdentity);

    EXPECT_EQ(a->tag(), "Player");
    EXPECT_EQ(a->layer(), 8);
    for (GameObject* go : {a, b}) {
        auto* probe = go->GetComponent<TemplateProbe>();
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->label, "runner");
        EXPECT_FLOAT_EQ(probe->speed, 2.5f);
        EXPECT_EQ(probe->head.Get(), go->transform().Find("Body/Head")) << "each copy points into itself";
        EXPECT_EQ(probe->self.Get(), probe);
        EXPECT_TRUE(probe->headSeenInAwake) << "references are resolved before Awake";
    }
    // The head has no sideways offset within the template, so its x equals that of the root, while
    // its height of 1.5 comes from the template's own nodes.
    EXPECT_NEAR(b->transform().Find("Body/Head")->position().x, -5.f, 1e-5f);
    EXPECT_NEAR(a->transform().Find("Body/Head")->position().y, 1.5f, 1e-5f);

    Transform* head = a->transform().Find("Body/Head");
    EXPECT_FALSE(head->gameObject().GetComponent<TemplateProbe>()->enabled());
    EXPECT_NEAR(head->lossyScale().x, 1.2f, 1e-5f);
}

TEST_F(TemplateTest, PlacedTemplateTakesTheNodeOverridesAndResolvesItsOwnReferences) {
    GameObject* runner = Instantiate("Templates/Runner");
    ASSERT_NE(runner, nullptr);
    Transform* cap = runner->transform().Find("Body/Cap");
    ASSERT_NE(cap, nullptr) << "the node's name overrides the template's";
    EXPECT_NEAR(cap->localPosition().y, 0.9f, 1e-5f);
    EXPECT_NE(cap->Find("Brim"), nullptr);
    auto* hat = cap->gameObject().GetComponent<TemplateProbe>();
    // A path in a placed template starts at that template's root, so self must be the probe on the
    // cap and not the one on the runner.
    EXPECT_EQ(hat->self.Get(), hat);
}

TEST_F(TemplateTest, ParentedInstanceAndScenesWithReferencesAcrossRoots) {
    GameObject* holder = world.CreateGameObject("Holder");
    holder->transform().SetPosition({0, 10, 0});
    // With only a parent given, the template's height of 0.3 becomes the local position, and the
    // holder at 10 lifts it to 10.3.
    GameObject* child = Instantiate(*Resources::Load<ObjectTemplate>("Templates/Hat"), &holder->transform());
    EXPECT_EQ(child->transform().parent(), &holder->transform());
    EXPECT_NEAR(child->transform().position().y, 10.3f, 1e-5f) << "template pose is kept as local pose";

    // Makes scene files the source of scenes, so it has to come before the load request.
    UseSceneFiles(world);
    auto op = world.LoadSceneAsync("Stage");
    // holder and child were not marked to survive a load, so their pointers must not be used after
    // this call.
    world.ProcessSceneLoads();
    ASSERT_TRUE(op->succeeded);
    GameObject* camera = world.Find("Camera");
    GameObject* player = world.Find("Player");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(player, nullptr);
    // The camera's reference leads into a different root, so it can be resolved only once both
    // roots exist.
    EXPECT_EQ(camera->GetComponent<TemplateProbe>()->head.Get(), player->transform().Find("Body/Head"));
    EXPECT_NEAR(player->transform().position().x, 1.f, 1e-5f);
}

TEST_F(TemplateTest, ProblemsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        // Matched as a substring, so a case may stop after the field path, as with "speed: ", and
        // leave the rest of the wording open.
        const char* expected;
    };
    // Field paths count from zero and follow the nesting: a bad speed in the first component of
    // the first child is children[0].components[0].speed.
    const Case cases[] = {
        {R"({"components": [{"type": "Nope"}]})", "Inline.json: components[0].type: unknown component type 'Nope'"},
        {R"({"children": [{"components": [{"type": "Probe", "speed": "fast"}]}]})",
         "Inline.json: children[0].components[0].speed: "},
        {R"({"components": [{"type": "Probe", "head": "Body/Neck"}]})",
         "Inline.json: components[0].head: no object at path 'Body/Neck'"},
        {R"({"components": [{"type": "Probe", "self": "Body"}], "children": [{"name": "Body"}]})",
         "Inline.json: components[0].self: object 'Body' has no component of type TemplateProbe"},
        {R"({"layer": 40})", "Inline.json: layer: "},
        {R"({"colour": "red"})", "Inline.json: colour: unknown field"},
        {R"({"children": [{"template": "Templates/Missing"}]})",
         "Inline.json: children[0].template: no object template at 'Templates/Missing'"},
        {R"({"children": [{"template": "Templates/Loop"}]})", "templates nested deeper than"},
        {R"({"components": [{"type": "Probe", "enabled": 1}]})",
         "Inline.json: components[0].enabled: expected true or false"},
    };
    for (const Case& c : cases) {
        const auto problems = Problems(c.json);
        // One matching line is enough; a template may report further problems without failing the
        // case.
        const bool found = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.find(c.expected) != std::string::npos; });
        EXPECT_TRUE(found) << c.json << "\n expected a line containing: " << c.expected << "\n got "
                           << (problems.empty() ? std::string("nothing") : problems.front());
    }
    // The counterpart to the cases above: a valid template yields no message, and the whole number
    // 1 is accepted for the float speed.
    EXPECT_TRUE(Problems(R"({"name": "Clean", "components": [{"type": "Probe", "speed": 1}]})").empty());
}

}  // namespace
