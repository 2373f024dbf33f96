// Rect layout: anchors, pivots and offsets at several screen sizes, canvas scaling, nested and
// scaled rects, and the safe area.
#include "platform/ui/SafeArea.h"
#include "platform/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::test;

namespace {

// Checks where rects end up on screen against pixel values worked out by hand. The table of rows
// feeds LayoutTest, which builds one element on a fresh canvas and compares both its computed rect
// and the quad drawn for it. The tests after the table cover canvas scaling, a child of a scaled
// or rotated parent, and the safe area. Layout inputs have y pointing up, while expected screen
// rects have y pointing down from the top-left corner.
struct LayoutCase {
    const char* label;
    int screenW, screenH;
    // Anchors and pivot are fractions with (0, 0) at the bottom left; position and sizeDelta are
    // canvas units. sizeDelta is added to the span between the anchors, so it is the full size
    // when they coincide and a margin when they are apart.
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    UiRect expected;  // screen pixels
};

// UiTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

void ExpectRect(const UiRect& got, const UiRect& want, const char* label) {
    EXPECT_NEAR(got.x, want.x, 0.05f) << label;
    EXPECT_NEAR(got.y, want.y, 0.05f) << label;
    EXPECT_NEAR(got.width, want.width, 0.05f) << label;
    EXPECT_NEAR(got.height, want.height, 0.05f) << label;
}

TEST_P(LayoutTest, ScreenRectFollowsAnchorsPivotAndScreen) {
    const LayoutCase& c = GetParam();
    Screen::SetSize(c.screenW, c.screenH);
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Element(canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
    ExpectRect(rt->screenRect(), c.expected, c.label);

    // The drawn quad of an image on it agrees with the accessor.
    rt->gameObject().AddComponent<Image>();
    Frame();
    // Fatal on a wrong count, because the next line indexes the first quad.
    ASSERT_EQ(list.quads().size(), 1u) << c.label;
    const UiQuad& q = list.quads()[0];
    // Corners 0 and 2 are the top-left and bottom-right of an unrotated quad, so their difference
    // gives its size.
    ExpectRect(UiRect(q.corners[0].x, q.corners[0].y, q.corners[2].x - q.corners[0].x, q.corners[2].y - q.corners[0].y),
               c.expected, c.label);
}

// The width ratio is 1 and the height ratio 1.21875; a match of 0.5 takes their geometric mean,
// about 1.104.
const float kTallScale = std::sqrt(2340.f / 1920.f);  // 1080x2340 with match 0.5

// Bottom-right row: the pivot puts the right edge at 1080 - 30 = 1050 and the bottom edge at 1920
// - 50 = 1870, so a 300x120 rect starts at (750, 1750). Cases are named by index because the
// labels hold spaces and commas, which gtest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Table, LayoutTest,
    ::testing::Values(
        LayoutCase{"stretch, 540x960", 540, 960, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 960}},
        LayoutCase{
            "stretch with margins", 540, 960, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {25, 50, 490, 860}},
        LayoutCase{
            "top-left corner, 540x960", 540, 960, {0, 1}, {0, 1}, {0, 1}, {20, -40}, {200, 100}, {10, 20, 100, 50}},
        LayoutCase{"top-left corner, 1080x1920",
                   1080,
                   1920,
                   {0, 1},
                   {0, 1},
                   {0, 1},
                   {20, -40},
                   {200, 100},
                   {20, 40, 200, 100}},
        LayoutCase{
            "bottom-right corner", 1080, 1920, {1, 0}, {1, 0}, {1, 0}, {-30, 50}, {300, 120}, {750, 1750, 300, 120}},
        LayoutCase{"centre, pivot 0.5",
                   540,
                   960,
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {100, 200},
                   {200, 200},
                   {270, 330, 100, 100}},
        LayoutCase{"centre, pivot 0",
                   1080,
                   1920,
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {0, 0},
                   {200, 100},
                   {540, 860, 200, 100}},
        LayoutCase{"centre, pivot 1",
                   1080,
                   1920,
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {1, 1},
                   {0, 0},
                   {200, 100},
                   {340, 960, 200, 100}},
        LayoutCase{"horizontal stretch",
                   540,
                   960,
                   {0, 0.5f},
                   {1, 0.5f},
                   {0.5f, 0.5f},
                   {0, -100},
                   {-40, 80},
                   {10, 510, 520, 40}},
        LayoutCase{"stretch, tall phone", 1080, 2340, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 2340}},
        LayoutCase{"top-left corner, tall phone",
                   1080,
                   2340,
                   {0, 1},
                   {0, 1},
                   {0, 1},
                   {20, -40},
                   {200, 100},
                   {20 * kTallScale, 40 * kTallScale, 200 * kTallScale, 100 * kTallScale}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(UiTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    Canvas* canvas = MakeCanvas();
    struct Row {
        int w, h;
        float match, scale, canvasW, canvasH;
    };
    // Match 0 scales by width alone, leaving a taller canvas; match 1 scales by height alone, so
    // the canvas narrows to 1080 / 1.21875, about 886 units.
    const Row rows[] = {
        {540, 960, 0.5f, 0.5f, 1080.f, 1920.f},
        {1080, 1920, 0.5f, 1.f, 1080.f, 1920.f},
        {1080, 2340, 0.f, 1.f, 1080.f, 2340.f},
        {1080, 2340, 1.f, 2340.f / 1920.f, 1080.f * 1920.f / 2340.f, 1920.f},
    };
    for (const Row& r : rows) {
        Screen::SetSize(r.w, r.h);
        canvas->matchWidthOrHeight = r.match;
        EXPECT_NEAR(canvas->scale(), r.scale, 1e-4f) << r.w << "x" << r.h << " match " << r.match;
        EXPECT_NEAR(canvas->rect().width, r.canvasW, 0.05f);
        EXPECT_NEAR(canvas->rect().height, r.canvasH, 0.05f);
    }
    // The 1080x2340 screen of the last row is still set, yet the scale is now exactly scaleFactor.
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 2.f;
    EXPECT_FLOAT_EQ(canvas->scale(), 2.f);
}

TEST_F(UiTest, NestedRectsLayOutInTheirParentAndFollowItsScaleAndRotation) {
    Screen::SetSize(1080, 1920);
    Canvas* canvas = MakeCanvas();
    RectTransform* parent = Box(canvas, {0, 0}, {400, 400}, "Parent");
    RectTransform* child = Element(parent, {0.5f, 0.f}, {1.f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, "BottomRight");
    ExpectRect(child->screenRect(), {540, 960, 200, 200}, "bottom-right quadrant");
    EXPECT_EQ(child->rect(), UiRect(-100, -100, 200, 200));

    // The parent shrinks about its centre (540, 960) to 440..640 by 860..1060, so the child's
    // corner at that centre stays put and only its size halves.
    parent->transform().SetLocalScale({0.5f, 0.5f, 1.f});
    ExpectRect(child->screenRect(), {540, 960, 100, 100}, "half-scale parent");

    // The scale goes back to 1 first so that only the rotation counts: the child's centre moves
    // from (100, -100) to (100, 100) off the parent's centre, y up.
    parent->transform().SetLocalScale({1.f, 1.f, 1.f});
    parent->transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
    // A quarter turn counter-clockwise moves the bottom-right quadrant to the top-right.
    ExpectRect(child->screenRect(), {540, 760, 200, 200}, "rotated parent");
}

TEST_F(UiTest, SafeAreaFitsItsRectToTheScreensSafeArea) {
    Screen::SetSize(1080, 2340);
    Screen::SetSafeArea({0, 100, 1080, 2140});
    Canvas* canvas = MakeCanvas();
    RectTransform* root = Element(canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, "SafeRoot");
    root->gameObject().AddComponent<SafeArea>();
    RectTransform* top = Element(root, {0, 1}, {1, 1}, {0.5f, 1.f}, {0, 0}, {0, 50}, "TopBar");
    ExpectRect(root->screenRect(), {0, 100, 1080, 2140}, "safe root");
    EXPECT_NEAR(top->screenRect().y, 100.f, 0.05f) << "a top bar starts below the notch";

    Frame();  // the system writes the driven anchors back
    // The insets are 100 pixels at the top and 2340 - 2240 = 100 at the bottom, each a fraction of
    // the full screen height.
    EXPECT_NEAR(root->anchorMax.y, 1.f - 100.f / 2340.f, 1e-5f);
    EXPECT_NEAR(root->anchorMin.y, 100.f / 2340.f, 1e-5f);
}

}  // namespace
