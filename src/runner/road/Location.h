// Location: the root of a location's decoration (trees, snow, clouds around the road). When the
// level is built it puts its finish part at the finish and hangs its ambient effect (falling
// snow, glitter) under the main camera so the effect travels with the view.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace engine {
class Spline;
class Transform;
}  // namespace engine

namespace game {

class Location : public engine::Component {
public:
    engine::Ref<engine::Transform> finishPart;
    engine::Ref<engine::ParticleSystem> ambientFX;

    void Initialize(engine::Transform* finish);
    // A decoration is authored once for many levels whose roads bend differently: every prop
    // (a child of one of the root's groups) standing between `leftEdge` and `rightEdge` of the
    // road (sideways offsets from its centre line, right positive) is hidden, so no tree grows on
    // a road. Returns how many were hidden.
    int ClearRoads(const engine::Spline& road, float leftEdge, float rightEdge);

    // The ambient effect no longer sits under this object once moved to the camera: it goes
    // with the location.
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool _ambientMoved = false;
};

}  // namespace game
