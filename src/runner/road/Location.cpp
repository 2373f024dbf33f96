/*
 * Fits a shared decoration to one level's road by switching off props in the way, moving the
 * finish part and handing the ambient effect to the main camera. Props are looked for exactly two
 * levels down, as children of the root's groups. An effect handed over leaves this object's
 * hierarchy, so Initialize records the move and OnDestroy relies on that record to remove the
 * effect.
 */
#include "runner/road/Location.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/spline/Spline.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"

namespace game {

using namespace engine;

int Location::ClearRoads(const engine::Spline& road, float leftEdge, float rightEdge) {
    int hidden = 0;
    for (size_t g = 0; g < transform().childCount(); ++g) {
        engine::Transform* group = transform().GetChild(g);
        for (size_t p = 0; p < group->childCount(); ++p) {
            engine::Transform* prop = group->GetChild(p);
            if (prop == finishPart.Get() || group == finishPart.Get()) continue;
            const engine::Vector3 at = prop->position();
            const engine::SplineSample s = road.Project(at);
            // With edges -3 and 3, a prop 2 to the right of the centre line has side 2 and is
            // hidden; one at exactly 3 stays, as both bounds are strict.
            const float side = glm::dot(at - s.position, s.right);
            // Beyond the road's ends (before the start, past the finish) nothing is in the way.
            const float along = glm::dot(at - s.position, s.forward);
            if (side > leftEdge && side < rightEdge && std::fabs(along) < 1.f) {
                prop->gameObject().SetActive(false);
                ++hidden;
            }
        }
    }
    return hidden;
}

void Location::Fields(FieldVisitor& v) {
    v.Field("finishPart", finishPart);
    v.Field("ambientFX", ambientFX);
}

void Location::Initialize(Transform* finish) {
    if (finishPart) {
        if (finish) {
            finishPart->SetPosition(finish->position());
        } else {
            spdlog::warn("Location '{}': no finish to put the finish part at", name());
        }
    }
    if (ambientFX) {
        Camera* camera = Camera::main();
        if (!camera) {
            spdlog::warn("Location '{}': no main camera; the ambient effect stays in place", name());
            // Leaves _ambientMoved false, so OnDestroy does not destroy an effect that was never
            // moved.
            return;
        }
        ambientFX->transform().SetParent(&camera->transform(), true);
        _ambientMoved = true;
    }
}

void Location::OnDestroy() {
    if (_ambientMoved && ambientFX && World::CurrentOrNull()) engine::Destroy(&ambientFX->gameObject());
}

}  // namespace game
