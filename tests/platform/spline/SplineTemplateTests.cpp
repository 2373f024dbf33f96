// Splines authored in JSON templates: points with handle offsets, type, follower settings and a
// spline reference by path; bad values reported with file and field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SplineTestUtil.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplineMesh.h"
#include "platform/spline/SplineRegistration.h"

using namespace engine;
using namespace spline_test;

namespace {

// The road stands 100 along z, so local and world positions of its spline differ. The first point
// leaves out "tangent" and the second "tangent2", and the follower names its spline by the path
// from the level's root.
const char* kLevel = R"({
  "name": "Level",
  "children": [
    {"name": "Road", "position": [0, 0, 100], "children": [
      {"name": "Spline", "components": [
        {"type": "Spline", "splineType": "Bezier", "closed": false, "sampleRate": 12, "points": [
          {"position": [0, 0, 0], "tangent2": [0, 0, 2]},
          {"position": [0, 0, 10], "tangent": [0, 0, -2], "normal": [0, 1, 0], "size": 2}
        ]}
      ]}
    ]},
    {"name": "Runner", "components": [
      {"type": "SplineFollower", "spline": "Road/Spline", "followSpeed": 8, "follow": true,
       "clipFrom": 0.1, "clipTo": 0.9, "percent": 0.1, "motionOffset": [1.5, 0], "applyRotation": false}
    ]}
  ]
})";

// Registers the spline component types, without which the "type" names in the templates couldn't
// be resolved. The base class prepares its world first.
class SplineTemplateTest : public SplineWorldTest {
protected:
    void SetUp() override {
        SplineWorldTest::SetUp();
        RegisterSplineComponents();
    }
};

TEST_F(SplineTemplateTest, TemplateAuthorsPointsFollowerSettingsAndTheSplineReference) {
    const nlohmann::json level = nlohmann::json::parse(kLevel);
    std::vector<std::string> errors;
    auto tmpl = ResourceLoader<ObjectTemplate>::Load(level, "Templates/Level.json", errors);
    // Loading can fail without an error message, so the list is checked before its first entry is
    // printed.
    ASSERT_TRUE(tmpl) << (errors.empty() ? "" : errors.front());
    // The text after << is evaluated only when the check fails, that is when the list has an
    // entry, so front() isn't called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    GameObject* go = Instantiate(*tmpl);
    ASSERT_NE(go, nullptr);

    auto* spline = go->transform().Find("Road/Spline")->gameObject().GetComponent<Spline>();
    ASSERT_NE(spline, nullptr);
    EXPECT_EQ(spline->sampleRate(), 12);
    ASSERT_EQ(spline->pointCount(), 2u);
    // Read in the spline's own space, so the road's 100 isn't included in the numbers below.
    const SplinePoint p1 = spline->GetPoint(1, SplineSpace::Local);
    // The template gives handles relative to their point: 10 - 2 = 8 along z.
    ExpectNear(p1.tangent, Vector3(0, 0, 8), 1e-5f, "handle offsets from the point");
    ExpectNear(p1.tangent2, Vector3(0, 0, 10), 1e-5f, "a missing handle sits on its point");
    EXPECT_FLOAT_EQ(p1.size, 2.f);
    // Evaluation gives world positions: the road's 100 plus the last point's 10.
    ExpectNear(spline->EvaluatePosition(1.0), Vector3(0, 0, 110), 1e-3f, "under the road's pose");

    auto* follower = go->transform().Find("Runner")->gameObject().GetComponent<SplineFollower>();
    ASSERT_NE(follower, nullptr);
    // The path in the template has become a pointer to the very component found above, not to a
    // copy.
    EXPECT_EQ(follower->spline(), spline);
    EXPECT_FLOAT_EQ(follower->followSpeed, 8.f);
    EXPECT_TRUE(follower->follow());
    EXPECT_DOUBLE_EQ(follower->clipTo, 0.9);
    // The start lies exactly on clipFrom, the lower end of the allowed range, and must be kept as
    // written.
    EXPECT_DOUBLE_EQ(follower->percent(), 0.1);
    EXPECT_FLOAT_EQ(follower->motionOffset.x, 1.5f);
    EXPECT_FALSE(follower->applyRotation);

    // One frame lets the follower move, so what follows tests that the loaded settings take effect
    // and not just that they were stored.
    Frame();
    EXPECT_GT(follower->percent(), 0.1);
    EXPECT_NEAR(go->transform().Find("Runner")->position().x, 1.5f, 1e-3f)
        << "road runs along +z with right +x; the runner sits 1.5 to the right";
}

TEST_F(SplineTemplateTest, BadSplineDataIsReportedWithFileAndField) {
    // One fault in each component: a position with two numbers instead of three, and a width given
    // as text.
    const nlohmann::json bad = {
        {"name", "Road"},
        {"components",
         {{{"type", "Spline"}, {"points", {{{"position", {0, 0}}}}}}, {{"type", "SplineMesh"}, {"width", "wide"}}}}};
    const std::vector<std::string> errors = CheckTemplate(bad, "Templates/Road.json");
    // Both faults are reported in one pass, in the order of the components, so the first one
    // doesn't hide the second.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Templates/Road.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("position"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("width"), std::string::npos) << errors[1];
}

}  // namespace
