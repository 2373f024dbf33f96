// Spline: a curve through control points held in the local space of its game object. It is
// baked (lazily, when points, settings or the object's world matrix changed) into samples that
// are evenly spaced by arc length within each segment, with a cumulative-distance table, so every
// query works in percent of the length: Evaluate, Project, Travel, CalculateLength.
//
//   auto* spline = go->AddComponent<Spline>();
//   spline->SetPoints({SplinePoint({0, 0, 0}), SplinePoint({0, 0, 10})}, SplineSpace::Local);
//   SplineSample s = spline->Evaluate(0.5);        // halfway along, world space
//   double p = spline->Project(runnerPosition).percent;
#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/Component.h"
#include "platform/spline/SplinePoint.h"

namespace engine {

class Spline final : public Component {
public:
    static constexpr int kMinSampleRate = 1;
    static constexpr int kMaxSampleRate = 1000;

    // --- settings ---
    SplineType type() const { return _type; }
    void SetType(SplineType type);
    // A closed spline has a last segment from its last point back to its first.
    bool closed() const { return _closed; }
    void SetClosed(bool closed);
    // Baked samples per segment; more follow tight curves more closely.
    int sampleRate() const { return _sampleRate; }
    void SetSampleRate(int samplesPerSegment);

    // --- points ---
    size_t pointCount() const { return _points.size(); }
    std::vector<SplinePoint> GetPoints(SplineSpace space = SplineSpace::World) const;
    // Allocation-free form: fills `out` (resized to the point count).
    void GetPoints(std::vector<SplinePoint>& out, SplineSpace space = SplineSpace::World) const;
    // A copy of point `index`; a default point (and an error line) when out of range.
    SplinePoint GetPoint(size_t index, SplineSpace space = SplineSpace::World) const;
    void SetPoints(std::vector<SplinePoint> points, SplineSpace space = SplineSpace::World);
    // Out-of-range indices are logged and ignored.
    void SetPoint(size_t index, const SplinePoint& point, SplineSpace space = SplineSpace::World);
    // Moves the point and its two handles with it, so the shape around the point is kept.
    void SetPointPosition(size_t index, const Vector3& position, SplineSpace space = SplineSpace::World);
    // Sets the handle the curve arrives from (`tangent`) and the one it leaves towards (`tangent2`).
    void SetPointTangents(size_t index, const Vector3& tangent, const Vector3& tangent2,
                          SplineSpace space = SplineSpace::World);

    // --- queries (world space; percent is the fraction of the arc length, clamped to [0, 1]) ---
    SplineSample Evaluate(double percent) const;
    void Evaluate(double percent, SplineSample& out) const;
    Vector3 EvaluatePosition(double percent) const;
    // The percent at which the curve passes control point `index` (0 when out of range).
    double GetPointPercent(size_t index) const;
    // Length along the curve between two percents (order does not matter).
    float CalculateLength(double fromPercent = 0.0, double toPercent = 1.0) const;
    // The percent reached after moving `distance` along the curve from `fromPercent`; stops at
    // the ends (also on closed splines).
    double Travel(double fromPercent, float distance, SplineDirection direction = SplineDirection::Forward) const;
    // The nearest point of the curve to `worldPoint` between two percents: position, frame and
    // percent of that point (the earliest along the curve on exact ties).
    SplineSample Project(const Vector3& worldPoint, double fromPercent = 0.0, double toPercent = 1.0) const;
    void Project(const Vector3& worldPoint, SplineSample& out, double fromPercent = 0.0, double toPercent = 1.0) const;

    // --- baking ---
    // Bakes now. Queries bake by themselves when something changed; call this to choose when.
    void Rebuild();
    // Increases with every bake, so dependants (meshes, placers) know to follow.
    uint64_t version() const;
    // The baked samples in order along the curve (percent ascending); never empty.
    const std::vector<SplineSample>& samples() const;

    void Fields(FieldVisitor& v) override;

private:
    void MarkDirty() { _dirty = true; }
    void EnsureBaked() const;
    void Bake() const;
    bool CheckIndex(size_t index, const char* operation) const;
    // Nearest point to `p` on baked segments [first, last] cut to distances [dFrom, dTo].
    void ProjectSegments(const Vector3& p, size_t first, size_t last, float dFrom, float dTo, float& bestSq,
                         double& bestDistance) const;
    SplinePoint ToLocal(const SplinePoint& p) const;
    SplinePoint ToWorld(const SplinePoint& p) const;

    SplineType _type = SplineType::Bezier;
    bool _closed = false;
    int _sampleRate = 10;
    std::vector<SplinePoint> _points;  // local space

    // Bake cache.
    mutable bool _dirty = true;
    mutable Matrix4 _bakedMatrix{1.f};
    mutable uint64_t _version = 0;
    mutable float _length = 0.f;
    mutable std::vector<SplineSample> _samples;
    mutable std::vector<float> _distances;          // cumulative, one per sample
    mutable std::vector<uint32_t> _pointSample;     // sample index of each control point
    mutable std::vector<SplinePoint> _worldPoints;  // scratch, kept to avoid reallocating
    mutable std::vector<float> _denseLengths;       // scratch
    // Bounding sphere of each control-point segment's samples, so projection skips far segments.
    struct Bounds {
        Vector3 center;
        float radius;
    };
    mutable std::vector<Bounds> _segmentBounds;
};

}  // namespace engine
