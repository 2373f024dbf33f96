// SplineObjectPlacer: even placement of the children along the spline.
#include "platform/spline/SplineObjectPlacer.h"

#include <algorithm>

#include "platform/object/GameObject.h"

namespace engine {

Spline* SplineObjectPlacer::TargetSpline() const {
    if (Spline* s = spline.Get()) return s;
    return GetComponent<Spline>();
}

void SplineObjectPlacer::Rebuild() {
    Spline* s = TargetSpline();
    Transform& self = transform();
    _placed = true;
    _placedSpline = s;
    _placedChildren = self.childCount();
    if (!s) return;
    _placedVersion = s->version();

    const double from = std::clamp(std::min(clipFrom, clipTo), 0.0, 1.0);
    const double to = std::clamp(std::max(clipFrom, clipTo), 0.0, 1.0);
    const size_t n = self.childCount();
    SplineSample sample;
    for (size_t i = 0; i < n; ++i) {
        Transform* child = self.GetChild(i);
        // A spline that lives on a child is the path, not something to place.
        if (&child->gameObject() == &s->gameObject()) continue;
        const double p = from + (to - from) * (static_cast<double>(i) + 0.5) / static_cast<double>(n);
        s->Evaluate(p, sample);
        const Vector3 position = sample.position + sample.right * offset.x + sample.up * offset.y;
        if (applyRotation) {
            child->SetPositionAndRotation(position, sample.rotation());
        } else {
            child->SetPosition(position);
        }
    }
    // Placing children can move a spline that lives under them; take its state after placing.
    _placedVersion = s->version();
}

void SplineObjectPlacer::LateUpdate() {
    const Spline* s = TargetSpline();
    if (_placed && s == _placedSpline && transform().childCount() == _placedChildren &&
        (!s || s->version() == _placedVersion)) {
        return;
    }
    Rebuild();
}

void SplineObjectPlacer::Fields(FieldVisitor& v) {
    v.Field("spline", spline);
    v.Field("clipFrom", clipFrom);
    v.Field("clipTo", clipTo);
    v.Field("offset", offset);
    v.Field("applyRotation", applyRotation);
}

}  // namespace engine
