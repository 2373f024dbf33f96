/*
 * Turns draw calls into records and running totals instead of pixels. BeginFrame empties
 * everything counted per frame, then each draw that has something to show passes through Record,
 * which keeps the list and the statistics in step. The pass queries scan that list on demand.
 */
#include "platform/render/null/NullRenderBackend.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

// _lastView is not reset, so it still holds the previous view until BeginView runs.
void NullRenderBackend::BeginFrame(int, int) {
    _records.clear();
    _stats = {};
    _views = 0;
    _targets = 0;
    _inTarget = 0;
}

bool NullRenderBackend::BeginTarget(TextureId texture, int, int, const Color&) {
    ++_targets;
    _inTarget = texture;
    return true;
}

void NullRenderBackend::BeginView(const ViewParams& view) {
    _lastView = view;
    ++_views;
    // The sky counts as one draw of a single triangle, and only for a view that both clears colour
    // and asks for a sky.
    if (view.clearColor && view.drawSky) Record({DrawPass::Sky, 0, nullptr, 0, 1, 1});
}

void NullRenderBackend::Record(const DrawRecord& record) {
    _records.push_back(record);
    ++_stats.drawCalls;
    // A record's triangles are per instance: 3 shadow discs of 2 triangles add 6. The cast widens
    // the product to 64 bits before multiplying.
    _stats.triangles += static_cast<uint64_t>(record.triangles) * record.instances;
    _stats.instances += record.instances;
}

void NullRenderBackend::DrawMesh(const Mesh& mesh, size_t subMesh, const Material& material,
                                 std::span<const MeshInstance> instances, DrawPass pass) {
    // Empty draws leave no record, so they don't raise the draw call count.
    if (instances.empty()) return;
    Record({pass, mesh.id(), &material, material.mainTexture(), static_cast<uint32_t>(instances.size()),
            mesh.subMesh(subMesh).indexCount / 3});
}

void NullRenderBackend::DrawShadows(std::span<const MeshInstance> discs) {
    if (discs.empty()) return;
    Record({DrawPass::Shadow, 0, nullptr, 0, static_cast<uint32_t>(discs.size()), 2});
}

void NullRenderBackend::DrawQuads(const Material& material, TextureId texture, std::span<const QuadVertex> vertices) {
    if (vertices.empty()) return;
    // Four vertices make a quad of two triangles: 12 vertices give 12 / 4 * 2 = 6. Dividing first
    // drops an incomplete last quad.
    Record({DrawPass::Transparent, 0, &material, texture, 1, static_cast<uint32_t>(vertices.size() / 4 * 2)});
}

void NullRenderBackend::DrawScreenQuads(TextureId texture, const ClipRect&, std::span<const QuadVertex> vertices) {
    if (vertices.empty()) return;
    Record({DrawPass::Screen, 0, nullptr, texture, 1, static_cast<uint32_t>(vertices.size() / 4 * 2)});
}

uint32_t NullRenderBackend::CountPass(DrawPass pass) const {
    uint32_t n = 0;
    for (const auto& r : _records) n += r.pass == pass ? 1 : 0;
    return n;
}

// Sums instances where CountPass counts records: one mesh draw of 5 instances adds 5 here and 1
// there.
uint32_t NullRenderBackend::InstancesInPass(DrawPass pass) const {
    uint32_t n = 0;
    for (const auto& r : _records) n += r.pass == pass ? r.instances : 0;
    return n;
}

}  // namespace engine
