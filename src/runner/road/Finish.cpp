/*
 * Stands the finish platform at the end of the road and dresses it. Initialize sets an absolute
 * position from the spline's last point, while Shift adds to whatever position there is, so a
 * Shift made before Initialize would be lost. A missing spline, material or effects service is
 * logged and its step skipped, leaving the platform as it was.
 */
#include "runner/road/Finish.h"

#include <spdlog/spdlog.h>

#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Material.h"
#include "platform/spline/Spline.h"

namespace game {

using namespace engine;

namespace {

// Below this a tangent handle counts as lying on its point.
constexpr float kMinHandleLength = 1e-4f;

// An empty path keeps the current materials without a message, while a failed load keeps them with
// a warning. Unset renderer entries are skipped.
void ApplyMaterial(const std::vector<Ref<Renderer>>& renderers, const std::string& path, const char* field) {
    if (path.empty()) return;
    MaterialPtr material = Material::Shared(path);
    if (!material) {
        spdlog::warn("Finish: location material \"{}\" ({}) cannot be loaded; the platform keeps its own", path, field);
        return;
    }
    for (const Ref<Renderer>& r : renderers) {
        if (r) r->SetSharedMaterial(material);
    }
}

}  // namespace

void Finish::Fields(FieldVisitor& v) {
    v.Field("playerPoint", playerPoint);
    v.Field("opponentPoint", opponentPoint);
    v.Field("winnerPoint", winnerPoint);
    v.Field("winnerView", winnerView);
    v.Field("dialogPoint", dialogPoint);
    v.Field("platformRenderers", platformRenderers);
    v.Field("platformAccentRenderers", platformAccentRenderers);
    v.Field("offsetFromRoad", offsetFromRoad);
}

Transform* Finish::WinnerView() const {
    if (Transform* view = winnerView.Get()) return view;
    return winnerPoint.Get();
}

IFXService* Finish::FX() {
    if (!_fxService) _fxService = AllServices::Container().Single<IFXService>();
    return _fxService;
}

void Finish::Initialize(Spline* levelSpline) {
    // Fetched before the spline check, so the confetti can still play when the finish could not be
    // placed.
    _fxService = AllServices::Container().Single<IFXService>();
    if (!levelSpline || levelSpline->pointCount() == 0) {
        spdlog::error("Finish '{}': no level spline (or one without points) to stand at the end of", name());
        return;
    }
    const SplinePoint last = levelSpline->GetPoint(levelSpline->pointCount() - 1, SplineSpace::World);
    Transform& t = transform();
    t.SetPosition(last.position);
    // The handle is a world position, not a direction, hence the subtraction: a last point at z
    // 100 with its handle at z 102 gives 2 along z.
    Vector3 outward = last.tangent2 - last.position;
    // A point without an out handle: the road's own direction at its end.
    if (glm::length(outward) < kMinHandleLength) outward = levelSpline->Evaluate(1.0).forward;
    t.LookAt(last.position + outward);
    // Uses the forward that LookAt has just set, so the turn must come first. With
    // offsetFromRoad.z = 3, a road ending at z 100 and heading along z puts the finish at z 103.
    t.SetPosition(t.position() + t.forward() * offsetFromRoad.z);
}

void Finish::ChangeAfterLocation(const LocationChangeData& data) {
    ApplyMaterial(platformRenderers, data.finishPlatformMaterial, "finishPlatformMaterial");
    ApplyMaterial(platformAccentRenderers, data.finishAccentMaterial, "finishAccentMaterial");
}

void Finish::Shift(float distanceOnZ) {
    Transform& t = transform();
    t.SetPosition(t.position() + Vector3(0.f, 0.f, distanceOnZ));
}

void Finish::PlayWinFX() {
    IFXService* fx = FX();
    if (!fx) {
        spdlog::warn("Finish: no effects service for the win confetti");
        return;
    }
    // Without a dialog point the burst is measured from the finish's own position.
    const Vector3 base = dialogPoint ? dialogPoint->position() : transform().position();
    fx->SpawnForeignFX(FxEnum::FinishConfetti, base + Vector3(0.f, WinFXHeight, 0.f));
}

}  // namespace game
