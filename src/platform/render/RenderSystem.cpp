#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>
#include <stb/stb_image_write.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer3D.h"
#include "platform/runtime/Time.h"

namespace engine {

namespace {
constexpr size_t kMaxInstancesPerDraw = 1024;
// Below this height per footprint a shadow caster counts as flat and throws no blob.
constexpr float kFlatShadowRatio = 0.25f;
}  // namespace

struct RenderSystem::OpaqueItem {
    const Material* material;
    const Mesh* mesh;
    uint32_t subMesh;
    MeshInstance instance;
    float radius;  // of its world bounds
};

// One instanced draw of the opaque pass: items [begin, end) of the sorted list, and the largest
// world radius among them.
struct RenderSystem::OpaqueBatch {
    float radius;
    uint32_t begin, end;
};

enum class TransparentKind { Mesh, Sprite, Text, Particles };

struct RenderSystem::TransparentItem {
    float distance;
    TransparentKind kind;
    Component* source;
    const Material* material;
    const Mesh* mesh;
    uint32_t subMesh;
    MeshInstance instance;
    uint32_t order = 0;
};

RenderSystem::RenderSystem(IRenderBackend& backend) : _backend(backend) {}
RenderSystem::~RenderSystem() = default;

// Fixes the size by dropping the viewport callback, which Draw would otherwise call with the
// stored width and height.
void RenderSystem::SetViewportSize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _viewport = nullptr;
}

// `drawNumber` is compared with a counter that Draw raises before it draws, and values below 1 are
// raised to 1. A new request replaces the one before it and resets the written flag.
void RenderSystem::RequestScreenshot(std::string file, int64_t drawNumber) {
    _screenshotFile = std::move(file);
    _screenshotAt = std::max<int64_t>(drawNumber, 1);
    _screenshotWritten = false;
}

// Stepping here rather than in DrawView lets several cameras draw the same particle state within a
// frame.
void RenderSystem::AfterUpdate() {
    const float dt = Time::deltaTime();
    // Copied: a system's simulation never enables or disables others, but be safe with the list.
    for (ParticleSystem* ps : LiveList<ParticleSystem>::All()) ps->Simulate(dt);
}

namespace {

// Six world-space planes taken from a projection * view matrix, with normals pointing inwards.
// Each comes from a clip condition: -w <= x, for instance, becomes row 3 + row 0.
struct Frustum {
    Vector4 planes[6];
    explicit Frustum(const Matrix4& m) {
        // glm indexes the column first, so a row has to be collected across the four columns.
        auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        planes[0] = row(3) + row(0);
        planes[1] = row(3) - row(0);
        planes[2] = row(3) + row(1);
        planes[3] = row(3) - row(1);
        planes[4] = row(3) + row(2);
        planes[5] = row(3) - row(2);
        // Dividing by the normal's length turns the plane equation into a distance in world units,
        // which Sees can compare with a radius.
        for (auto& p : planes) p /= glm::length(Vector3(p));
    }
    // Rejects a sphere only when it lies wholly behind one plane: with r = 2, a signed distance of
    // -1.5 passes and -2.5 does not. A sphere near a frustum corner can pass though it is outside,
    // which costs a draw but loses no picture.
    bool Sees(const Vector3& c, float r) const {
        for (const auto& p : planes) {
            if (glm::dot(Vector3(p), c) + p.w < -r) return false;
        }
        return true;
    }
};

inline void PushQuad(std::vector<QuadVertex>& out, const Vector3& tl, const Vector3& tr, const Vector3& br,
                     const Vector3& bl, Vector2 uvMin, Vector2 uvMax, const Color& color) {
    const size_t at = out.size();
    out.resize(at + 4);
    QuadVertex* v = out.data() + at;
    v[0] = {tl, {uvMin.x, uvMin.y}, color};
    v[1] = {tr, {uvMax.x, uvMin.y}, color};
    v[2] = {br, {uvMax.x, uvMax.y}, color};
    v[3] = {bl, {uvMin.x, uvMax.y}, color};
}

}  // namespace

void RenderSystem::Draw() {
    ++_drawCount;
    if (_viewport) _viewport(_width, _height);
    _width = std::max(_width, 1);
    _height = std::max(_height, 1);
    Camera::SetScreenSize(_width, _height);
    _backend.BeginFrame(_width, _height);

    _cameras.assign(LiveList<Camera>::All().begin(), LiveList<Camera>::All().end());
    // A handful of cameras: an insertion sort keeps equal depths in order and needs no buffer.
    for (size_t i = 1; i < _cameras.size(); ++i) {
        for (size_t j = i; j > 0 && _cameras[j]->depth < _cameras[j - 1]->depth; --j)
            std::swap(_cameras[j], _cameras[j - 1]);
    }
    if (_cameras.empty()) {
        const RenderSettings& s = RenderSettings::Current();
        ViewParams vp;
        vp.width = _width;
        vp.height = _height;
        vp.skyTop = s.skyTop;
        vp.skyHorizon = s.skyHorizon;
        _backend.BeginView(vp);
    }
    // Previews first: the screen's UI shows their textures. The screen's cameras count among
    // themselves for who clears the frame.
    int screenView = 0;
    for (Camera* camera : _cameras) {
        if (camera->targetTexture != 0) {
            const int w = std::max(camera->targetWidth, 1), h = std::max(camera->targetHeight, 1);
            if (_backend.BeginTarget(camera->targetTexture, w, h, camera->backgroundColor)) {
                DrawView(*camera, -1, w, h);
                _backend.EndTarget();
            }
        }
    }
    for (Camera* camera : _cameras) {
        if (camera->targetTexture == 0) DrawView(*camera, screenView++, _width, _height);
    }
    DrawScreen();
    if (_overlay) _overlay();

    if (_screenshotAt == _drawCount && !_screenshotFile.empty()) {
        int w = 0, h = 0;
        std::vector<uint8_t> rgb;
        if (!_backend.ReadPixels(w, h, rgb)) {
            spdlog::error(
                "screenshot: the {} renderer draws no pixels; '{}' not written (run with a window or "
                "SDL_VIDEODRIVER=offscreen, not --headless)",
                _backend.name(), _screenshotFile);
        } else if (WritePng(_screenshotFile, w, h, rgb)) {
            _screenshotWritten = true;
            spdlog::info("screenshot: {}x{} written to '{}'", w, h, _screenshotFile);
        }
    }
    _backend.EndFrame();
}

void RenderSystem::DrawView(Camera& camera, int viewIndex, int width, int height) {
    const RenderSettings& settings = RenderSettings::Current();
    ViewParams vp;
    vp.width = width;
    vp.height = height;
    vp.view = camera.worldToCameraMatrix();
    vp.projection = camera.projectionMatrix();
    vp.cameraPosition = camera.transform().position();
    const bool intoTarget = camera.targetTexture != 0;
    const CameraClear clear =
        viewIndex == 0 && camera.clearFlags == CameraClear::DepthOnly ? CameraClear::Sky : camera.clearFlags;
    // A target was cleared when it began.
    vp.clearColor = !intoTarget && clear != CameraClear::DepthOnly;
    vp.drawSky = !intoTarget && clear == CameraClear::Sky;
    vp.clearWith = camera.backgroundColor;
    vp.skyTop = settings.skyTop;
    vp.skyHorizon = settings.skyHorizon;
    vp.ambient = settings.ambient;
    vp.fog = settings.fog && !intoTarget;
    vp.fogColor = settings.fogColor;
    vp.fogStart = settings.fogStart;
    vp.fogEnd = settings.fogEnd;
    vp.shadeLevel = settings.shadeLevel;
    vp.rimColor = settings.rimColor;
    vp.rimStrength = settings.rimStrength;
    // The water's layers drift a whole number of texture tiles in this period, so wrapping the
    // clock here (keeping it precise in a long session) shows no jump.
    vp.time = static_cast<float>(std::fmod(Time::time(), ViewParams::kTimePeriod));
    if (const Light* sun = Light::sun()) {
        vp.sunDirection = glm::normalize(sun->direction());
        vp.sunColor = sun->color;
        vp.sunIntensity = sun->intensity;
    } else {
        vp.sunDirection = glm::normalize(Vector3(0.3f, -1.f, 0.4f));
        vp.sunIntensity = 0.6f;
    }
    _backend.BeginView(vp);

    const Frustum frustum(vp.projection * vp.view);
    const Vector3 camPos = vp.cameraPosition;
    // Past the fog's end every vertex, and so every pixel, is the fog's colour, which is the sky's
    // at the horizon: what lies wholly beyond it cannot be told from the fog behind it and is
    // left out (on a long road, half the trees and obstacles ahead).
    const float fogHides = vp.fog && vp.fogEnd > vp.fogStart ? vp.fogEnd : std::numeric_limits<float>::infinity();
    auto sees = [&](const Vector3& center, float radius) {
        return frustum.Sees(center, radius) && glm::distance(center, camPos) - radius < fogHides;
    };
    const Vector3 camForward = camera.transform().forward();
    _opaque.clear();
    _transparent.clear();
    _shadows.clear();
    // Room for four slots of every live renderer (a cloth mesh draws up to four colours), so that
    // more of them coming into view than ever before does not grow the lists inside a running frame.
    const size_t live = LiveList<Renderer>::All().size() * 4;
    _opaque.reserve(live);
    _transparent.reserve(live);
    _shadows.reserve(live);
    // A batch may hold every instance: things come into view bit by bit out of the fog, and a
    // batch larger than any before must not grow the list then.
    _instances.reserve(live);

    auto addShadow = [&](Renderer& r) {
        if (intoTarget) return;  // a preview has no ground
        Vector3 c;
        float radius;
        r.WorldSphere(c, radius);
        // Things below the ground throw no shadow onto it.
        if (c.y + radius < settings.shadowGroundHeight) return;
        const Bounds b = r.localBounds();
        const Vector3 scale = r.transform().lossyScale();
        const float footprint = std::max(b.extents.x * std::abs(scale.x), b.extents.z * std::abs(scale.z)) * 1.3f;
        if (footprint <= 0.f) return;
        // A thing lying flat (a pool, a platform, a rim) would hide its own shadow; a disc as wide
        // as it is only darkens the ground around it.
        if (b.extents.y * std::abs(scale.y) < footprint * kFlatShadowRatio) return;
        const float height = std::max(0.f, (c.y - radius * 0.5f) - settings.shadowGroundHeight);
        const float fade = glm::clamp(1.f - height / (footprint * 4.f + 2.f), 0.f, 1.f);
        if (fade <= 0.f) return;
        MeshInstance disc;
        disc.model = glm::scale(glm::translate(Matrix4(1.f), Vector3(c.x, settings.shadowGroundHeight + 0.01f, c.z)),
                                Vector3(footprint, 1.f, footprint));
        disc.color = Color(0.f, 0.f, 0.f, settings.shadowStrength * fade);
        _shadows.push_back(disc);
    };

    auto addMeshSlots = [&](Renderer& r, const Mesh& mesh, const Matrix4& model, const Vector3& center, float radius) {
        const auto& slots = r.sharedMaterials();
        const size_t count = std::min(std::max<size_t>(slots.size(), 1), mesh.subMeshCount());
        for (size_t s = 0; s < count; ++s) {
            const Material* m = s < slots.size() && slots[s] ? slots[s].get() : Material::Default().get();
            MeshInstance inst{model, Color{}};
            if (m->isTransparent()) {
                const float d = glm::dot(center - camPos, camForward) - r.sortingBias;
                _transparent.push_back({d, TransparentKind::Mesh, &r, m, &mesh, static_cast<uint32_t>(s), inst});
            } else {
                _opaque.push_back({m, &mesh, static_cast<uint32_t>(s), inst, radius});
            }
        }
    };

    for (Renderer* r : LiveList<Renderer>::All()) {
        if (!camera.DrawsLayer(r->gameObject().layer())) continue;
        switch (r->kind()) {
            case RendererKind::Mesh: {
                auto* mr = static_cast<MeshRenderer*>(r);
                const MeshPtr& mesh = mr->mesh();
                if (!mesh || mesh->indices.empty()) continue;
                Vector3 c;
                float radius;
                mr->WorldSphere(c, radius);
                if (mr->castShadows) addShadow(*mr);
                if (!sees(c, radius)) continue;
                addMeshSlots(*mr, *mesh, mr->transform().localToWorldMatrix(), c, radius);
                break;
            }
            case RendererKind::SkinnedMesh: {
                auto* smr = static_cast<SkinnedMeshRenderer*>(r);
                const MeshPtr& shared = smr->sharedMesh();
                if (!shared || shared->indices.empty()) continue;
                if (smr->castShadows) addShadow(*smr);
                // Skinning is the dearest part of collecting a frame: only for what the camera
                // sees (the renderer's bounds hold every pose), and only when the back-end reads
                // the vertices (the headless one counts draws and never looks at them).
                Vector3 c;
                float radius;
                smr->WorldSphere(c, radius);
                if (!sees(c, radius)) continue;
                if (!_backend.ReadsVertices()) {
                    addMeshSlots(*smr, *shared, smr->transform().localToWorldMatrix(), c, radius);
                    break;
                }
                const MeshPtr& mesh = smr->SkinnedWorldMesh();
                if (!mesh || mesh->indices.empty()) continue;
                addMeshSlots(*smr, *mesh, Matrix4(1.f), mesh->bounds().center, radius);
                break;
            }
            case RendererKind::Sprite: {
                auto* sr = static_cast<SpriteRenderer*>(r);
                Vector3 c;
                float radius;
                sr->WorldSphere(c, radius);
                if (!sees(c, radius)) continue;
                const Material& m = sr->DrawMaterial();
                _transparent.push_back({glm::dot(c - camPos, camForward) - sr->sortingBias,
                                        TransparentKind::Sprite,
                                        sr,
                                        &m,
                                        nullptr,
                                        0,
                                        {}});
                break;
            }
            case RendererKind::Text: {
                auto* tr = static_cast<TextRenderer3D*>(r);
                tr->LocalGlyphs();
                Vector3 c;
                float radius;
                tr->WorldSphere(c, radius);
                if (!sees(c, radius)) continue;
                const Material& m = tr->DrawMaterial();
                _transparent.push_back({glm::dot(c - camPos, camForward) - tr->sortingBias,
                                        TransparentKind::Text,
                                        tr,
                                        &m,
                                        nullptr,
                                        0,
                                        {}});
                break;
            }
            case RendererKind::None: break;
        }
    }
    for (ParticleSystem* ps : LiveList<ParticleSystem>::All()) {
        if (ps->particleCount() == 0 || !camera.DrawsLayer(ps->gameObject().layer())) continue;
        const Vector3 c = ps->transform().position();
        _transparent.push_back(
            {glm::dot(c - camPos, camForward), TransparentKind::Particles, ps, ps->material().get(), nullptr, 0, {}});
    }

    // Opaque: one instanced draw per material + mesh + sub-mesh, the draws of small things first.
    // What is small (a runner, a coin, a tree) stands in front of what is large (the road, the
    // ground); drawn first, it fills the depth buffer, and the large surfaces skip shading the
    // pixels it covers (a software rasterizer pays for every shaded pixel).
    std::sort(_opaque.begin(), _opaque.end(), [](const OpaqueItem& a, const OpaqueItem& b) {
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh->id() != b.mesh->id()) return a.mesh->id() < b.mesh->id();
        return a.subMesh < b.subMesh;
    });
    _opaqueBatches.clear();
    _opaqueBatches.reserve(live);
    for (size_t i = 0; i < _opaque.size();) {
        size_t j = i;
        float radius = 0.f;
        while (j < _opaque.size() && _opaque[j].material == _opaque[i].material && _opaque[j].mesh == _opaque[i].mesh &&
               _opaque[j].subMesh == _opaque[i].subMesh && j - i < kMaxInstancesPerDraw) {
            radius = std::max(radius, _opaque[j].radius);
            ++j;
        }
        _opaqueBatches.push_back({radius, static_cast<uint32_t>(i), static_cast<uint32_t>(j)});
        i = j;
    }
    std::sort(_opaqueBatches.begin(), _opaqueBatches.end(), [](const OpaqueBatch& a, const OpaqueBatch& b) {
        if (a.radius != b.radius) return a.radius < b.radius;
        return a.begin < b.begin;
    });
    for (const OpaqueBatch& batch : _opaqueBatches) {
        _instances.clear();
        for (uint32_t k = batch.begin; k < batch.end; ++k) _instances.push_back(_opaque[k].instance);
        const OpaqueItem& first = _opaque[batch.begin];
        _backend.DrawMesh(*first.mesh, first.subMesh, *first.material, _instances, DrawPass::Opaque);
    }

    _backend.DrawShadows(_shadows);

    // Transparent: far to near; neighbours with the same material and texture share a draw.
    // Ties keep the order of collection; the index stands in for a stable sort's buffer.
    for (size_t i = 0; i < _transparent.size(); ++i) _transparent[i].order = static_cast<uint32_t>(i);
    std::sort(_transparent.begin(), _transparent.end(), [](const TransparentItem& a, const TransparentItem& b) {
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });
    const Vector3 camRight = camera.transform().right();
    const Vector3 camUp = camera.transform().up();
    const Material* quadMaterial = nullptr;
    TextureId quadTexture = 0;
    _quads.clear();
    // Room for every quad of the pass at once: however the transparent meshes between them split
    // the batches, a batch never grows the list inside a running frame.
    size_t quadCount = 0;
    for (const TransparentItem& item : _transparent) {
        if (item.kind == TransparentKind::Sprite) {
            ++quadCount;
        } else if (item.kind == TransparentKind::Text) {
            quadCount += static_cast<TextRenderer3D*>(item.source)->LocalGlyphs().size();
        } else if (item.kind == TransparentKind::Particles) {
            quadCount += static_cast<ParticleSystem*>(item.source)->particles().size();
        }
    }
    // Twice what is needed when it grows, so a few more glyphs later do not grow it again.
    if (_quads.capacity() < quadCount * 4) _quads.reserve(quadCount * 8);
    for (const TransparentItem& item : _transparent) {
        if (item.kind == TransparentKind::Mesh) {
            FlushQuads(quadMaterial, quadTexture);
            _instances.assign(1, item.instance);
            _backend.DrawMesh(*item.mesh, item.subMesh, *item.material, _instances, DrawPass::Transparent);
            continue;
        }
        TextureId texture = 0;
        if (item.kind == TransparentKind::Sprite) {
            texture = static_cast<SpriteRenderer*>(item.source)->texture();
        } else if (item.kind == TransparentKind::Text) {
            texture = static_cast<TextRenderer3D*>(item.source)->atlas();
        }
        if (texture == 0) texture = item.material->mainTexture();
        if (!_quads.empty() && (item.material != quadMaterial || texture != quadTexture)) {
            FlushQuads(quadMaterial, quadTexture);
        }
        quadMaterial = item.material;
        quadTexture = texture;
        if (item.kind == TransparentKind::Sprite) {
            auto* sr = static_cast<SpriteRenderer*>(item.source);
            const Transform& t = sr->transform();
            const Vector3 scale = t.lossyScale();
            const Vector3 right = (sr->billboard ? camRight : t.right()) * (sr->size.x * 0.5f * scale.x);
            const Vector3 up = (sr->billboard ? camUp : t.up()) * (sr->size.y * 0.5f * scale.y);
            const Vector3 c = t.position();
            PushQuad(_quads, c - right + up, c + right + up, c + right - up, c - right - up, sr->uvMin, sr->uvMax,
                     sr->color);
        } else if (item.kind == TransparentKind::Text) {
            auto* tr = static_cast<TextRenderer3D*>(item.source);
            const Transform& t = tr->transform();
            const Matrix4& m = t.localToWorldMatrix();
            const Vector3 scale = t.lossyScale();
            const Vector3 c = t.position();
            auto place = [&](float x, float y) {
                if (tr->billboard) return c + camRight * (x * scale.x) + camUp * (y * scale.y);
                return Vector3(m * Vector4(x, y, 0.f, 1.f));
            };
            for (const GlyphQuad& g : tr->LocalGlyphs()) {
                PushQuad(_quads, place(g.min.x, g.max.y), place(g.max.x, g.max.y), place(g.max.x, g.min.y),
                         place(g.min.x, g.min.y), g.uvMin, g.uvMax, tr->color);
            }
        } else {
            auto* ps = static_cast<ParticleSystem*>(item.source);
            const Matrix4& m = ps->transform().localToWorldMatrix();
            for (const Particle& p : ps->particles()) {
                const float life = p.age / p.lifetime;
                const float size = p.size * (1.f + (ps->endSizeFactor - 1.f) * life) * 0.5f;
                const Vector3 c = ps->worldSpace ? p.position : Vector3(m * Vector4(p.position, 1.f));
                const Vector3 right = camRight * size, up = camUp * size;
                PushQuad(_quads, c - right + up, c + right + up, c + right - up, c - right - up, {0.f, 0.f}, {1.f, 1.f},
                         ps->ColorAt(life));
            }
        }
    }
    FlushQuads(quadMaterial, quadTexture);
}

// Does nothing without quads or before a material is set, so callers need not check first.
// Emptying _quads afterwards is what starts a new batch.
void RenderSystem::FlushQuads(const Material* material, TextureId texture) {
    if (_quads.empty() || !material) return;
    _backend.DrawQuads(*material, texture, _quads);
    _quads.clear();
}

void RenderSystem::DrawScreen() {
    DrawList2D& list = DrawList2D::Main();
    const auto& quads = list.quads();
    _quads.clear();
    for (size_t i = 0; i < quads.size();) {
        const UiQuad& first = quads[i];
        size_t j = i;
        while (j < quads.size() && quads[j].texture == first.texture && quads[j].clip == first.clip) {
            const UiQuad& q = quads[j];
            const Vector2 uv[4] = {
                {q.uvMin.x, q.uvMin.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMin.x, q.uvMax.y}};
            for (int k = 0; k < 4; ++k) _quads.push_back({Vector3(q.corners[k], 0.f), uv[k], q.color});
            ++j;
        }
        _backend.DrawScreenQuads(first.texture, first.clip, _quads);
        _quads.clear();
        i = j;
    }
    list.Clear();
}

bool RenderSystem::WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgb) {
    // Three bytes per pixel without row padding: 1920 x 1080 needs 6,220,800. The cast makes the
    // product a size_t, so large sizes do not overflow int.
    if (width <= 0 || height <= 0 || rgb.size() < static_cast<size_t>(width) * height * 3) {
        spdlog::error("screenshot: no picture to write to '{}'", file);
        return false;
    }
    if (!stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3)) {
        spdlog::error("screenshot: cannot write '{}'", file);
        return false;
    }
    return true;
}

}  // namespace engine
