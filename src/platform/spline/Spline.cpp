// Spline baking and queries. A bake turns the local points into world-space cubic segments,
// measures each segment on a dense sub-sampling, then places `sampleRate` samples per segment at
// equal arc-length steps on the true curve; queries interpolate along that polyline by distance.
#include "platform/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/object/GameObject.h"

namespace engine {

namespace {

// Vectors shorter than about 1e-6 units (squared, 1e-12) count as having no direction and are not
// normalized.
constexpr float kTinySq = 1e-12f;
constexpr int kDensePerSample = 4;  // dense measuring steps per baked sample

// c holds the two end points at 0 and 3 and the handles at 1 and 2. The weights sum to 1; at t =
// 0.5 they are 1/8, 3/8, 3/8, 1/8.
Vector3 Bezier(const Vector3* c, float t) {
    const float u = 1.f - t;
    return u * u * u * c[0] + 3.f * u * u * t * c[1] + 3.f * u * t * t * c[2] + t * t * t * c[3];
}

// Direction of travel at t. Where a handle sits on its point the derivative vanishes at that end;
// the limit direction is then towards the next distinct control point.
Vector3 BezierDirection(const Vector3* c, float t) {
    const float u = 1.f - t;
    Vector3 d = 3.f * u * u * (c[1] - c[0]) + 6.f * u * t * (c[2] - c[1]) + 3.f * t * t * (c[3] - c[2]);
    if (glm::dot(d, d) > kTinySq) return glm::normalize(d);
    // The order matters: first the point beyond the coinciding handle, then the chord, then the
    // handle-to-handle line, which still works when both ends coincide.
    const Vector3 candidates[3] = {t < 0.5f ? c[2] - c[0] : c[3] - c[1], c[3] - c[0], c[2] - c[1]};
    for (const Vector3& v : candidates) {
        if (glm::dot(v, v) > kTinySq) return glm::normalize(v);
    }
    return Vector3(0.f);  // a zero-length segment: filled from the neighbours
}

Color LerpColor(const Color& a, const Color& b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

double SanitizePercent(double p) {
    if (!(p >= 0.0)) return 0.0;  // also NaN
    return p > 1.0 ? 1.0 : p;
}

// The fallback is returned as given, without normalizing, so callers can pass a zero vector to
// mark "no direction" and test for it later. A NaN input also ends in the fallback.
Vector3 SafeNormalize(const Vector3& v, const Vector3& fallback) {
    const float sq = glm::dot(v, v);
    return sq > kTinySq ? v / std::sqrt(sq) : fallback;
}

// A unit vector perpendicular to `forward`, as close to `hint` as possible.
Vector3 Perpendicular(const Vector3& forward, const Vector3& hint) {
    // Removes the part of the hint that lies along forward. A hint parallel to forward leaves
    // nothing, so the fixed axes follow; forward cannot be parallel to both of them.
    for (const Vector3& h : {hint, Vec3::Right, Vec3::Forward}) {
        const Vector3 p = h - forward * glm::dot(h, forward);
        if (glm::dot(p, p) > 1e-8f) return glm::normalize(p);
    }
    return Vec3::Right;
}

// Completes a frame from a unit forward and an approximate up: right = up x forward.
void CompleteFrame(SplineSample& s, const Vector3& approxUp, const Vector3& rightHint) {
    Vector3 right = glm::cross(approxUp, s.forward);
    // The cross product vanishes when up and forward are parallel, as on a vertical climb with an
    // upward normal. The hint then decides the right vector, so that it does not turn abruptly
    // from one sample to the next.
    if (glm::dot(right, right) < 1e-8f) {
        right = Perpendicular(s.forward, rightHint);
    } else {
        right = glm::normalize(right);
    }
    s.right = right;
    // Up is derived again because approxUp may lean along forward. Forward and right are
    // perpendicular unit vectors here, so the result needs no normalizing.
    s.up = glm::cross(s.forward, right);
}

}  // namespace

Quaternion SplineSample::rotation() const {
    // The columns are the images of the x, y and z axes. The conversion needs a pure rotation,
    // which holds for frames built by CompleteFrame: right x up gives forward.
    const glm::mat3 basis(right, up, forward);
    return glm::normalize(glm::quat_cast(basis));
}

// --- settings ---

void Spline::SetType(SplineType type) {
    // Compared before assigning, so that setting the current value again causes no bake and leaves
    // version() alone.
    if (_type != type) MarkDirty();
    _type = type;
}

void Spline::SetClosed(bool closed) {
    if (_closed != closed) MarkDirty();
    _closed = closed;
}

void Spline::SetSampleRate(int samplesPerSegment) {
    const int clamped = std::clamp(samplesPerSegment, kMinSampleRate, kMaxSampleRate);
    if (clamped != samplesPerSegment) {
        spdlog::warn("Spline '{}': sample rate {} is out of range {}..{}; using {}", name(), samplesPerSegment,
                     kMinSampleRate, kMaxSampleRate, clamped);
    }
    if (_sampleRate != clamped) MarkDirty();
    _sampleRate = clamped;
}

// --- points ---

SplinePoint Spline::ToWorld(const SplinePoint& p) const {
    const Matrix4& m = transform().localToWorldMatrix();
    const glm::mat3 linear(m);
    const float det = glm::determinant(linear);
    // Normals need the inverse transpose to stay perpendicular under uneven scale. With scale (2,
    // 1, 1), direction (1, 1, 0) becomes (2, 1, 0) and normal (1, -1, 0) becomes (0.5, -1, 0)
    // before normalizing, and their dot product is still 0. A flattened matrix has no inverse, so
    // the plain one is used.
    const glm::mat3 normalMatrix = std::abs(det) > 1e-12f ? glm::inverseTranspose(linear) : linear;
    SplinePoint w = p;
    w.position = Vector3(m * Vector4(p.position, 1.f));
    // Handles are absolute positions, not offsets from the point, hence w = 1 so that translation
    // applies to them too.
    w.tangent = Vector3(m * Vector4(p.tangent, 1.f));
    w.tangent2 = Vector3(m * Vector4(p.tangent2, 1.f));
    w.normal = SafeNormalize(normalMatrix * p.normal, p.normal);
    return w;
}

SplinePoint Spline::ToLocal(const SplinePoint& p) const {
    const Matrix4& m = transform().localToWorldMatrix();
    const glm::mat3 linear(m);
    if (std::abs(glm::determinant(linear)) <= 1e-12f) {
        spdlog::warn("Spline '{}': its transform has zero scale; world points are stored unconverted", name());
        return p;
    }
    const Matrix4 inv = glm::inverse(m);
    SplinePoint l = p;
    l.position = Vector3(inv * Vector4(p.position, 1.f));
    l.tangent = Vector3(inv * Vector4(p.tangent, 1.f));
    l.tangent2 = Vector3(inv * Vector4(p.tangent2, 1.f));
    // The transpose undoes the inverse transpose used by ToWorld, so a normal survives the round
    // trip apart from its length.
    l.normal = SafeNormalize(glm::transpose(linear) * p.normal, p.normal);
    return l;
}

bool Spline::CheckIndex(size_t index, const char* operation) const {
    if (index < _points.size()) return true;
    spdlog::error("Spline '{}': {}: point {} does not exist (the spline has {} points)", name(), operation, index,
                  _points.size());
    return false;
}

std::vector<SplinePoint> Spline::GetPoints(SplineSpace space) const {
    std::vector<SplinePoint> out;
    GetPoints(out, space);
    return out;
}

void Spline::GetPoints(std::vector<SplinePoint>& out, SplineSpace space) const {
    out.resize(_points.size());
    for (size_t i = 0; i < _points.size(); ++i) {
        out[i] = space == SplineSpace::World ? ToWorld(_points[i]) : _points[i];
    }
}

SplinePoint Spline::GetPoint(size_t index, SplineSpace space) const {
    if (!CheckIndex(index, "GetPoint")) return SplinePoint();
    return space == SplineSpace::World ? ToWorld(_points[index]) : _points[index];
}

void Spline::SetPoints(std::vector<SplinePoint> points, SplineSpace space) {
    _points = std::move(points);
    // World points are converted with the transform as it is now. Moving the object later carries
    // them along, since only local points are stored.
    if (space == SplineSpace::World) {
        for (SplinePoint& p : _points) p = ToLocal(p);
    }
    MarkDirty();
}

void Spline::SetPoint(size_t index, const SplinePoint& point, SplineSpace space) {
    if (!CheckIndex(index, "SetPoint")) return;
    _points[index] = space == SplineSpace::World ? ToLocal(point) : point;
    MarkDirty();
}

void Spline::SetPointPosition(size_t index, const Vector3& position, SplineSpace space) {
    if (!CheckIndex(index, "SetPointPosition")) return;
    SplinePoint p = space == SplineSpace::World ? ToWorld(_points[index]) : _points[index];
    // The shift is measured in the caller's space before the position is overwritten. Moving a
    // point from z = 0 to z = 5 takes a handle at z = 1 to z = 6.
    const Vector3 delta = position - p.position;
    p.position = position;
    p.tangent += delta;
    p.tangent2 += delta;
    _points[index] = space == SplineSpace::World ? ToLocal(p) : p;
    MarkDirty();
}

void Spline::SetPointTangents(size_t index, const Vector3& tangent, const Vector3& tangent2, SplineSpace space) {
    if (!CheckIndex(index, "SetPointTangents")) return;
    // The whole point goes to world space and back, because ToLocal converts every positional
    // field and the untouched ones must be in the same space as the new handles.
    SplinePoint p = space == SplineSpace::World ? ToWorld(_points[index]) : _points[index];
    p.tangent = tangent;
    p.tangent2 = tangent2;
    _points[index] = space == SplineSpace::World ? ToLocal(p) : p;
    MarkDirty();
}

// --- baking ---

void Spline::Rebuild() { Bake(); }

// Bakes first, so pending changes are already counted in the number returned. Two calls with
// nothing changed between them give the same value.
uint64_t Spline::version() const {
    EnsureBaked();
    return _version;
}

// The reference is to the cache itself: a later bake resizes and overwrites it, so elements and
// iterators should not be held across changes.
const std::vector<SplineSample>& Spline::samples() const {
    EnsureBaked();
    return _samples;
}

void Spline::EnsureBaked() const {
    // Setters flag changes to points and settings only. Movement of the object raises no flag here
    // and is found by comparing matrices on each query.
    if (_dirty || transform().localToWorldMatrix() != _bakedMatrix) Bake();
}

void Spline::Bake() const {
    const Matrix4& m = transform().localToWorldMatrix();
    // The matrix and the flag are settled before any work, so the early return below also leaves
    // the cache marked as current.
    _bakedMatrix = m;
    _dirty = false;
    ++_version;

    const size_t n = _points.size();
    _worldPoints.resize(n);
    for (size_t i = 0; i < n; ++i) _worldPoints[i] = ToWorld(_points[i]);

    const Vector3 objectForward = SafeNormalize(glm::mat3(m) * Vec3::Forward, Vec3::Forward);
    // Four points give 3 segments when open and 4 when closed. Two closed points give 2: there and
    // back.
    const size_t segments = n < 2 ? 0 : (_closed ? n : n - 1);
    const int rate = std::clamp(_sampleRate, kMinSampleRate, kMaxSampleRate);
    // Neighbouring segments share their boundary sample, and one more closes the end: 3 segments
    // at rate 10 make 31 samples.
    const size_t count = segments * static_cast<size_t>(rate) + 1;
    _samples.resize(count);
    _distances.resize(count);
    _pointSample.resize(n);

    // With fewer than two points there is no curve, but one sample is still stored so that queries
    // have something to return. It sits on the single point, or on the object's origin when there
    // are none. The segment bounds are not touched; Project returns before reading them when there
    // is one sample.
    if (segments == 0) {
        SplineSample& s = _samples[0];
        s = SplineSample();
        s.position = n == 1 ? _worldPoints[0].position : Vector3(m[3]);
        Vector3 out = n == 1 ? _worldPoints[0].tangent2 - _worldPoints[0].position : Vector3(0.f);
        s.forward = SafeNormalize(out, objectForward);
        if (n == 1) {
            s.size = _worldPoints[0].size;
            s.color = _worldPoints[0].color;
        }
        CompleteFrame(s, n == 1 ? _worldPoints[0].normal : Vec3::Up, Vec3::Right);
        _distances[0] = 0.f;
        _length = 0.f;
        if (n == 1) _pointSample[0] = 0;
        return;
    }

    // Automatic handle direction of point i for CatmullRom: along the line from its neighbours.
    auto autoDirection = [&](size_t i) {
        const Vector3 p = _worldPoints[i].position;
        const bool hasPrev = i > 0 || _closed;
        const bool hasNext = i + 1 < n || _closed;
        // Adding n before the modulo keeps the unsigned index from wrapping below zero: i = 0 with
        // n = 4 gives 3. An open end uses the point itself as its missing neighbour, which leaves
        // the direction of its only chord.
        const Vector3 prev = hasPrev ? _worldPoints[(i + n - 1) % n].position : p;
        const Vector3 next = hasNext ? _worldPoints[(i + 1) % n].position : p;
        Vector3 d = SafeNormalize(next - prev, Vector3(0.f));
        // Both neighbours can coincide, as on a closed spline of two points. The direction to the
        // next point is used then, or else the one from the previous point.
        if (glm::dot(d, d) == 0.f) d = SafeNormalize(next - p, SafeNormalize(p - prev, Vector3(0.f)));
        return d;
    };

    const int dense = rate * kDensePerSample;
    _denseLengths.resize(static_cast<size_t>(dense) + 1);
    Vector3 c[4];
    for (size_t seg = 0; seg < segments; ++seg) {
        const SplinePoint& a = _worldPoints[seg];
        // The modulo takes effect only on the closing segment of a closed spline, where the end
        // point is point 0 again.
        const SplinePoint& b = _worldPoints[(seg + 1) % n];
        c[0] = a.position;
        c[3] = b.position;
        switch (_type) {
            case SplineType::Bezier:
                // The curve leaves a by its outgoing handle and reaches b by its incoming one.
                c[1] = a.tangent2;
                c[2] = b.tangent;
                break;
            case SplineType::Linear:
                // Handles at one and two thirds of the chord make the cubic a straight line
                // travelled at constant speed, so the shared sampling code below serves this type
                // too.
                c[1] = glm::mix(a.position, b.position, 1.f / 3.f);
                c[2] = glm::mix(a.position, b.position, 2.f / 3.f);
                break;
            case SplineType::CatmullRom: {
                // Handles a third of the chord long: no overshoot where points are unevenly spaced.
                const float third = glm::length(b.position - a.position) / 3.f;
                // The segments on both sides of a point use the same automatic direction there,
                // which keeps the curve smooth through it.
                c[1] = a.position + autoDirection(seg) * third;
                c[2] = b.position - autoDirection((seg + 1) % n) * third;
                break;
            }
        }

        // Measure the segment densely, then place samples at equal arc-length steps.
        Vector3 prev = c[0];
        _denseLengths[0] = 0.f;
        for (int j = 1; j <= dense; ++j) {
            const Vector3 p = Bezier(c, static_cast<float>(j) / static_cast<float>(dense));
            _denseLengths[static_cast<size_t>(j)] = _denseLengths[static_cast<size_t>(j) - 1] + glm::length(p - prev);
            prev = p;
        }
        const float segLength = _denseLengths[static_cast<size_t>(dense)];
        const bool lastSegment = seg + 1 == segments;
        // Only the last segment writes its end sample; the others leave it to the next segment's
        // first. A sample on a corner therefore faces the way the curve leaves it.
        const int emit = lastSegment ? rate + 1 : rate;
        // Targets grow with k, so j carries on from the previous sample instead of searching from
        // the start.
        size_t j = 0;
        for (int k = 0; k < emit; ++k) {
            const float target = segLength * static_cast<float>(k) / static_cast<float>(rate);
            while (j + 1 < static_cast<size_t>(dense) && _denseLengths[j + 1] <= target) ++j;
            const float span = _denseLengths[j + 1] - _denseLengths[j];
            // Turns a length back into a curve parameter. If dense steps 2 and 3 lie at lengths 3
            // and 5, target 4 gives frac 0.5 and t = 2.5 / dense. A span of zero would divide by
            // zero, so it counts as its start.
            float frac = span > 0.f ? (target - _denseLengths[j]) / span : 0.f;
            frac = std::clamp(frac, 0.f, 1.f);
            float t = (static_cast<float>(j) + frac) / static_cast<float>(dense);
            // The ends are set exactly, since rounding, or a segment of zero length, could leave t
            // elsewhere.
            if (k == 0) t = 0.f;
            if (k == rate) t = 1.f;

            SplineSample& s = _samples[seg * static_cast<size_t>(rate) + static_cast<size_t>(k)];
            // Control points are copied rather than computed, so joints match exactly and a closed
            // spline ends on the very position it began with.
            s.position = k == 0 ? c[0] : (k == rate ? c[3] : Bezier(c, t));
            s.forward = BezierDirection(c, t);
            // Opposite normals can cancel out halfway, in which case the start point's normal is
            // kept.
            s.up = SafeNormalize(glm::mix(a.normal, b.normal, t), a.normal);  // completed below
            // Size and colour blend by the curve parameter, not by the share of the length
            // covered.
            s.size = a.size + (b.size - a.size) * t;
            s.color = LerpColor(a.color, b.color, t);
        }
        _pointSample[seg] = static_cast<uint32_t>(seg * static_cast<size_t>(rate));
    }
    // The last point of an open spline starts no segment, so it takes the final sample. On a
    // closed one it already has its own, and point 0 stays at percent 0 although the curve also
    // ends there.
    if (!_closed) _pointSample[n - 1] = static_cast<uint32_t>(count - 1);

    // Zero-length segments have no direction of their own: take the nearest one before, else after.
    Vector3 carried(0.f);
    // Forward pass, then backward pass: directions 0, 0, A, 0, B become 0, 0, A, A, B here, and A,
    // A, A, A, B after the second loop.
    for (SplineSample& s : _samples) {
        if (glm::dot(s.forward, s.forward) == 0.f)
            s.forward = carried;
        else
            carried = s.forward;
    }
    carried = Vector3(0.f);
    for (auto it = _samples.rbegin(); it != _samples.rend(); ++it) {
        if (glm::dot(it->forward, it->forward) == 0.f)
            it->forward = carried;
        else
            carried = it->forward;
    }

    Vector3 rightHint = Vec3::Right;
    _distances[0] = 0.f;
    for (size_t k = 0; k < count; ++k) {
        SplineSample& s = _samples[k];
        if (glm::dot(s.forward, s.forward) == 0.f) s.forward = objectForward;  // all points coincide
        // s.up is passed by reference and also overwritten by the call. This works because
        // CompleteFrame reads approxUp before it writes s.up; keep that order.
        CompleteFrame(s, s.up, rightHint);
        rightHint = s.right;
        // Distances follow the chords between samples, not the dense lengths, because queries
        // interpolate along these same chords.
        if (k > 0) _distances[k] = _distances[k - 1] + glm::length(s.position - _samples[k - 1].position);
    }
    _length = _distances[count - 1];
    _segmentBounds.resize(segments);
    for (size_t seg = 0; seg < segments; ++seg) {
        const size_t begin = seg * static_cast<size_t>(rate);
        const size_t end = begin + static_cast<size_t>(rate);  // inclusive: the next segment's first sample
        Vector3 center(0.f);
        // Both end samples are included. A sphere holding the samples also holds the chords
        // between them, so it bounds all that ProjectSegments can find in the segment.
        for (size_t k = begin; k <= end; ++k) center += _samples[k].position;
        center /= static_cast<float>(end - begin + 1);
        float radius = 0.f;
        for (size_t k = begin; k <= end; ++k) radius = std::max(radius, glm::length(_samples[k].position - center));
        // The small enlargement absorbs float rounding, so that a segment is not skipped because
        // of a point on the sphere's rim.
        _segmentBounds[seg] = {center, radius * 1.0001f + 1e-5f};
    }
    // Percents need the total length, so they are filled in after it is known.
    for (size_t k = 0; k < count; ++k) {
        _samples[k].percent = _length > 0.f ? static_cast<double>(_distances[k]) / _length : 0.0;
    }
}

// --- queries ---

SplineSample Spline::Evaluate(double percent) const {
    SplineSample s;
    Evaluate(percent, s);
    return s;
}

void Spline::Evaluate(double percent, SplineSample& out) const {
    EnsureBaked();
    percent = SanitizePercent(percent);
    const size_t count = _samples.size();
    // Without length every percent is the same place: the first sample is returned with the
    // requested percent kept.
    if (count == 1 || _length <= 0.f) {
        out = _samples[0];
        out.percent = percent;
        return;
    }
    const float d = static_cast<float>(percent * _length);
    // Finds the first distance beyond d and steps back one. With distances 0, 2, 4, 6 and d = 3
    // that is index 2, so k = 1 and t = 0.5. At d = 6 the search runs off the end, and the clamp
    // gives k = 2 with t = 1.
    size_t k = static_cast<size_t>(std::upper_bound(_distances.begin(), _distances.end(), d) - _distances.begin());
    k = std::clamp<size_t>(k, 1, count - 1) - 1;
    const SplineSample& a = _samples[k];
    const SplineSample& b = _samples[k + 1];
    const float span = _distances[k + 1] - _distances[k];
    const float t = span > 0.f ? std::clamp((d - _distances[k]) / span, 0.f, 1.f) : 0.f;

    out.position = glm::mix(a.position, b.position, t);
    out.forward = SafeNormalize(glm::mix(a.forward, b.forward, t), a.forward);
    out.size = a.size + (b.size - a.size) * t;
    out.color = LerpColor(a.color, b.color, t);
    out.percent = percent;
    // Blended up vectors are no longer perpendicular to the blended forward, so the frame is
    // rebuilt from them.
    CompleteFrame(out, glm::mix(a.up, b.up, t), a.right);
}

Vector3 Spline::EvaluatePosition(double percent) const {
    SplineSample s;
    Evaluate(percent, s);
    return s.position;
}

double Spline::GetPointPercent(size_t index) const {
    EnsureBaked();
    if (index >= _pointSample.size()) {
        spdlog::error("Spline '{}': GetPointPercent: point {} does not exist (the spline has {} points)", name(), index,
                      _pointSample.size());
        return 0.0;
    }
    return _samples[_pointSample[index]].percent;
}

float Spline::CalculateLength(double fromPercent, double toPercent) const {
    EnsureBaked();
    const double a = SanitizePercent(fromPercent);
    const double b = SanitizePercent(toPercent);
    return static_cast<float>(std::abs(b - a) * _length);
}

double Spline::Travel(double fromPercent, float distance, SplineDirection direction) const {
    EnsureBaked();
    const double from = SanitizePercent(fromPercent);
    if (_length <= 0.f || !std::isfinite(distance)) return from;
    // On a length of 20, a distance of 5 from percent 0.25 reaches 0.5. A negative distance moves
    // against the given direction.
    const double step = static_cast<double>(distance) / _length;
    return SanitizePercent(direction == SplineDirection::Forward ? from + step : from - step);
}

SplineSample Spline::Project(const Vector3& worldPoint, double fromPercent, double toPercent) const {
    SplineSample s;
    Project(worldPoint, s, fromPercent, toPercent);
    return s;
}

void Spline::Project(const Vector3& worldPoint, SplineSample& out, double fromPercent, double toPercent) const {
    EnsureBaked();
    double from = SanitizePercent(fromPercent);
    double to = SanitizePercent(toPercent);
    if (from > to) std::swap(from, to);
    const size_t count = _samples.size();
    if (count == 1 || _length <= 0.f) {
        Evaluate(from, out);
        return;
    }
    const float dFrom = static_cast<float>(from * _length);
    const float dTo = static_cast<float>(to * _length);
    // The same lookup as in Evaluate. Its result is at most count - 2, so ProjectSegments can read
    // sample k + 1.
    auto segmentOf = [&](float d) {
        size_t k = static_cast<size_t>(std::upper_bound(_distances.begin(), _distances.end(), d) - _distances.begin());
        return std::clamp<size_t>(k, 1, count - 1) - 1;
    };
    const size_t first = segmentOf(dFrom);
    const size_t last = segmentOf(dTo);
    float bestSq = std::numeric_limits<float>::max();
    // The start of the range is the answer if no comparison succeeds, as with a NaN point.
    double bestDistance = dFrom;

    // Visit the control-point segment whose bounds come nearest first, then only the segments
    // whose bounds could still hold something nearer.
    const size_t rate = static_cast<size_t>(std::clamp(_sampleRate, kMinSampleRate, kMaxSampleRate));
    // Baked segments are grouped by control-point segment: at rate 10, segments 10 to 19 form
    // group 1. The rate must be clamped as in Bake for the groups to match the bounds.
    const size_t groupFirst = first / rate;
    const size_t groupLast = std::min(last / rate, _segmentBounds.size() - 1);
    auto lowerBoundSq = [&](size_t g) {
        // Distance from the point to the sphere's surface, or zero inside it: nothing in the group
        // can be nearer than this.
        const float d = std::max(0.f, glm::length(worldPoint - _segmentBounds[g].center) - _segmentBounds[g].radius);
        return d * d;
    };
    size_t seed = groupFirst;
    float seedBound = std::numeric_limits<float>::max();
    for (size_t g = groupFirst; g <= groupLast; ++g) {
        const float lb = lowerBoundSq(g);
        if (lb < seedBound) {
            seedBound = lb;
            seed = g;
        }
    }
    auto visit = [&](size_t g) {
        const size_t a = std::max(first, g * rate);
        const size_t b = std::min(last, g * rate + rate - 1);
        if (a <= b) ProjectSegments(worldPoint, a, b, dFrom, dTo, bestSq, bestDistance);
    };
    visit(seed);
    for (size_t g = groupFirst; g <= groupLast; ++g) {
        // Equality is visited too, since a group at the same distance may hold an earlier point,
        // which wins the tie. bestSq shrinks as groups are visited, so later ones are skipped more
        // readily.
        if (g != seed && lowerBoundSq(g) <= bestSq) visit(g);
    }
    // Distances are floats, so the division can land just outside the range; the clamp brings it
    // back.
    Evaluate(std::clamp(bestDistance / _length, from, to), out);
}

void Spline::ProjectSegments(const Vector3& worldPoint, size_t first, size_t last, float dFrom, float dTo,
                             float& bestSq, double& bestDistance) const {
    for (size_t k = first; k <= last; ++k) {
        Vector3 a = _samples[k].position;
        Vector3 b = _samples[k + 1].position;
        float da = _distances[k];
        float db = _distances[k + 1];
        const float span = db - da;
        if (span > 0.f && (da < dFrom || db > dTo)) {
            // Cut the segment to the range at its ends.
            const float ta = std::clamp((dFrom - da) / span, 0.f, 1.f);
            const float tb = std::clamp((dTo - da) / span, 0.f, 1.f);
            // The uncut start is kept because both cuts are measured from it. With distances 2 to
            // 4 and a range starting at 3, ta is 0.5, so a moves to the middle and da becomes 3.
            const Vector3 a0 = a;
            a = glm::mix(a0, b, ta);
            b = glm::mix(a0, b, tb);
            const float nda = da + span * ta;
            db = da + span * tb;
            da = nda;
        }
        const Vector3 ab = b - a;
        const float lenSq = glm::dot(ab, ab);
        // Clamping keeps the foot of the perpendicular on the segment; a segment of no length is
        // treated as its start point.
        const float t = lenSq > 0.f ? std::clamp(glm::dot(worldPoint - a, ab) / lenSq, 0.f, 1.f) : 0.f;
        const Vector3 delta = worldPoint - (a + ab * t);
        const float sq = glm::dot(delta, delta);
        const double distance = static_cast<double>(da) + static_cast<double>(db - da) * t;
        // Ties go to the earlier point along the curve, whatever order segments are visited in.
        if (sq < bestSq || (sq == bestSq && distance < bestDistance)) {
            bestSq = sq;
            bestDistance = distance;
        }
    }
}

void Spline::Fields(FieldVisitor& v) {
    v.Field("splineType", _type);  // "type" names the component in templates
    v.Field("closed", _closed);
    v.Field("sampleRate", _sampleRate);
    v.Field("points", _points);
    if (v.IsReading()) {
        // Reading writes the members directly, past the setters, so the rate is limited here and
        // the bake is flagged by hand below.
        if (_sampleRate < kMinSampleRate || _sampleRate > kMaxSampleRate) SetSampleRate(_sampleRate);
        MarkDirty();
    }
}

}  // namespace engine
