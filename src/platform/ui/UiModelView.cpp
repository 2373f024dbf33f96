#include "platform/ui/UiModelView.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"

namespace engine {

namespace {
// Stages lie this far below the world, a stage height apart, out of every scene camera's range.
constexpr float kUiModelStageDepth = -20000.f;
constexpr float kUiModelStageSpacing = 100.f;
int g_uiModelStageCount = 0;
}  // namespace

void UiModelView::Fields(FieldVisitor& v) {
    v.Field("images", images);
    v.Field("textureSize", textureSize);
    v.Field("fieldOfView", fieldOfView);
    v.Field("pitch", pitch);
    v.Field("turnSpeed", turnSpeed);
    v.Field("yaw", yaw);
    v.Field("framing", framing);
    v.Field("background", background);
}

void UiModelView::Awake() { EnsureTexture(); }

void UiModelView::EnsureTexture() {
    // A model may be put on the stage before the view was first active (and so before Awake).
    if (_texture != 0) return;
    if (images.empty()) {
        if (Image* own = gameObject().GetComponent<Image>()) images.emplace_back(own);
    }
    textureSize = std::clamp(textureSize, 16, 2048);
    TextureData data;
    data.name = "UiModelView " + gameObject().name();
    data.width = textureSize;
    data.height = textureSize;
    _texture = Textures::Create(std::move(data));
    ShowOnImages();
}

void UiModelView::ShowOnImages() {
    for (auto& ref : images) {
        if (Image* image = ref.Get()) image->SetTexture(_texture);
    }
}

void UiModelView::EnsureStage() {
    EnsureTexture();
    if (_stage) return;
    World& world = World::Current();
    GameObject* stage = world.CreateGameObject("UiModelView Stage (" + gameObject().name() + ")");
    stage->SetLayer(StageLayer);
    stage->transform().SetPosition({0.f, kUiModelStageDepth - kUiModelStageSpacing * g_uiModelStageCount++, 0.f});
    GameObject* holder = world.CreateGameObject("Holder", &stage->transform());
    holder->SetLayer(StageLayer);
    GameObject* cameraObject = world.CreateGameObject("Camera", &stage->transform());
    cameraObject->SetLayer(StageLayer);
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = fieldOfView;
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = 60.f;
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = background;
    camera->cullingMask = static_cast<int32_t>(1u << StageLayer);
    camera->targetTexture = _texture;
    camera->targetWidth = textureSize;
    camera->targetHeight = textureSize;
    _stage = Ref<GameObject>(stage);
    _holder = Ref<GameObject>(holder);
    _camera = Ref<Camera>(camera);
    _turn = 0.f;
    holder->transform().SetLocalEulerAngles({0.f, yaw, 0.f});
    cameraObject->SetActive(gameObject().activeInHierarchy());
    Frame();
}

GameObject* UiModelView::Holder() {
    EnsureStage();
    return _holder.Get();
}

void UiModelView::OnEnable() {
    if (Camera* camera = _camera.Get()) camera->gameObject().SetActive(true);
}

void UiModelView::OnDisable() {
    // A hidden view draws nothing: its camera rests.
    if (Camera* camera = _camera.Get()) camera->gameObject().SetActive(false);
}

void UiModelView::OnDestroy() {
    if (GameObject* stage = _stage.Get()) Destroy(stage);
    for (auto& ref : images) {
        if (Image* image = ref.Get()) image->SetTexture(0);
    }
    if (_texture) Textures::Release(_texture);
    _texture = 0;
}

void UiModelView::SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    Transform& t = object.transform();
    for (size_t i = 0; i < t.childCount(); ++i) SetLayerRecursively(t.GetChild(i)->gameObject(), layer);
}

void UiModelView::Adopt(GameObject& model) {
    GameObject* holder = Holder();
    if (!holder) return;
    const Vector3 scale = model.transform().localScale();
    model.transform().SetParent(&holder->transform(), false);
    model.transform().SetLocalPosition({0.f, 0.f, 0.f});
    model.transform().SetLocalScale(scale);
    SetLayerRecursively(model, StageLayer);
    Frame();
}

void UiModelView::ClearModels() {
    GameObject* holder = _holder.Get();
    if (!holder) return;
    Transform& t = holder->transform();
    for (size_t i = t.childCount(); i > 0; --i) Destroy(&t.GetChild(i - 1)->gameObject());
}

void UiModelView::Frame() {
    GameObject* holder = _holder.Get();
    Camera* camera = _camera.Get();
    if (!holder || !camera) return;
    // The box around everything under the holder, in the world.
    std::vector<Renderer*> renderers;
    holder->GetComponentsInChildren(renderers, true);
    Vector3 lo(1e30f), hi(-1e30f);
    for (Renderer* r : renderers) {
        // Meshes load when first drawn; the framing needs their size now.
        // Meshes load when first drawn; the framing needs their size now. A skinned mesh counts
        // with its rest pose (its culling box is kept generous for bent poses).
        Bounds b;
        if (r->kind() == RendererKind::Mesh) {
            (void)static_cast<MeshRenderer*>(r)->mesh();
            b = r->localBounds();
        } else if (r->kind() == RendererKind::SkinnedMesh) {
            const MeshPtr& rest = static_cast<SkinnedMeshRenderer*>(r)->sharedMesh();
            if (rest) b = rest->bounds();
        } else {
            b = r->localBounds();
        }
        const Matrix4& m = r->transform().localToWorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
            const Vector3 p = Vector3(m * Vector4(b.center + b.extents * sign, 1.f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    Vector3 centre = holder->transform().position() + Vector3(0.f, 0.5f, 0.f);
    float halfHeight = 0.5f, halfWidth = 0.5f;
    if (!renderers.empty()) {
        centre = (lo + hi) * 0.5f;
        const Vector3 size = hi - lo;
        halfHeight = std::max(size.y * 0.5f, 0.05f);
        // The model turns about the vertical: as wide as its footprint's diagonal at most.
        halfWidth = std::max(0.5f * std::sqrt(size.x * size.x + size.z * size.z), 0.05f);
    }
    const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 5.f, 120.f)) * 0.5f);
    // Far enough that the taller or the wider half fits (the picture is square), measured from
    // the model's nearest side.
    const float distance = framing * std::max(halfHeight, halfWidth) / tanHalf + halfWidth;
    const float p = glm::radians(pitch);
    // The camera looks along +Z: it stands in front of the model (towards -Z), a little above.
    const Vector3 from = centre + Vector3(0.f, std::sin(p), -std::cos(p)) * distance;
    camera->fieldOfView = fieldOfView;
    camera->farClipPlane = distance + halfWidth * 4.f + halfHeight * 2.f + 1.f;
    camera->transform().SetPosition(from);
    camera->transform().LookAt(centre);
}

void UiModelView::Update() {
    if (turnSpeed == 0.f) return;
    GameObject* holder = _holder.Get();
    if (!holder) return;
    _turn = std::fmod(_turn + turnSpeed * Time::unscaledDeltaTime(), 360.f);
    holder->transform().SetLocalEulerAngles({0.f, yaw + _turn, 0.f});
}

}  // namespace engine
