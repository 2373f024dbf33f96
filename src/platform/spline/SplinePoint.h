// The value types of the spline module: a control point (SplinePoint), the interpolation type,
// the space points are given in, and a sample of a baked spline (SplineSample).
// Splines hold points in their own local space; every sample handed out is in world space.
#pragma once

#include <utility>

#include "platform/assets/Reflection.h"
#include "platform/math/Math.h"

namespace engine {

enum class SplineType {
    Bezier,      // cubic Bezier through each point, shaped by its tangent handles
    CatmullRom,  // passes through every point with automatic handles; authored handles ignored
    Linear,      // straight segments between the points; handles ignored
};

template <>
struct EnumNames<SplineType> {
    static constexpr std::pair<SplineType, const char*> values[] = {
        {SplineType::Bezier, "Bezier"}, {SplineType::CatmullRom, "CatmullRom"}, {SplineType::Linear, "Linear"}};
};

enum class SplineSpace { World, Local };

// Which way along a spline a travel goes.
enum class SplineDirection { Forward, Backward };

// A control point. `tangent` is the handle the curve arrives from and `tangent2` the handle it
// leaves towards; both are positions in the same space as `position` (not directions).
// In JSON the handles are written as offsets from the point's position, so a point authored with
// only a position gets zero-length handles, and moving a point in data moves its handles along.
struct SplinePoint {
    Vector3 position{0.f};
    Vector3 tangent{0.f};
    Vector3 tangent2{0.f};
    Vector3 normal{0.f, 1.f, 0.f};  // the road's up at this point
    float size = 1.f;               // width factor (meshes) at this point
    Color color;

    SplinePoint() = default;
    explicit SplinePoint(const Vector3& p) : position(p), tangent(p), tangent2(p) {}
    SplinePoint(const Vector3& p, const Vector3& in, const Vector3& out) : position(p), tangent(in), tangent2(out) {}

    // Sets both handles mirrored around the point: tangent2 = position + d, tangent = position - d.
    void SetMirroredTangents(const Vector3& outOffset) {
        tangent2 = position + outOffset;
        tangent = position - outOffset;
    }

    void Fields(FieldVisitor& v) {
        Vector3 in = tangent - position;
        Vector3 out = tangent2 - position;
        v.Field("position", position);
        v.Field("tangent", in);
        v.Field("tangent2", out);
        v.Field("normal", normal);
        v.Field("size", size);
        v.Field("color", color);
        if (v.IsReading()) {
            tangent = position + in;
            tangent2 = position + out;
        }
    }
};

// A point of a baked spline, in world space. `percent` is the fraction of the spline's length
// from its start (arc length, not curve parameter): percent 0.5 is halfway along the road.
struct SplineSample {
    Vector3 position{0.f};
    Vector3 forward{0.f, 0.f, 1.f};
    Vector3 right{1.f, 0.f, 0.f};
    Vector3 up{0.f, 1.f, 0.f};
    float size = 1.f;
    Color color;
    double percent = 0.0;

    // Looks along `forward` with `up` as up (local +z to forward, +y to up, +x to right).
    Quaternion rotation() const;
};

}  // namespace engine
