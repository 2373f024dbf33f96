#include "runner/road/Location.h"

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"

namespace game {

using namespace engine;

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
