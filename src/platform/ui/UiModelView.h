// UiModelView: a 3D model shown inside a screen. The view owns a small stage far below the
// world (a model holder and a camera that draws into a texture of its own) and shows that
// texture on the images it names, so the model sits in the UI's draw order, under the screen's
// canvas-group fades and behind whatever is drawn over it. The stage's objects are on the UI
// layer, which the scene's cameras do not reach (the stage lies far out of their range).
// Put a model in with Adopt(): it is framed to fill the picture and turns slowly.
// One mechanism for every preview: reward items, shop items, home upgrades, pets, the goal.
#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Texture.h"

namespace engine {

class Camera;
class Image;

class UiModelView : public Component {
public:
    // The layer the stages are on.
    static constexpr int StageLayer = 5;

    std::vector<Ref<Image>> images;  // empty: the Image on this object
    int textureSize = 512;           // pixels, square
    float fieldOfView = 30.f;
    float pitch = 15.f;      // degrees the camera looks down at the model
    float turnSpeed = 35.f;  // degrees per second about the vertical; 0 keeps it still
    float yaw = 20.f;        // the model's starting turn, degrees
    float framing = 1.1f;    // room around the model (1: it touches the picture's edge)
    Color background{0.f, 0.f, 0.f, 0.f};

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Where models go: a world object on the stage (made on first use).
    GameObject* Holder();
    // Puts `model` on the stage (reparented under the holder at local zero, keeping its local
    // scale), moves it and all its children to the stage layer and frames it.
    void Adopt(GameObject& model);
    // Fits the camera to everything under the holder.
    void Frame();
    // Removes every model from the stage.
    void ClearModels();

    TextureId texture() const { return _texture; }
    Camera* camera() const { return _camera.Get(); }
    GameObject* stage() const { return _stage.Get(); }

    static void SetLayerRecursively(GameObject& object, int layer);

private:
    void EnsureTexture();
    void EnsureStage();
    void ShowOnImages();

    TextureId _texture = 0;
    Ref<GameObject> _stage;
    Ref<GameObject> _holder;
    Ref<Camera> _camera;
    float _turn = 0.f;
};

}  // namespace engine
