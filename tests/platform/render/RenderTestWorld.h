// Helpers for the renderer tests: a world with a fixed camera, boxes with materials, and the
// null backend wired to a render system.
#pragma once

#include "platform/assets/Resources.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/null/NullRenderBackend.h"

namespace engine::test {

// Gives each render test a small scene that needs no window: a camera, boxes on request, and a
// render system whose draws the null backend records. ColorMaterial makes a new material on every
// call, so tests share one only by passing the same pointer.
inline MaterialPtr ColorMaterial(Color c, ShaderKind shader = ShaderKind::Lit) {
    auto m = std::make_shared<Material>();
    m->color = c;
    m->shader = shader;
    return m;
}

class RenderTestWorld {
public:
    RenderTestWorld() {
        RegisterRenderComponents();
        Resources::SetRoot(STYLESPRINT_TEST_ASSETS "/render");
        camera = world.CreateGameObject("Camera")->AddComponent<Camera>();
        camera->transform().SetPosition({0.f, 3.f, -12.f});
        camera->transform().SetEulerAngles({10.f, 0.f, 0.f});
        system.SetViewportSize(128, 128);
    }
    // Runs before the members are destroyed, so the resources are cleared while the world still
    // exists.
    ~RenderTestWorld() { Resources::Clear(); }

    MeshRenderer* AddBox(const Vector3& position, MaterialPtr material, const char* mesh = "Box") {
        GameObject* go = world.CreateGameObject("Box");
        go->transform().SetPosition(position);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(std::string(mesh));
        r->SetSharedMaterial(0, std::move(material));
        return r;
    }

    World world;
    Camera* camera = nullptr;
    NullRenderBackend backend;
    // Must stay declared after backend: members are built in order, and this one is constructed
    // from it.
    RenderSystem system{backend};
};

}  // namespace engine::test
