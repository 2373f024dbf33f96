// SplineObjectPlacer: places its object's children evenly along a spline: child i of n sits at
// percent from + (to - from) * (i + 0.5) / n of the clip range, moved by `offset` (x along the
// path's right, y along its up) and, with applyRotation, turned to the path. It places during its
// LateUpdate when the spline or the children changed, so a placer switched off as its object is
// created never moves anything (objects authored in place stay where they are).
#pragma once

#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/spline/Spline.h"

namespace engine {

class SplineObjectPlacer final : public Component {
public:
    Ref<Spline> spline;  // unset: the spline on this object
    double clipFrom = 0.0;
    double clipTo = 1.0;
    Vector2 offset{0.f};
    bool applyRotation = true;

    Spline* TargetSpline() const;
    // Places the children now (also when switched off).
    void Rebuild();

    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;

private:
    const Spline* _placedSpline = nullptr;
    uint64_t _placedVersion = 0;
    size_t _placedChildren = 0;
    bool _placed = false;
};

}  // namespace engine
