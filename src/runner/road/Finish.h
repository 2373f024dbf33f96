// Finish: the platform at the end of a level's road where the runners land, the winner meets
// Ken and the dialog takes place. The level places it at the end of its spline (Initialize),
// dresses it for the location (ChangeAfterLocation) and moves it with the road (Shift).
#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Renderer.h"
#include "runner/LocationStorage.h"

namespace engine {
class Spline;
class Transform;
}  // namespace engine

namespace game {

class IFXService;

class Finish : public engine::Component {
public:
    // How far above the dialog point the win confetti bursts.
    static constexpr float WinFXHeight = 5.f;

    engine::Ref<engine::Transform> playerPoint;
    engine::Ref<engine::Transform> opponentPoint;
    engine::Ref<engine::Transform> winnerPoint;
    // What the winner camera frames: a point between the winner's place and Ken, facing the way
    // they look, so both stay in the picture for the whole win screen. Unset: the winner point.
    engine::Ref<engine::Transform> winnerView;
    engine::Ref<engine::Transform> dialogPoint;
    std::vector<engine::Ref<engine::Renderer>> platformRenderers;
    std::vector<engine::Ref<engine::Renderer>> platformAccentRenderers;
    // Only z is used: how far beyond the road's last point, along the road, the finish stands.
    engine::Vector3 offsetFromRoad{0.f, 0.f, 0.f};

    // Takes the effects service and puts the finish at the spline's last point, facing the way
    // the road leaves it (the point's second handle), then offsetFromRoad.z further on.
    void Initialize(engine::Spline* levelSpline);
    // Platform renderers get the location's platform material, accents its accent material.
    void ChangeAfterLocation(const LocationChangeData& data);
    // Moves the finish along world z (with the level, when the bonus road shifts it).
    void Shift(float distanceOnZ);
    // FinishConfetti, kept (not pooled), WinFXHeight above the dialog point.
    void PlayWinFX();
    // The winner camera's target: winnerView, else winnerPoint (null when neither is set).
    engine::Transform* WinnerView() const;

    void Fields(engine::FieldVisitor& v) override;

private:
    IFXService* FX();

    IFXService* _fxService = nullptr;
};

}  // namespace game
