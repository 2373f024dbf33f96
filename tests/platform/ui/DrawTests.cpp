// Draw-list output: filled images, text wrapping and rich-text colours, group alpha, masks,
// drawing order, and the sample screen template.
#include <cmath>
#include <set>

#include "platform/assets/Resources.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::test;

namespace {

// The point is inside when it lies on the same side of all three edges, whichever way the triangle
// winds. A zero counts as neither side, so points on an edge are inside. A triangle without area
// covers nothing.
bool InTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    auto cross = [](Vector2 o, Vector2 u, Vector2 q) { return (u.x - o.x) * (q.y - o.y) - (u.y - o.y) * (q.x - o.x); };
    const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos) && (std::fabs(cross(a, b, c)) > 1e-6f);
}

// Covered by a quad as the renderer draws it: triangles (0,1,2) and (0,2,3).
bool Covered(const std::vector<UiQuad>& quads, Vector2 p) {
    // Overlapping quads do not matter here: one hit is enough.
    for (const UiQuad& q : quads) {
        const Vector2* c = q.corners;
        if (InTriangle(c[0], c[1], c[2], p) || InTriangle(c[0], c[2], c[3], p)) return true;
    }
    return false;
}

TEST_F(UiTest, HorizontalFillAtHalfCoversTheLeftHalf) {
    // At this size one canvas unit is one pixel, so the centred 200 by 100 box spans x 440 to 640
    // and y 910 to 1010.
    Screen::SetSize(1080, 1920);
    Canvas* canvas = MakeCanvas();
    auto* image = Box(canvas, {0, 0}, {200, 100})->gameObject().AddComponent<Image>();
    image->imageType = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->fillAmount = 0.5f;
    Frame();
    ASSERT_EQ(list.quads().size(), 1u);
    const UiQuad& q = list.quads()[0];
    EXPECT_FLOAT_EQ(q.corners[0].x, 440.f);
    EXPECT_FLOAT_EQ(q.corners[1].x, 540.f);
    EXPECT_FLOAT_EQ(q.corners[0].y, 910.f);
    EXPECT_FLOAT_EQ(q.corners[2].y, 1010.f);
    // The texture is cut along with the quad. Were uvMax.x still 1, the whole picture would be
    // squeezed into half the width.
    EXPECT_FLOAT_EQ(q.uvMax.x, 0.5f);

    image->fillOrigin = 1;  // from the right
    Frame();
    ASSERT_EQ(list.quads().size(), 1u);
    EXPECT_FLOAT_EQ(list.quads()[0].corners[0].x, 540.f);
    EXPECT_FLOAT_EQ(list.quads()[0].corners[1].x, 640.f);
    // Filling from the right keeps the right half of the texture, so here uvMin moves and not
    // uvMax.
    EXPECT_FLOAT_EQ(list.quads()[0].uvMin.x, 0.5f);
}

TEST_F(UiTest, RadialFillCoversExactlyTheSweptAngle) {
    Screen::SetSize(1080, 1920);
    Canvas* canvas = MakeCanvas();
    auto* image = Box(canvas, {0, 0}, {200, 200})->gameObject().AddComponent<Image>();
    image->imageType = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = Image::kOriginTop;
    const Vector2 centre(540.f, 960.f);
    for (bool clockwise : {true, false}) {
        for (float amount : {0.1f, 0.3f, 0.7f, 0.95f}) {
            image->fillClockwise = clockwise;
            image->fillAmount = amount;
            Frame();
            // Points are tested every 5 degrees on a circle of radius 80, well inside the box's
            // half size of 100. An amount of 0.3 sweeps 108 degrees, so 105 is skipped as too
            // close to the edge, 100 must be covered and 115 must not.
            for (int deg = 0; deg < 360; deg += 5) {
                const float swept = amount * 360.f;
                if (std::fabs(float(deg) - swept) < 3.f || deg < 3 || deg > 357) continue;  // edges
                // Angle on screen from the top, clockwise or counter-clockwise.
                const float a = glm::radians(float(deg));
                const float sx = clockwise ? std::sin(a) : -std::sin(a);
                // Screen y grows downwards, so the cosine is negated: 0 degrees lies at y 880,
                // above the centre.
                const Vector2 p = centre + Vector2(sx, -std::cos(a)) * 80.f;
                // Comparing both ways finds gaps inside the sweep as well as spill beyond it.
                EXPECT_EQ(Covered(list.quads(), p), float(deg) < swept)
                    << "amount " << amount << " at " << deg << " degrees, clockwise " << clockwise;
            }
        }
    }
}

TEST_F(UiTest, SlicedImageKeepsItsCornersAndTintsEveryPiece) {
    Screen::SetSize(1080, 1920);
    Canvas* canvas = MakeCanvas();
    auto* image = Box(canvas, {0, 0}, {400, 200})->gameObject().AddComponent<Image>();
    image->sprite = "RoundedRect/30";
    image->imageType = ImageType::Sliced;
    image->color = Color(1.f, 0.5f, 0.f, 1.f);
    Frame();
    // Three columns by three rows: four corners, four edges and the middle.
    ASSERT_EQ(list.quads().size(), 9u);
    const SpriteInfo* sprite = Sprites::Find("RoundedRect/30");
    ASSERT_NE(sprite, nullptr);
    const UiQuad& corner = list.quads()[0];  // bottom-left piece
    // The corner piece is as wide as the sprite's border, although the box is 400 wide. Only the
    // other pieces stretch.
    EXPECT_FLOAT_EQ(corner.corners[1].x - corner.corners[0].x, sprite->border.x);
    for (const UiQuad& q : list.quads()) {
        EXPECT_EQ(q.texture, sprite->texture);
        EXPECT_EQ(q.color, image->color);
    }
}

TEST_F(UiTest, TextWrapsIntoMoreLinesInANarrowRect) {
    Canvas* canvas = MakeCanvas();
    auto* text = Box(canvas, {0, 0}, {1000, 400})->gameObject().AddComponent<Text>();
    text->text = "Run fast and dodge the gates";
    text->fontSize = 40.f;
    Frame();
    ASSERT_EQ(text->lineCount(), 1) << "the font must load for text tests";
    const size_t glyphs = list.quads().size();
    // The text has 28 characters, five of them spaces, which draw no quad.
    EXPECT_EQ(glyphs, 23u) << "one quad per visible character";

    // Only the width changes. The glyph count must stay the same, so wrapping moves words without
    // dropping any.
    text->transform().gameObject().GetComponent<RectTransform>()->sizeDelta = {220.f, 400.f};
    Frame();
    EXPECT_GE(text->lineCount(), 3);
    EXPECT_EQ(list.quads().size(), glyphs);
    for (const UiQuad& q : list.quads()) {
        // The fixture's screen shows this canvas at half scale, so 220 units are 110 pixels
        // centred on x = 270. Glyphs must lie between 215 and 325, with 2 pixels to spare on each
        // side.
        const float widthPx = 220.f * 0.5f;
        EXPECT_GE(q.corners[0].x, 270.f - widthPx * 0.5f - 2.f);
        EXPECT_LE(q.corners[1].x, 270.f + widthPx * 0.5f + 2.f);
    }
}

TEST_F(UiTest, RichTextTagsChangeColourSizeAndWeight) {
    Canvas* canvas = MakeCanvas();
    auto* text = Box(canvas, {0, 0}, {1000, 300})->gameObject().AddComponent<Text>();
    text->color = Color(1.f, 1.f, 1.f, 0.5f);
    text->text = "<color=#FF0000>AB</color>CD";
    Frame();
    ASSERT_EQ(list.quads().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const Color& c = list.quads()[size_t(i)].color;
        // Green tells the runs apart: it is 0 in the tagged red and 1 in the label's white.
        EXPECT_EQ(c.g, i < 2 ? 0.f : 1.f) << i;
        EXPECT_FLOAT_EQ(c.a, 0.5f) << "the label's alpha applies to tagged runs too";
    }

    text->text = "A<size=80>A</size>";
    Frame();
    ASSERT_EQ(list.quads().size(), 2u);
    // Corners 0 and 3 share a side, so their y difference is the glyph's height. The expected
    // ratio is 80 / 36, about 2.2, with room for glyph sizes that do not scale exactly.
    const float small = list.quads()[0].corners[3].y - list.quads()[0].corners[0].y;
    const float big = list.quads()[1].corners[3].y - list.quads()[1].corners[0].y;
    EXPECT_NEAR(big / small, 80.f / 36.f, 0.2f);

    text->text = "<b>A</b>";
    Frame();
    EXPECT_EQ(list.quads().size(), 2u) << "faux bold draws the glyph twice";

    text->text = "<wave>A";
    Frame();
    // All seven characters are visible, the tag's brackets included, so each gives a quad.
    EXPECT_EQ(list.quads().size(), 7u) << "unknown tags print as written";
}

TEST_F(UiTest, NestedCanvasGroupsMultiplyAlpha) {
    Canvas* canvas = MakeCanvas();
    canvas->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* panel = Box(canvas, {0, 0}, {400, 400});
    panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* image = Box(panel, {0, 0}, {100, 100})->gameObject().AddComponent<Image>();
    image->color = Color(1.f, 1.f, 1.f, 0.8f);
    Frame();
    ASSERT_EQ(list.quads().size(), 1u);
    // Canvas group, panel group and image colour multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(list.quads()[0].color.a, 0.2f);

    panel->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    Frame();
    // The panel now leaves out the canvas group above it but keeps its own alpha: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(list.quads()[0].color.a, 0.4f);
}

TEST_F(UiTest, RectMaskClipsItsChildrenForDrawingAndThePointer) {
    Screen::SetSize(1080, 1920);
    Canvas* canvas = MakeCanvas();
    RectTransform* viewport = Box(canvas, {0, 0}, {200, 200}, "Viewport");
    viewport->gameObject().AddComponent<RectMask>();
    RectTransform* content = Box(viewport, {0, 0}, {200, 800}, "Content");
    content->gameObject().AddComponent<Image>();
    Frame();
    ASSERT_EQ(list.quads().size(), 1u);
    // The quad carries the viewport's rectangle, 200 by 200 around (540, 960), as its clip.
    EXPECT_EQ(list.quads()[0].clip, (ClipRect{440.f, 860.f, 200.f, 200.f}));
    EXPECT_TRUE(UiInput::IsPointerOverUi({540.f, 960.f}));
    // The content is 800 tall and reaches down to y = 1360, so this point lies on the image. Only
    // the mask, which ends at 1060, keeps it from counting.
    EXPECT_FALSE(UiInput::IsPointerOverUi({540.f, 1200.f})) << "outside the mask";
}

TEST_F(UiTest, CanvasesDrawBySortingOrderAndElementsDepthFirst) {
    // The upper canvas is created first, so creation order alone would give the wrong result.
    Canvas* top = MakeCanvas(5, "Top");
    Canvas* bottom = MakeCanvas(-1, "Bottom");
    // The red value serves as a label, so the order of drawing can be read back from the quads.
    auto tinted = [&](Component* parent, float r) {
        RectTransform* rt = Box(parent, {0, 0}, {10, 10});
        rt->gameObject().AddComponent<Image>()->color = Color(r, 0.f, 0.f, 1.f);
        return rt;
    };
    RectTransform* a = tinted(top, 0.3f);
    tinted(a, 0.4f);
    tinted(top, 0.5f);
    tinted(bottom, 0.1f);
    Frame();
    std::vector<float> order;
    for (const UiQuad& q : list.quads()) order.push_back(q.color.r);
    // The canvas with order -1 comes first. In the other one, the child (0.4) is drawn right after
    // its parent (0.3) and before the parent's sibling (0.5).
    EXPECT_EQ(order, (std::vector<float>{0.1f, 0.3f, 0.4f, 0.5f}));

    bottom->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(list.quads().size(), 3u);
}

TEST_F(UiTest, SampleScreenTemplateLoadsCleanAndStaysOnScreen) {
    // Component types, asset root and asset kinds are set up before the template is touched, since
    // validating and instantiating it rely on them.
    RegisterUiComponents();
    Resources::SetRoot(STYLESPRINT_ASSETS);
    RegisterObjectAssetKinds();
    std::vector<std::string> errors = Resources::Validate<ObjectTemplate>("Templates/Showcase/SampleScreen");
    for (const std::string& e : errors) ADD_FAILURE() << e;
    GameObject* screen = Instantiate("Templates/Showcase/SampleScreen");
    ASSERT_NE(screen, nullptr);

    // Two sizes share the 9:16 shape at different scales, and the third is taller, so both scaling
    // and anchoring are put to the test.
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        Screen::SetSize(w, h);
        Frame();
        EXPECT_GT(list.quads().size(), 40u);
        std::set<TextureId> textures;
        for (const UiQuad& q : list.quads()) {
            textures.insert(q.texture);
            for (const Vector2& c : q.corners) {
                // Half a pixel of slack allows for rounding at the screen's edges.
                EXPECT_GE(c.x, -0.5f);
                EXPECT_LE(c.x, float(w) + 0.5f);
                EXPECT_GE(c.y, -0.5f);
                EXPECT_LE(c.y, float(h) + 0.5f);
            }
        }
        EXPECT_GE(textures.size(), 5u) << "panels, icons and a font atlas";
        for (Text* t : screen->GetComponentsInChildren<Text>()) {
            // Wrapped text must fit the height of its own rectangle at each size, which the
            // on-screen check alone would not catch.
            EXPECT_LE(t->textSize().y, t->GetComponent<RectTransform>()->rect().height + 0.5f) << t->text;
        }
    }
    // Resources is shared by the whole program, so what this test loaded is dropped again.
    Resources::Clear();
}

}  // namespace
