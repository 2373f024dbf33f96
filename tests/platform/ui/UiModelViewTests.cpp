// 3D previews in the UI: a view puts its models on a stage of its own, on the stage layer, with
// a camera drawing into the texture its images show, framed so the whole model is in the picture;
// a view that was never active yet still draws into its texture, and ending the view ends its stage.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiModelView.h"

using namespace engine;

namespace {

class UiModelViewTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterRenderComponents();
    }
    GameObject* Model(const Vector3& scale) {
        GameObject* model = world.CreateGameObject("Model");
        GameObject* part = world.CreateGameObject("Part", &model->transform());
        part->transform().SetLocalPosition({0.f, scale.y * 0.5f, 0.f});
        part->transform().SetLocalScale(scale);
        part->AddComponent<MeshRenderer>()->SetMesh(std::string("Box"));
        return model;
    }
};

TEST_F(UiModelViewTest, AModelIsFramedOnItsOwnStageAndDrawnIntoTheImagesTexture) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Box(canvas, {0.f, 0.f}, {200.f, 200.f}, "Preview");
    auto* image = rt->gameObject().AddComponent<Image>();
    auto* view = rt->gameObject().AddComponent<UiModelView>();
    struct Case {
        const char* name;
        Vector3 scale;
    };
    for (const Case& c : {Case{"tall", {0.4f, 1.8f, 0.3f}}, Case{"wide", {2.f, 0.6f, 1.f}}}) {
        SCOPED_TRACE(c.name);
        view->ClearModels();
        GameObject* model = Model(c.scale);
        view->Adopt(*model);
        ASSERT_NE(view->texture(), 0u);
        EXPECT_EQ(image->activeSprite()->texture, view->texture());
        Camera* camera = view->camera();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->targetTexture, view->texture());
        EXPECT_NE(Camera::main(), camera);
        EXPECT_EQ(model->transform().GetChild(0)->gameObject().layer(), UiModelView::StageLayer);
        EXPECT_TRUE(camera->DrawsLayer(UiModelView::StageLayer));
        EXPECT_FALSE(camera->DrawsLayer(0)) << "the scene is not in the picture";
        // Every corner of the model is inside the picture, and it fills a good part of it.
        Renderer* part = model->transform().GetChild(0)->gameObject().GetComponent<Renderer>();
        const Bounds b = part->localBounds();
        Vector2 lo{1.f, 1.f}, hi{0.f, 0.f};
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
            const Vector3 world = part->transform().TransformPoint(b.center + b.extents * sign);
            const Vector3 v = camera->WorldToViewportPoint(world);
            EXPECT_GT(v.x, 0.f);
            EXPECT_LT(v.x, 1.f);
            EXPECT_GT(v.y, 0.f);
            EXPECT_LT(v.y, 1.f);
            lo = glm::min(lo, Vector2(v.x, v.y));
            hi = glm::max(hi, Vector2(v.x, v.y));
        }
        const Vector2 span = hi - lo;
        EXPECT_GT(std::max(span.x, span.y), 0.5f)
            << "not lost in the middle of the picture: " << span.x << " x " << span.y;
    }
}

TEST_F(UiModelViewTest, AViewNeverActiveYetStillDrawsIntoItsTextureAndTakesItsStageAlongWhenItEnds) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Box(canvas, {0.f, 0.f}, {100.f, 100.f}, "Preview");
    rt->gameObject().SetActive(false);
    rt->gameObject().AddComponent<Image>();
    auto* view = rt->gameObject().AddComponent<UiModelView>();
    view->Adopt(*Model({1.f, 1.f, 1.f}));
    ASSERT_NE(view->camera(), nullptr);
    EXPECT_NE(view->camera()->targetTexture, 0u) << "never the screen";
    EXPECT_FALSE(view->camera()->gameObject().activeSelf()) << "a hidden view draws nothing";
    rt->gameObject().SetActive(true);
    EXPECT_TRUE(view->camera()->gameObject().activeSelf());
    const TextureId texture = view->texture();
    EXPECT_EQ(view->camera()->targetTexture, texture) << "one texture, made once";
    Ref<GameObject> stage(view->stage());
    Destroy(&rt->gameObject());
    world.FlushDestroyed();
    EXPECT_FALSE(stage);
    EXPECT_EQ(Textures::Get(texture), nullptr);
}

}  // namespace
