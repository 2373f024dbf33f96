// MakeupMirror: the makeup mini-game on the road. When the heroine runs into it, the mirror shows
// her face (a paintable copy of her face mesh) in place of its default picture, the makeup tool
// glides in front of it, and every frame the brush paints the face where the tool points (a ray
// from the camera through the brush tip, so the paint lands right under the tip on screen). The
// change counter measures how much of the makeup type's face region has the chosen colour; once
// the part's share is reached the face is finished, the mirror reports completion and slides
// away, and the painted material is what the heroine's makeup morph puts on her own face.
//
// Where the makeup type's region has ovals (the lips, the lids), paint sticks only inside them
// with soft edges, and only their cores count. While the player paints, the tool's reach is kept
// to the region as seen through the camera, so plain sweeps from side to side finish the face in
// a few seconds.
//
// The painted face is a texture made for this mirror: a copy of the face material's texture, or
// (for a face without one) faceSize texels square of the material's colour; the material that
// shows it releases the texture when the last renderer using it lets go, so the face stays
// painted on the heroine after the mirror has gone.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "appearance/BuilderInterfaces.h"
#include "appearance/makeup/MakeupProgress.h"
#include "appearance/makeup/MakeupRegions.h"
#include "platform/assets/Resources.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/paint/Brush.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class ChangeCounter;
class Collider;
class GameObject;
class MeshPainter;
class MeshRenderer;
class PaintSurface;
}  // namespace engine

namespace game {

class MakeupToolMove;

// One paintable face area of the mirror.
struct MirrorMakeupPart {
    MakeupType type = MakeupType::Lipstick;
    engine::Ref<engine::Transform> cameraPoint;   // the makeup camera attaches here
    engine::Ref<engine::MeshRenderer> paintable;  // the face being painted
    engine::Ref<engine::GameObject> tool;         // this makeup's tool model
    engine::Ref<engine::Transform> toolPoint;     // its local position: the tool's start
    engine::Ref<engine::Renderer> toolRenderer;   // shows the variant's colour
    int toolMaterialIndex = 0;
    float maxRatio = 0.8f;  // the painted share of the region that counts as done
    int materialIndex = 0;  // the paintable's slot holding the painted face
    void Fields(engine::FieldVisitor& v);
};

class MakeupMirror : public engine::Component, public IMakeupMirror {
public:
    enum class State { Idle, Painting, Finishing, Gone };

    engine::Ref<engine::Transform> paintSphere;  // the brush tip
    float brushRadius = 0.06f;                   // world units
    engine::Ref<engine::GameObject> toolHolder;
    engine::Ref<MakeupToolMove> toolMove;
    std::vector<MirrorMakeupPart> parts;
    engine::Ref<engine::GameObject> defaultFace;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Transform> deactivatePoint;
    engine::AssetRef<MakeupRegions> makeupRegions;  // empty: the whole face counts
    int faceSize = 256;                             // texels of an untextured face, square

    MakeupMirror();
    ~MakeupMirror() override;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartMakeup(MakeupType outfitMakeupType) override;
    engine::Transform* GetCameraPoint() const override;
    void ChangeMakeupMode(const MakeupPreset& preset) override;
    MakeupType CurrentType() const override { return _makeupType; }
    std::shared_ptr<engine::Material> ChangedMaterial() const override { return _painted; }

    State state() const { return _state; }
    const MirrorMakeupPart* CurrentPart() const { return _currentPart; }
    const engine::Brush& brush() const { return _brush; }
    // The counter over the current part's region (null before the makeup starts).
    const engine::ChangeCounter* counter() const { return _counter.get(); }
    // Paints one frame: the brush at its tip, through the camera's ray when there is a camera.
    void PaintAtBrush();
    // One frame of the completion check (what Update runs while painting or finishing).
    void Step(float dt);
    // The uv rectangle that counts for the current part: its makeup type's face region, or the
    // whole face without one.
    void CurrentRegion(engine::Vector2& uvMin, engine::Vector2& uvMax) const;
    // Where the tool holder has to stand (its local position, at its present depth) for the brush
    // to paint the face at `uv`. False when the face has no point with that uv or the ray from
    // the eye runs along the tool's plane.
    bool ToolPositionFor(const engine::Vector2& uv, engine::Vector3& local) const;
    // The same for a world point on the face.
    bool ToolPositionAt(const engine::Vector3& world, engine::Vector3& local) const;
    // The point of the current part's face (in its mesh's space) with that uv; none when no
    // triangle holds it.
    std::optional<engine::Vector3> FacePointFor(const engine::Vector2& uv) const;

private:
    bool PreparePaintable(MirrorMakeupPart& part);
    // Gives the makeup the region's ovals: paint sticks and counts only there.
    void ShapeRegion(const MakeupRegion& region);
    void ReleaseMasks();
    // Narrows the tool's limits to the current part's region as seen now (see the .cpp); every
    // frame the tool follows the player.
    void FitToolToPart();
    void OnFull();
    void Complete();
    void Finish();
    void SetToolVisible(bool visible);

    State _state = State::Idle;
    MirrorMakeupPart* _currentPart = nullptr;
    MakeupType _makeupType = MakeupType::Lipstick;
    engine::Brush _brush;
    engine::Color _referenceColor{1.f, 1.f, 1.f, 1.f};
    std::shared_ptr<engine::Material> _painted;
    std::unique_ptr<engine::PaintSurface> _surface;
    std::unique_ptr<engine::ChangeCounter> _counter;
    std::unique_ptr<engine::MeshPainter> _painter;
    std::unique_ptr<MakeupProgress> _progress;
    engine::Subscriptions _progressEvents;
    engine::TweenHandle _slide;
    engine::Vector2 _toolLimitsH{0.f}, _toolLimitsV{0.f};  // the tool's own, after its start
    std::vector<engine::Vector3> _regionCorners;           // on the face, in its mesh's space
    engine::TextureId _paintMask = 0;                      // how much paint each texel of the face takes
    engine::TextureId _countMask = 0;                      // which texels count towards the share
};

}  // namespace game
