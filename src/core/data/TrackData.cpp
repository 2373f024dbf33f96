// TrackData: reading the road's spline points straight from its template, without building it.
#include "core/data/TrackData.h"

#include <glm/gtc/matrix_transform.hpp>
#include <spdlog/spdlog.h>

#include "platform/assets/JsonReader.h"
#include "platform/object/TemplateNode.h"

namespace game {

namespace {

// Holds just the "points" field of a Spline component, so the record reader can fill it without
// creating the component.
struct PointsRecord {
    std::vector<engine::SplinePoint> points;
    void Fields(engine::FieldVisitor& v) { v.Field("points", points); }
};

// Scales first, then rotates, then moves. With scale 2, no rotation and position x = 10, a point
// at x = 1 lands at 12; the reverse order would give 22.
engine::Matrix4 NodeMatrix(const engine::TemplateNode& node) {
    const engine::Matrix4 t = glm::translate(engine::Matrix4(1.f), node.position);
    const engine::Matrix4 r = glm::mat4_cast(engine::EulerToQuat(node.rotation));
    const engine::Matrix4 s = glm::scale(engine::Matrix4(1.f), node.scale);
    return t * r * s;
}

// Depth-first, in child order, like the component lookups of a built object; placed templates
// are entered too (bounded, so a template placing itself cannot loop).
bool FindPoints(const engine::TemplateNode& node, const engine::Matrix4& parent, int depth,
                std::vector<engine::SplinePoint>& out, const std::string& file) {
    const engine::Matrix4 world = parent * NodeMatrix(node);
    for (const auto& entry : node.components) {
        if (entry.type != "Spline") continue;
        PointsRecord record;
        engine::JsonReadOptions options;
        options.pathPrefix = entry.fieldPath;
        options.allowUnknownFields = true;  // the spline's other settings are not wanted here
        // Read errors are logged but do not stop the search: the first Spline found is the answer,
        // with whatever points could be read.
        for (const auto& error : engine::ReadRecord(entry.fields, record, file, options)) spdlog::error("{}", error);
        // The 3x3 part leaves out the translation, which must not shift a direction.
        const glm::mat3 normalMatrix = glm::mat3(world);
        out.clear();
        out.reserve(record.points.size());
        for (engine::SplinePoint p : record.points) {
            p.position = engine::Vector3(world * engine::Vector4(p.position, 1.f));
            // The tangents are transformed with w = 1, as positions are, so they move with the
            // node too.
            p.tangent = engine::Vector3(world * engine::Vector4(p.tangent, 1.f));
            p.tangent2 = engine::Vector3(world * engine::Vector4(p.tangent2, 1.f));
            const engine::Vector3 n = normalMatrix * p.normal;
            // Normalising a zero vector would divide by zero, so such a normal keeps its authored
            // value.
            if (glm::length(n) > 0.f) p.normal = glm::normalize(n);
            out.push_back(p);
        }
        return true;
    }
    // Depth counts nested templates, not child levels: depths 0 to 7 may enter another one.
    if (!node.templatePath.empty() && depth < 8) {
        if (const auto* placed = engine::Resources::Load<engine::ObjectTemplate>(node.templatePath)) {
            if (placed->compiled) {
                // The parts of the pose the placing node writes replace the placed root's own.
                using Node = engine::TemplateNode;
                // A copy, so the overrides below do not alter the loaded template that other users
                // share.
                Node inner = placed->compiled->root;
                if (node.overrides & Node::kPosition) inner.position = node.position;
                if (node.overrides & Node::kRotation) inner.rotation = node.rotation;
                if (node.overrides & Node::kScale) inner.scale = node.scale;
                // Passes the parent matrix, not world, because inner already carries the
                // overridden pose. With an overridden x = 5 under an identity parent, world would
                // give 10.
                if (FindPoints(inner, parent, depth + 1, out, placed->compiled->file)) return true;
            }
        }
    }
    for (const auto& child : node.children) {
        if (FindPoints(child, world, depth, out, file)) return true;
    }
    return false;
}

}  // namespace

std::vector<engine::SplinePoint> TrackData::GetPoints() const {
    std::vector<engine::SplinePoint> points;
    const engine::ObjectTemplate* tmpl = splinePrefab.Get();
    if (!tmpl || !tmpl->compiled) {
        spdlog::error("TrackData: no spline template \"{}\"", splinePrefab.path);
        return points;
    }
    // Starting from identity keeps the template root's own pose in the result. If no Spline is
    // found, the caller gets an empty list.
    if (!FindPoints(tmpl->compiled->root, engine::Matrix4(1.f), 0, points, tmpl->compiled->file)) {
        spdlog::error("TrackData: template \"{}\" holds no Spline", splinePrefab.path);
    }
    return points;
}

}  // namespace game
