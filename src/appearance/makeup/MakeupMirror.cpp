#include "appearance/makeup/MakeupMirror.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "appearance/makeup/MakeupToolMove.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/MeshPainter.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

namespace {

constexpr float kMirrorSlideSeconds = 1.f;
constexpr float kToolStartDelay = 1.f;
constexpr int kMinFaceSize = 8;
constexpr int kMaxFaceSize = 2048;

// A copy of the face material that shows `texture` and gives it back to the store when the last
// renderer lets go of the material.
MaterialPtr PaintedMaterial(const Material& source, TextureId texture, bool keepColor) {
    auto* copy = new Material(source);
    copy->name = source.name + " (Painted)";
    if (!keepColor) copy->color = Color(1.f, 1.f, 1.f, source.color.a);
    copy->SetMainTexture(texture);
    return MaterialPtr(copy, [texture](Material* m) {
        Textures::Release(texture);
        delete m;
    });
}

}  // namespace

void MirrorMakeupPart::Fields(FieldVisitor& v) {
    v.Field("type", type);
    v.Field("cameraPoint", cameraPoint);
    v.Field("paintable", paintable);
    v.Field("tool", tool);
    v.Field("toolPoint", toolPoint);
    v.Field("toolRenderer", toolRenderer);
    v.Field("toolMaterialIndex", toolMaterialIndex);
    v.Field("maxRatio", maxRatio);
    v.Field("materialIndex", materialIndex);
}

MakeupMirror::MakeupMirror() = default;
MakeupMirror::~MakeupMirror() {
    // The surface and counter go first; they read the masks by id only.
    _painter.reset();
    _counter.reset();
    _surface.reset();
    ReleaseMasks();
}

void MakeupMirror::Fields(FieldVisitor& v) {
    v.Field("paintSphere", paintSphere);
    v.Field("brushRadius", brushRadius);
    v.Field("toolHolder", toolHolder);
    v.Field("toolMove", toolMove);
    v.Field("parts", parts);
    v.Field("defaultFace", defaultFace);
    v.Field("collider", collider);
    v.Field("deactivatePoint", deactivatePoint);
    v.Field("makeupRegions", makeupRegions);
    v.Field("faceSize", faceSize);
}

void MakeupMirror::Start() {
    if (_state != State::Idle) return;
    SetToolVisible(false);
    for (MirrorMakeupPart& part : parts) {
        if (MeshRenderer* face = part.paintable.Get()) face->gameObject().SetActive(false);
        if (GameObject* tool = part.tool.Get()) tool->SetActive(false);
    }
}

void MakeupMirror::SetToolVisible(bool visible) {
    if (Transform* tip = paintSphere.Get()) tip->gameObject().SetActive(visible);
    if (GameObject* holder = toolHolder.Get()) holder->SetActive(visible);
}

void MakeupMirror::StartMakeup(MakeupType outfitMakeupType) {
    if (_state != State::Idle) return;  // a second contact while painting changes nothing
    _makeupType = outfitMakeupType;
    _currentPart = nullptr;
    for (MirrorMakeupPart& part : parts) {
        if (part.type == outfitMakeupType) {
            _currentPart = &part;
            break;
        }
    }
    if (!_currentPart) {
        // Nothing to paint: the heroine must not wait at the mirror for ever.
        spdlog::error("MakeupMirror '{}': parts: no part of makeup type {}; the mirror lets her pass", name(),
                      static_cast<int>(outfitMakeupType));
        if (Collider* c = collider.Get()) c->SetEnabled(false);
        _state = State::Finishing;
        Complete();
        return;
    }
    SetToolVisible(true);
    if (GameObject* face = defaultFace.Get()) face->SetActive(false);
    MirrorMakeupPart& part = *_currentPart;
    if (MeshRenderer* paintable = part.paintable.Get()) paintable->gameObject().SetActive(true);
    if (GameObject* tool = part.tool.Get()) tool->SetActive(true);
    if (Collider* c = collider.Get()) c->SetEnabled(false);
    PreparePaintable(part);

    _progress = std::make_unique<MakeupProgress>(part.maxRatio);
    _progressEvents.Clear();
    _progressEvents += _progress->OnRatioUpdate.Subscribe([this](float ratio) { OnRatioUpdate.Raise(ratio); });
    _progressEvents += _progress->OnFull.Subscribe([this] { OnFull(); });
    _progressEvents += _progress->OnComplete.Subscribe([this] { Complete(); });
    _state = State::Painting;
    spdlog::info("MakeupMirror '{}': makeup started at frame {}", name(), Time::frameCount());

    if (MakeupToolMove* move = toolMove.Get()) {
        const Transform* start = part.toolPoint.Get();
        move->StartMove(start ? start->localPosition() : move->transform().localPosition(), kToolStartDelay);
        _toolLimitsH = move->horizontalLimits;
        _toolLimitsV = move->verticalLimits;
    }
    // The region's corners on the face, where the tool's reach is measured from each frame.
    _regionCorners.clear();
    Vector2 uvMin(0.f), uvMax(1.f);
    CurrentRegion(uvMin, uvMax);
    for (const Vector2& uv : {uvMin, uvMax, Vector2(uvMin.x, uvMax.y), Vector2(uvMax.x, uvMin.y)}) {
        if (const std::optional<Vector3> point = FacePointFor(uv)) _regionCorners.push_back(*point);
    }
}

bool MakeupMirror::PreparePaintable(MirrorMakeupPart& part) {
    MeshRenderer* face = part.paintable.Get();
    if (!face || !face->mesh()) {
        spdlog::error(
            "MakeupMirror '{}': parts: field 'paintable': expected a mesh renderer with a mesh; "
            "nothing is painted",
            name());
        return false;
    }
    if (part.materialIndex < 0 || static_cast<size_t>(part.materialIndex) >= face->materialCount()) {
        spdlog::error("MakeupMirror '{}': parts: field 'materialIndex': {} is not a slot of the paintable (it has {})",
                      name(), part.materialIndex, face->materialCount());
        return false;
    }
    const MaterialPtr source = face->sharedMaterials()[static_cast<size_t>(part.materialIndex)];
    const Material& base = source ? *source : *Material::Default();

    // The face as drawn (its texture, eyes and lips included) is what the brush paints over; a
    // face without a texture starts as its material's colour.
    TextureData data;
    data.name = name() + " painted face";
    const TextureData* drawn = Textures::Get(base.mainTexture());
    if (drawn && drawn->width > 0 && drawn->height > 0 &&
        drawn->rgba.size() == static_cast<size_t>(drawn->width) * drawn->height * 4) {
        data.width = drawn->width;
        data.height = drawn->height;
        data.rgba = drawn->rgba;
        data.filterLinear = drawn->filterLinear;
    } else {
        const int size = std::clamp(faceSize, kMinFaceSize, kMaxFaceSize);
        data.width = size;
        data.height = size;
        data.rgba.assign(static_cast<size_t>(size) * size * 4, 255);
    }
    const bool fill = !drawn;
    const TextureId texture = Textures::Create(std::move(data));
    _surface = std::make_unique<PaintSurface>(texture);
    if (fill) _surface->Fill(Color(base.color.r, base.color.g, base.color.b, 1.f));
    _painted = PaintedMaterial(base, texture, !fill);
    face->SetSharedMaterial(static_cast<size_t>(part.materialIndex), _painted);

    _counter = std::make_unique<ChangeCounter>(*_surface);
    if (const MakeupRegions* regions = makeupRegions.Get()) {
        if (const MakeupRegion* region = regions->For(part.type)) _counter->SetRegionUv(region->uvMin, region->uvMax);
    }
    _counter->SetReference(_referenceColor);
    if (const MakeupRegions* regions = makeupRegions.Get()) {
        if (const MakeupRegion* region = regions->For(part.type); region && region->Shaped()) ShapeRegion(*region);
    }
    _painter = std::make_unique<MeshPainter>(*_surface, face->mesh());
    return true;
}

void MakeupMirror::ShapeRegion(const MakeupRegion& region) {
    // Two masks the size of the face: how much paint each texel takes, and which texels count.
    const int w = _surface->width(), h = _surface->height();
    if (w <= 0 || h <= 0) return;
    TextureData cover, counted;
    cover.name = name() + " makeup shape";
    counted.name = name() + " makeup count";
    cover.width = counted.width = w;
    cover.height = counted.height = h;
    cover.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    counted.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Texel centres, v up.
            const Vector2 uv((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                             1.f - (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
            const size_t i = (static_cast<size_t>(y) * w + x) * 4 + 3;
            cover.rgba[i] = static_cast<uint8_t>(std::lround(region.Cover(uv) * 255.f));
            counted.rgba[i] = region.Counts(uv) ? 255 : 0;
        }
    }
    ReleaseMasks();
    _paintMask = Textures::Create(std::move(cover));
    _countMask = Textures::Create(std::move(counted));
    _surface->SetPaintMask(_paintMask);
    _counter->SetMask(_countMask);
}

void MakeupMirror::ReleaseMasks() {
    if (_paintMask != 0) Textures::Release(_paintMask);
    if (_countMask != 0) Textures::Release(_countMask);
    _paintMask = _countMask = 0;
}

void MakeupMirror::FitToolToPart() {
    MakeupToolMove* move = toolMove.Get();
    if (!move || _regionCorners.size() != 4 || !_currentPart) return;
    MeshRenderer* face = _currentPart->paintable.Get();
    if (!face) return;
    // The brush tip stays over the part's region, half a brush radius inside its rim: a player
    // sweeping from side to side paints the lips (or the lids) on every sweep instead of the
    // cheeks, and a finger that drifts too far up or down, pinning the tool at an edge, still
    // paints that half of the region with the brush's stronger inner half. The reach is measured
    // as the player sees it, through the camera of the moment (which glides in front of the face
    // at first). Limits already tighter than that are kept.
    const Matrix4 model = face->transform().localToWorldMatrix();
    Vector3 corner;
    Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vector3& point : _regionCorners) {
        if (!ToolPositionAt(Vector3(model * Vector4(point, 1.f)), corner)) return;
        lo = glm::min(lo, Vector2(corner.x, corner.y));
        hi = glm::max(hi, Vector2(corner.x, corner.y));
    }
    const Vector2 centre = (lo + hi) * 0.5f;
    const Vector2 inset = glm::min(Vector2(std::max(brushRadius, 0.f) * 0.5f), (hi - lo) * 0.5f);
    lo = glm::min(lo + inset, centre);
    hi = glm::max(hi - inset, centre);
    const auto fit = [](const Vector2& limits, float low, float high) {
        const float a = std::max(std::min(limits.x, limits.y), low);
        const float b = std::min(std::max(limits.x, limits.y), high);
        return a <= b ? Vector2(a, b) : limits;
    };
    move->horizontalLimits = fit(_toolLimitsH, lo.x, hi.x);
    move->verticalLimits = fit(_toolLimitsV, lo.y, hi.y);
}

Transform* MakeupMirror::GetCameraPoint() const { return _currentPart ? _currentPart->cameraPoint.Get() : nullptr; }

void MakeupMirror::ChangeMakeupMode(const MakeupPreset& preset) {
    _brush.color = preset.color;
    // The brush texture shapes each stamp; the counter compares colour alone, as a stamp's soft
    // edge would otherwise never match a texture stretched over the whole face.
    _brush.texture = preset.texture.empty() ? 0 : BuiltinTextures::Get(preset.texture);
    _referenceColor = preset.color;
    if (!_currentPart) return;
    if (Renderer* tool = _currentPart->toolRenderer.Get()) {
        const int slot = _currentPart->toolMaterialIndex;
        if (slot >= 0 && static_cast<size_t>(slot) < tool->materialCount()) {
            std::vector<MaterialPtr> materials = tool->sharedMaterials();
            const MaterialPtr& old = materials[static_cast<size_t>(slot)];
            MaterialPtr tinted = Material::Instantiate(old ? *old : *Material::Default());
            tinted->color = preset.color;
            tinted->SetMainTexture(_brush.texture);
            materials[static_cast<size_t>(slot)] = std::move(tinted);
            tool->SetSharedMaterials(std::move(materials));
        }
    }
    if (_counter) _counter->SetReference(_referenceColor);
}

void MakeupMirror::Update() {
    if (_state == State::Painting) PaintAtBrush();
    Step(Time::deltaTime());
    if (_surface) _surface->Publish();
}

void MakeupMirror::PaintAtBrush() {
    if (_state != State::Painting || !_painter || !_currentPart) return;
    // The brush paints once the tool follows the player, not while it glides to its start.
    const MakeupToolMove* move = toolMove.Get();
    if (move && !move->Following()) return;
    FitToolToPart();
    const Transform* tip = paintSphere.Get();
    MeshRenderer* face = _currentPart->paintable.Get();
    if (!tip || !face) return;
    _brush.radius = brushRadius;
    // Without a camera the brush paints straight ahead, along the mirror's facing.
    Ray ray;
    ray.origin = tip->position();
    ray.direction = transform().forward();
    if (const Camera* camera = Camera::main()) {
        const Vector3 eye = camera->transform().position();
        if (glm::length(ray.origin - eye) > 1e-4f) {
            ray.origin = eye;
            ray.direction = tip->position() - eye;
        }
    }
    _painter->SetModel(face->transform().localToWorldMatrix());
    if (!_painter->PaintRay(ray, _brush)) _painter->EndStroke();
}

void MakeupMirror::Step(float dt) {
    if (!_progress || (_state != State::Painting && _state != State::Finishing)) return;
    _progress->Update(dt, _counter ? _counter->DifferingShare() : 1.f);
}

void MakeupMirror::OnFull() {
    _state = State::Finishing;
    if (_painter) _painter->EndStroke();
    // The last wide stroke: what is left of the region takes the colour, so the face the player
    // sees at 100% is a finished one.
    if (!_surface || !_currentPart) return;
    Vector2 uvMin(0.f), uvMax(1.f);
    CurrentRegion(uvMin, uvMax);
    const Vector2 a = _surface->UvToTexel(uvMin), b = _surface->UvToTexel(uvMax);
    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    const float radius = std::max((y1 - y0) * 0.5f, 1.f);
    Brush wide = _brush;
    wide.texture = 0;
    wide.radius = radius;
    for (float y = y0 + radius * 0.5f; y <= y1; y += radius) {
        _surface->EndStroke();
        _surface->StrokeTo(Vector2(x0 + radius * 0.5f, y), wide, radius);
        _surface->StrokeTo(Vector2(x1 - radius * 0.5f, y), wide, radius);
    }
    _surface->EndStroke();
}

void MakeupMirror::CurrentRegion(Vector2& uvMin, Vector2& uvMax) const {
    uvMin = Vector2(0.f);
    uvMax = Vector2(1.f);
    const MakeupRegions* regions = makeupRegions.Get();
    const MakeupRegion* region = regions && _currentPart ? regions->For(_currentPart->type) : nullptr;
    if (!region) return;
    uvMin = region->uvMin;
    uvMax = region->uvMax;
}

std::optional<Vector3> MakeupMirror::FacePointFor(const Vector2& uv) const {
    if (!_currentPart) return std::nullopt;
    MeshRenderer* face = _currentPart->paintable.Get();
    if (!face || !face->mesh()) return std::nullopt;
    const Mesh& mesh = *face->mesh();
    if (mesh.uvs.size() != mesh.positions.size()) return std::nullopt;
    // The face point with that uv: the first triangle whose uvs hold it.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vector2 a = mesh.uvs[mesh.indices[t]], b = mesh.uvs[mesh.indices[t + 1]],
                      c = mesh.uvs[mesh.indices[t + 2]];
        const float den = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        if (std::abs(den) < 1e-12f) continue;
        const float wa = ((b.y - c.y) * (uv.x - c.x) + (c.x - b.x) * (uv.y - c.y)) / den;
        const float wb = ((c.y - a.y) * (uv.x - c.x) + (a.x - c.x) * (uv.y - c.y)) / den;
        const float wc = 1.f - wa - wb;
        if (wa < -1e-5f || wb < -1e-5f || wc < -1e-5f) continue;
        return mesh.positions[mesh.indices[t]] * wa + mesh.positions[mesh.indices[t + 1]] * wb +
               mesh.positions[mesh.indices[t + 2]] * wc;
    }
    return std::nullopt;
}

bool MakeupMirror::ToolPositionFor(const Vector2& uv, Vector3& local) const {
    const std::optional<Vector3> point = FacePointFor(uv);
    if (!point) return false;
    const Vector3 world = Vector3(_currentPart->paintable->transform().localToWorldMatrix() * Vector4(*point, 1.f));
    return ToolPositionAt(world, local);
}

bool MakeupMirror::ToolPositionAt(const Vector3& world, Vector3& local) const {
    const MakeupToolMove* move = toolMove.Get();
    if (!move) return false;
    // The brush paints along the ray from the eye through its tip (see PaintAtBrush).
    Vector3 eye = world - transform().forward() * 10.f;
    if (const Camera* camera = Camera::main()) eye = camera->transform().position();
    const Transform& holder = move->transform();
    const Matrix4 toParent = holder.parent() ? holder.parent()->worldToLocalMatrix() : Matrix4(1.f);
    const Vector3 eyeLocal = Vector3(toParent * Vector4(eye, 1.f));
    const Vector3 pointLocal = Vector3(toParent * Vector4(world, 1.f));
    // The tip sits this far from the holder's origin.
    Vector3 tipOffset(0.f);
    if (const Transform* tip = paintSphere.Get(); tip && tip->parent() == &holder) tipOffset = tip->localPosition();
    const float depth = holder.localPosition().z + tipOffset.z;
    const float along = pointLocal.z - eyeLocal.z;
    if (std::abs(along) < 1e-6f) return false;
    const float k = (depth - eyeLocal.z) / along;
    local = eyeLocal + (pointLocal - eyeLocal) * k - tipOffset;
    return true;
}

void MakeupMirror::Complete() {
    spdlog::info("MakeupMirror '{}': makeup done at frame {}", name(), Time::frameCount());
    OnComplete.Raise();
    Transform* target = deactivatePoint.Get();
    if (!target) {
        Finish();
        return;
    }
    Ref<MakeupMirror> self(this);
    _slide = Tweens::LocalMoveY(transform(), target->localPosition().y, kMirrorSlideSeconds).OnComplete([self] {
        if (self) self->Finish();
    });
}

void MakeupMirror::Finish() {
    _state = State::Gone;
    if (_currentPart) {
        if (MeshRenderer* face = _currentPart->paintable.Get()) face->gameObject().SetActive(false);
    }
    SetToolVisible(false);
    if (MakeupToolMove* move = toolMove.Get()) move->StopMove();
    // Slid under the road, the mirror has no more part in the level; its sign would still show
    // through the ground.
    gameObject().SetActive(false);
}

void MakeupMirror::OnDestroy() {
    _slide.Kill();
    _progressEvents.Clear();
}

}  // namespace game
