/*
 * Links one mirror to the heroine's own renderers. Initialize subscribes to the mirror's events:
 * progress ratios are raised again for this component's listeners, and completion runs the face
 * swap. The mirror's current type then selects the part whose material slot is replaced. Until
 * Initialize has run, variant changes and face updates do nothing.
 */
#include "appearance/makeup/MakeupMorph.h"

#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Log.h"

namespace game {

using namespace engine;

void MakeupPart::Fields(FieldVisitor& v) {
    v.Field("type", type);
    v.Field("renderer", renderer);
    v.Field("materialIndex", materialIndex);
}

void MakeupMorph::Fields(FieldVisitor& v) { v.Field("makeupParts", makeupParts); }

void MakeupMorph::Initialize(IMakeupMirror& mirror) {
    _mirror = &mirror;
    // The handlers hold a Ref and test it on each call, so an event arriving once this component
    // is gone is ignored.
    Ref<MakeupMorph> self(this);
    _onRatio = mirror.OnRatioUpdate.Subscribe([self](float ratio) {
        if (self) self->OnRatioUpdate.Raise(ratio);
    });
    _onComplete = mirror.OnComplete.Subscribe([self] {
        if (self) self->OnMirrorComplete();
    });
}

void MakeupMorph::ChangeMakeup(const MakeupPreset& preset) {
    if (IMakeupMirror* mirror = _mirror.Get()) mirror->ChangeMakeupMode(preset);
}

const MakeupPart* MakeupMorph::PartFor(MakeupType type) const {
    for (const MakeupPart& part : makeupParts) {
        if (part.type == type) return &part;
    }
    return nullptr;
}

void MakeupMorph::OnMirrorComplete() {
    // The order matters to listeners: when OnComplete is raised, the camera callback has run and
    // the face update has been tried.
    if (_cameraFollow) _cameraFollow();
    UpdateFace();
    OnComplete.Raise();
}

void MakeupMorph::UpdateFace() {
    IMakeupMirror* mirror = _mirror.Get();
    if (!mirror) return;
    const MakeupPart* part = PartFor(mirror->CurrentType());
    if (!part || !part->renderer) {
        spdlog::warn("MakeupMorph on {}: no face part for makeup type {}; the face stays as it was",
                     gameObject().name(), static_cast<int>(mirror->CurrentType()));
        return;
    }
    // Checked before the cast below, because -1 as a size_t would become a huge slot index.
    if (part->materialIndex < 0) {
        spdlog::error("MakeupMorph on {}: materialIndex {} is below 0", gameObject().name(), part->materialIndex);
        return;
    }
    MaterialPtr painted = mirror->ChangedMaterial();
    if (!painted) {
        spdlog::warn("MakeupMorph on {}: the mirror has no painted material", gameObject().name());
        return;
    }
    part->renderer->SetSharedMaterial(static_cast<size_t>(part->materialIndex), std::move(painted));
}

void MakeupMorph::OnDestroy() {
    _onRatio.Reset();
    _onComplete.Reset();
}

}  // namespace game
