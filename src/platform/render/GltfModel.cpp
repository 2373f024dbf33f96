/*
 * Turns the bytes of a .glb into engine meshes, textures and clips, and answers lookups by full
 * part name. A full name goes through CheckPart, which splits it and calls Load; Load reads the
 * file once, hands the bytes to FromMemory and keeps the result in one process-wide cache.
 * FromMemory has the library parse the container, then builds a mesh per node, a texture per image
 * and a clip per animation. Vertex, skin and key data pass through GltfReadAccessor, which checks
 * bounds before reading. Positions, rotations and matrices are mirrored on X as they are copied
 * out. Broken parts add a line to an error list, and the rest of the model still loads.
 */
#include "platform/render/GltfModel.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include <spdlog/spdlog.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include <tiny_gltf.h>

#include "platform/assets/Resources.h"

namespace engine {

namespace {

// glTF is right-handed; the engine is left-handed with the same up and forward, so X mirrors.
Vector3 GltfMirror(Vector3 v) { return {-v.x, v.y, v.z}; }
// A mirror on X flips the rotation axis on X and also reverses the sense of turning, which
// together leave x alone and negate y and z. A quarter turn taking +Z to +X, (w 0.707, y 0.707),
// becomes y -0.707 and takes +Z to -X.
Quaternion GltfMirror(Quaternion q) { return Quaternion(q.w, q.x, -q.y, -q.z); }
// The right-hand mirror takes an engine point back to glTF space, m acts there, and the left-hand
// one returns the result. The mirror is its own inverse, so one matrix serves both sides; a
// translation of (3, 0, 0) comes out as (-3, 0, 0).
Matrix4 GltfMirror(const Matrix4& m) {
    const Matrix4 s = glm::scale(Matrix4(1.f), Vector3(-1.f, 1.f, 1.f));
    return s * m * s;
}

// The elements of an accessor as doubles (normalised integers scaled to 0..1), `components` per
// element. False with a problem when the accessor does not have that shape or runs past its data.
bool GltfReadAccessor(const tinygltf::Model& model, int index, int components, std::vector<double>& out,
                      std::string& problem) {
    // Emptied first, so the early failures below leave no values from the caller's previous read.
    // The unsupported-type failure comes after the resize, so callers that carry on after a
    // failure clear the vector themselves.
    out.clear();
    if (index < 0 || index >= static_cast<int>(model.accessors.size())) {
        problem = "accessor " + std::to_string(index) + " does not exist";
        return false;
    }
    const tinygltf::Accessor& acc = model.accessors[index];
    if (tinygltf::GetNumComponentsInType(static_cast<uint32_t>(acc.type)) != components) {
        problem = "accessor " + std::to_string(index) + ": expected " + std::to_string(components) +
                  " components per element";
        return false;
    }
    if (acc.sparse.isSparse || acc.bufferView < 0 || acc.bufferView >= static_cast<int>(model.bufferViews.size())) {
        problem = "accessor " + std::to_string(index) + ": expected plain (not sparse) data in a buffer view";
        return false;
    }
    const tinygltf::BufferView& view = model.bufferViews[acc.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) {
        problem = "buffer view " + std::to_string(acc.bufferView) + " names no buffer";
        return false;
    }
    const std::vector<unsigned char>& data = model.buffers[view.buffer].data;
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(acc.componentType));
    // Tightly packed data gives the element size here; interleaved data gives the distance between
    // the starts of two elements. An invalid layout gives a value that is not positive, which the
    // next check refuses.
    const int stride = acc.ByteStride(view);
    if (componentSize <= 0 || stride <= 0) {
        problem = "accessor " + std::to_string(index) + ": unknown component type";
        return false;
    }
    const size_t elementSize = static_cast<size_t>(componentSize) * components;
    const size_t start = view.byteOffset + acc.byteOffset;
    // A view that claims more than its buffer holds is cut to the real data size.
    const size_t viewEnd = std::min(data.size(), view.byteOffset + view.byteLength);
    // The last element needs only its own bytes, not a full stride. Ten elements of 12 bytes at
    // stride 16 end at 16 * 9 + 12 = 156, so a 156-byte view is enough. The count test keeps count
    // - 1 from wrapping round at zero.
    if (acc.count > 0 && start + static_cast<size_t>(stride) * (acc.count - 1) + elementSize > viewEnd) {
        problem = "accessor " + std::to_string(index) + ": runs past the end of its buffer";
        return false;
    }
    out.resize(acc.count * components);
    for (size_t e = 0; e < acc.count; ++e) {
        const unsigned char* p = data.data() + start + e * static_cast<size_t>(stride);
        for (int c = 0; c < components; ++c, p += componentSize) {
            double v = 0.0;
            switch (acc.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                    float f;
                    // Copied byte by byte because the offset in the buffer need not be aligned for
                    // a float; the wider integer cases below do the same.
                    std::memcpy(&f, p, 4);
                    v = f;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = acc.normalized ? p[0] / 255.0 : p[0]; break;
                case TINYGLTF_COMPONENT_TYPE_BYTE: {
                    const auto b = static_cast<int8_t>(p[0]);
                    // Signed values scale to -1..1. The lowest byte, -128, would give -1.008, so
                    // it is held at -1; the 16-bit case treats -32768 the same way.
                    v = acc.normalized ? std::max(b / 127.0, -1.0) : b;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, p, 2);
                    v = acc.normalized ? s / 65535.0 : s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_SHORT: {
                    int16_t s;
                    std::memcpy(&s, p, 2);
                    v = acc.normalized ? std::max(s / 32767.0, -1.0) : s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    uint32_t u;
                    std::memcpy(&u, p, 4);
                    v = u;
                    break;
                }
                default: problem = "accessor " + std::to_string(index) + ": unsupported component type"; return false;
            }
            out[e * components + c] = v;
        }
    }
    return true;
}

// The node's transform relative to its parent, still in glTF space; the caller mirrors it. A full
// matrix takes precedence over separate parts, and its 16 values copy straight across because glTF
// and glm both store columns first.
Matrix4 GltfLocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Matrix4 m;
        for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(node.matrix[i]);
        return m;
    }
    // Built as translation * rotation * scale, so a point is scaled first, then turned, then
    // moved. A part the node leaves out counts as identity.
    Matrix4 m(1.f);
    if (node.translation.size() == 3) {
        m = glm::translate(m, Vector3(node.translation[0], node.translation[1], node.translation[2]));
    }
    // glTF stores a quaternion as x, y, z, w, while the constructor takes w first.
    if (node.rotation.size() == 4) {
        m *= glm::mat4_cast(Quaternion(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                       static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    }
    if (node.scale.size() == 3) m = glm::scale(m, Vector3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
}

// The index must be valid. Node names, mesh names, bone names and track names all come from here,
// so an unnamed node 7 is "node7" in each and they can be matched by name.
std::string GltfNodeName(const tinygltf::Model& model, int index) {
    const std::string& name = model.nodes[index].name;
    return name.empty() ? "node" + std::to_string(index) : name;
}

// Appends every triangle primitive of `gltfMesh` to `mesh` as one sub-mesh each.
void GltfAddPrimitives(const tinygltf::Model& model, const tinygltf::Mesh& gltfMesh, Mesh& mesh, bool skinned,
                       const std::string& where, std::vector<std::string>& errors) {
    // Declared outside the loop so their storage is reused from one primitive to the next.
    std::vector<double> pos, nrm, uv, joints, weights, idx;
    for (size_t p = 0; p < gltfMesh.primitives.size(); ++p) {
        const tinygltf::Primitive& prim = gltfMesh.primitives[p];
        const std::string label = where + ": primitive " + std::to_string(p);
        // -1 means the primitive states no mode, and glTF's default mode is triangles.
        if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) {
            errors.push_back(label + ": expected triangles; skipped");
            continue;
        }
        auto attribute = [&](const char* key) {
            auto it = prim.attributes.find(key);
            return it == prim.attributes.end() ? -1 : it->second;
        };
        std::string problem;
        if (!GltfReadAccessor(model, attribute("POSITION"), 3, pos, problem)) {
            errors.push_back(label + ": POSITION: " + problem);
            continue;
        }
        // The vertex count of this primitive. The other attributes must match it, and the indices
        // must stay below it.
        const size_t n = pos.size() / 3;
        auto optional = [&](const char* key, int components, std::vector<double>& out) {
            const int a = attribute(key);
            if (a < 0) {
                out.clear();
                return;
            }
            // An attribute of the wrong length is dropped whole, because the vertex loop reads
            // each array with the same i. The primitive itself is kept and falls back to defaults.
            if (!GltfReadAccessor(model, a, components, out, problem) || out.size() != n * components) {
                errors.push_back(label + ": " + key + ": " +
                                 (problem.empty() ? "count differs from POSITION" : problem));
                out.clear();
            }
        };
        optional("NORMAL", 3, nrm);
        optional("TEXCOORD_0", 2, uv);
        if (skinned) {
            optional("JOINTS_0", 4, joints);
            optional("WEIGHTS_0", 4, weights);
        }
        // Without an index list, each run of three vertices is a triangle, so the list becomes 0,
        // 1, 2 and so on. A failed read leaves the loop before a vertex is added, so the mesh
        // holds no half-built primitive.
        if (prim.indices >= 0) {
            if (!GltfReadAccessor(model, prim.indices, 1, idx, problem)) {
                errors.push_back(label + ": indices: " + problem);
                continue;
            }
        } else {
            idx.resize(n);
            for (size_t i = 0; i < n; ++i) idx[i] = static_cast<double>(i);
        }
        // The primitives share one vertex array, while glTF counts vertices from 0 in each. If the
        // first primitive has 24 vertices, index 3 of the second becomes 27.
        const auto base = static_cast<uint32_t>(mesh.positions.size());
        const bool hasNormals = !nrm.empty();
        for (size_t i = 0; i < n; ++i) {
            mesh.positions.push_back(GltfMirror(Vector3(pos[3 * i], pos[3 * i + 1], pos[3 * i + 2])));
            mesh.normals.push_back(hasNormals ? GltfMirror(Vector3(nrm[3 * i], nrm[3 * i + 1], nrm[3 * i + 2]))
                                              : Vector3(0.f));
            // glTF's v runs down the image, the engine's up.
            mesh.uvs.push_back(uv.empty() ? Vector2(0.f) : Vector2(uv[2 * i], 1.0 - uv[2 * i + 1]));
            if (skinned) {
                // Joints and weights are useful only as a pair. If one is missing the vertex gets
                // zeros for both, which keeps the bone arrays as long as the positions.
                const bool weighted = !joints.empty() && !weights.empty();
                // Bone indices are stored in one byte each, so a joint number is held to 255
                // before the conversion.
                mesh.boneIndices.push_back(
                    weighted ? glm::u8vec4(std::min(joints[4 * i], 255.0), std::min(joints[4 * i + 1], 255.0),
                                           std::min(joints[4 * i + 2], 255.0), std::min(joints[4 * i + 3], 255.0))
                             : glm::u8vec4(0));
                mesh.boneWeights.push_back(
                    weighted ? Vector4(weights[4 * i], weights[4 * i + 1], weights[4 * i + 2], weights[4 * i + 3])
                             : Vector4(0.f));
            }
        }
        // Cutting the placeholders leaves the normals shorter than the positions, and that gap is
        // the mark tested after the loop. With 24 good vertices and then 10 without normals, 24
        // normals stand against 34 positions, so the whole array is cleared.
        if (!hasNormals) {
            // Flat-shaded from the triangles below; marked so the mesh computes them.
            mesh.normals.resize(base);
        }
        SubMesh sub;
        sub.firstIndex = static_cast<uint32_t>(mesh.indices.size());
        bool dropped = false;
        // The t + 2 test ignores one or two indices left over at the end.
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            const double a = idx[t], b = idx[t + 1], c = idx[t + 2];
            // Compared before the base is added, so an index cannot reach into another primitive's
            // vertices. Only the bad triangle is left out; the error is reported once per
            // primitive.
            if (a >= n || b >= n || c >= n) {
                dropped = true;
                continue;
            }
            // Mirroring turns the winding over; swapping two corners turns it back.
            mesh.indices.insert(mesh.indices.end(), {base + static_cast<uint32_t>(a), base + static_cast<uint32_t>(c),
                                                     base + static_cast<uint32_t>(b)});
        }
        if (dropped) errors.push_back(label + ": indices: expected vertex numbers below " + std::to_string(n));
        // Counted from what was stored, so dropped triangles are not included. Primitives skipped
        // earlier add no sub-mesh, and the later ones move up accordingly.
        sub.indexCount = static_cast<uint32_t>(mesh.indices.size()) - sub.firstIndex;
        mesh.subMeshes.push_back(sub);
    }
    // A mesh where some primitive lacked normals gets them all computed.
    if (mesh.normals.size() != mesh.positions.size()) mesh.normals.clear();
}

// Fills boneNames and bindPoses in the order of the skin's joints, which is the numbering the
// vertices' joint indices use. skinIndex must be valid; the caller checks it.
void GltfReadSkin(const tinygltf::Model& model, int skinIndex, Mesh& mesh, const std::string& where,
                  std::vector<std::string>& errors) {
    const tinygltf::Skin& skin = model.skins[skinIndex];
    std::vector<double> ibm;
    std::string problem;
    if (skin.inverseBindMatrices >= 0 && !GltfReadAccessor(model, skin.inverseBindMatrices, 16, ibm, problem)) {
        errors.push_back(where + ": skin: " + problem);
        ibm.clear();
    }
    for (size_t j = 0; j < skin.joints.size(); ++j) {
        const int node = skin.joints[j];
        // A joint that names no node still takes an empty entry. Skipping it would shift the later
        // bones away from the numbers stored in the vertices.
        mesh.boneNames.push_back(node >= 0 && node < static_cast<int>(model.nodes.size()) ? GltfNodeName(model, node)
                                                                                          : std::string());
        Matrix4 m(1.f);
        // Each joint owns 16 values: joint 2 reads 32 to 47. A joint without a matrix keeps
        // identity, which is glTF's own meaning for absent bind matrices.
        if (ibm.size() >= (j + 1) * 16) {
            for (int k = 0; k < 16; ++k) glm::value_ptr(m)[k] = static_cast<float>(ibm[j * 16 + k]);
        }
        mesh.bindPoses.push_back(GltfMirror(m));
    }
    if (skin.joints.size() > 256) errors.push_back(where + ": skin: expected at most 256 joints");
}

// Gathers the channels of one animation into one track per node, so a node's rotation and
// translation keys end up together, then moves the times so the clip starts at 0.
void GltfReadClip(const tinygltf::Model& model, const tinygltf::Animation& anim, size_t index, GltfClip& clip,
                  std::vector<std::string>& errors) {
    clip.name = anim.name.empty() ? "animation" + std::to_string(index) : anim.name;
    // Holds positions in clip.tracks, not pointers, because the vector may move its elements as it
    // grows.
    std::map<int, size_t> trackOfNode;
    std::vector<double> times, values;
    for (const tinygltf::AnimationChannel& ch : anim.channels) {
        const std::string label = "animation \"" + clip.name + "\"";
        if (ch.target_node < 0 || ch.target_node >= static_cast<int>(model.nodes.size())) continue;
        if (ch.target_path != "rotation" && ch.target_path != "translation") continue;  // scale is not animated
        if (ch.sampler < 0 || ch.sampler >= static_cast<int>(anim.samplers.size())) {
            errors.push_back(label + ": a channel names no sampler");
            continue;
        }
        const tinygltf::AnimationSampler& sampler = anim.samplers[ch.sampler];
        const bool rotation = ch.target_path == "rotation";
        const int components = rotation ? 4 : 3;
        std::string problem;
        if (!GltfReadAccessor(model, sampler.input, 1, times, problem) ||
            !GltfReadAccessor(model, sampler.output, components, values, problem)) {
            errors.push_back(label + ": " + problem);
            continue;
        }
        // Cubic splines store in-tangent, value, out-tangent per key: the values are the middle.
        const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        // Takes only keys that have both a time and a complete value. A cubic translation track
        // with 90 numbers has 90 / (3 * 3) = 10 keys, however many more times there are.
        const size_t keys = std::min(times.size(), values.size() / (components * perKey));
        // If the node is new, the stored number is the position its track is about to take at the
        // end of the vector.
        auto [it, added] = trackOfNode.try_emplace(ch.target_node, clip.tracks.size());
        if (added) {
            GltfTrack track;
            const tinygltf::Node& node = model.nodes[ch.target_node];
            track.node = GltfNodeName(model, ch.target_node);
            // The rest pose is recorded from the node when its track is created, whichever channel
            // comes first. Parts the node leaves out keep the track's defaults.
            if (node.rotation.size() == 4) {
                track.restRotation =
                    GltfMirror(Quaternion(node.rotation[3], node.rotation[0], node.rotation[1], node.rotation[2]));
            }
            if (node.translation.size() == 3) {
                track.restTranslation =
                    GltfMirror(Vector3(node.translation[0], node.translation[1], node.translation[2]));
            }
            clip.tracks.push_back(std::move(track));
        }
        // Taken after the push_back above, which could have invalidated an earlier reference.
        GltfTrack& track = clip.tracks[it->second];
        auto& outTimes = rotation ? track.rotationTimes : track.translationTimes;
        outTimes.clear();
        for (size_t k = 0; k < keys; ++k) {
            // For a cubic rotation, key 2 starts at (2 * 3 + 1) * 4 = 28, skipping two full keys
            // and the in-tangent.
            const double* v = values.data() + (k * perKey + (perKey == 3 ? 1 : 0)) * components;
            outTimes.push_back(static_cast<float>(times[k]));
            if (rotation) {
                // Normalised because stored values, integers above all, may be slightly off unit
                // length.
                track.rotations.push_back(glm::normalize(GltfMirror(Quaternion(v[3], v[0], v[1], v[2]))));
            } else {
                track.translations.push_back(GltfMirror(Vector3(v[0], v[1], v[2])));
            }
        }
    }
    // Clips start at their earliest key (an editor may key from frame 1).
    float start = 0.f;
    // Tells "no key seen yet" from a real start of 0. Without it the initial 0 would win the
    // minimum, and a clip keyed from 0.5 s would keep its gap.
    bool any = false;
    for (const GltfTrack& t : clip.tracks) {
        for (const auto* times : {&t.rotationTimes, &t.translationTimes}) {
            if (times->empty()) continue;
            start = any ? std::min(start, times->front()) : times->front();
            any = true;
        }
    }
    // One start is taken from every track, so the tracks stay in step with each other. Keys from
    // 0.5 to 2.0 become 0 to 1.5, and the duration is 1.5. A clip without keys keeps duration 0.
    for (GltfTrack& t : clip.tracks) {
        for (auto* times : {&t.rotationTimes, &t.translationTimes}) {
            for (float& time : *times) {
                time -= start;
                clip.duration = std::max(clip.duration, time);
            }
        }
    }
}

// Expands decoded pixels to 8-bit RGBA and registers them as a texture. Returns 0, with an error
// line, when the format or the amount of data does not fit.
TextureId GltfReadImage(const tinygltf::Image& image, const std::string& name, std::vector<std::string>& errors) {
    // A negative size counts as 0 and is refused by the check below.
    const size_t pixels = static_cast<size_t>(std::max(image.width, 0)) * std::max(image.height, 0);
    const int channels = image.component;
    const int bytesPer = image.bits == 16 ? 2 : 1;
    if (pixels == 0 || channels < 1 || channels > 4 || (image.bits != 8 && image.bits != 16) ||
        image.image.size() < pixels * channels * bytesPer) {
        errors.push_back("image \"" + name + "\": expected 8- or 16-bit pixels with 1 to 4 channels");
        return 0;
    }
    TextureData data;
    data.name = name;
    data.width = image.width;
    data.height = image.height;
    data.rgba.resize(pixels * 4);
    for (size_t i = 0; i < pixels; ++i) {
        // Starts as opaque black, so images without an alpha channel come out opaque.
        uint8_t c[4] = {0, 0, 0, 255};
        for (int k = 0; k < channels; ++k) {
            // 16-bit channels keep their high byte (little-endian storage).
            c[k] = image.image[(i * channels + k) * bytesPer + (bytesPer - 1)];
        }
        if (channels <= 2) {  // grey (+ alpha)
            // Alpha is moved out of the second slot before grey overwrites it: grey 200 with alpha
            // 128 goes from (200, 128, 0, 255) to (200, 200, 200, 128).
            if (channels == 2) c[3] = c[1];
            c[1] = c[2] = c[0];
        }
        std::memcpy(&data.rgba[i * 4], c, 4);
    }
    return Textures::Create(std::move(data));
}

// Both maps are keyed by resource path and hold for `root` only. A null model is a valid entry: it
// records that the file failed, so it is not read again.
struct GltfCache {
    std::filesystem::path root;
    std::map<std::string, std::unique_ptr<GltfModel>, std::less<>> models;
    std::map<std::string, std::vector<std::string>, std::less<>> problems;
};

GltfCache& TheGltfCache() {
    static GltfCache cache;
    return cache;
}

// Joins the names for an error message, or gives "none" for an empty list.
template <class Named>
std::string GltfListNames(const std::vector<Named>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item.name;
    return out.empty() ? "none" : out;
}

}  // namespace

// Returns a reference, so a miss needs an object that outlives the call; the static empty pointer
// is that object. If two nodes share a name, the first in file order is found.
const MeshPtr& GltfModel::FindMesh(std::string_view name) const {
    static const MeshPtr none;
    for (const NamedMesh& m : meshes) {
        if (m.name == name) return m.mesh;
    }
    return none;
}

TextureId GltfModel::FindTexture(std::string_view name) const {
    for (const NamedTexture& t : textures) {
        if (t.name == name) return t.id;
    }
    return 0;
}

// The pointer leads into this model's own list and is valid only while the model lives.
const GltfClip* GltfModel::FindClip(std::string_view name) const {
    for (const GltfClip& c : clips) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

std::unique_ptr<GltfModel> GltfModel::FromMemory(const std::vector<unsigned char>& bytes, const std::string& label,
                                                 std::vector<std::string>& errors) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string err, warn;
    // The loader takes the length as a 32-bit number, so larger input is refused before the cast
    // could shorten it.
    if (bytes.size() > 0xffffffffu ||
        !loader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(), static_cast<unsigned int>(bytes.size()))) {
        errors.push_back(label + ": expected a glTF 2.0 binary (.glb): " + (err.empty() ? "unreadable" : err));
        return nullptr;
    }
    auto out = std::make_unique<GltfModel>();
    out->path = label;
    for (size_t i = 0; i < model.nodes.size(); ++i) out->nodeNames.push_back(GltfNodeName(model, static_cast<int>(i)));
    // Goes by node, not by glTF mesh: a mesh used by two nodes is built twice, once under each
    // node's name and with each node's pose.
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const tinygltf::Node& node = model.nodes[i];
        if (node.mesh < 0) continue;
        const std::string name = GltfNodeName(model, static_cast<int>(i));
        const std::string where = label + ": mesh \"" + name + "\"";
        if (node.mesh >= static_cast<int>(model.meshes.size())) {
            errors.push_back(where + ": names no mesh");
            continue;
        }
        auto mesh = std::make_shared<Mesh>();
        mesh->name = label + "#" + name;
        const bool skinned = node.skin >= 0 && node.skin < static_cast<int>(model.skins.size());
        GltfAddPrimitives(model, model.meshes[node.mesh], *mesh, skinned, where, errors);
        if (skinned) GltfReadSkin(model, node.skin, *mesh, where, errors);
        // Reached when no primitive gave a vertex, for instance because each was skipped with its
        // own error. The node is then left out of the model.
        if (mesh->positions.empty()) {
            errors.push_back(where + ": expected triangles");
            continue;
        }
        // Skinned vertices are left as they are, since glTF places them by their joints and
        // ignores the mesh node's own transform.
        if (!skinned) {
            // A plain mesh keeps its node's own pose, so the part sits as it was modelled.
            const Matrix4 local = GltfMirror(GltfLocalMatrix(node));
            // Normals need the inverse transpose to stay at right angles to the surface under
            // uneven scale. With scale (2, 1, 1), a normal along (1, 1, 0) becomes (0.5, 1, 0)
            // before it is normalised.
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(local)));
            for (Vector3& p : mesh->positions) p = Vector3(local * Vector4(p, 1.f));
            for (Vector3& nrm : mesh->normals) nrm = glm::normalize(normalMatrix * nrm);
        }
        // Called once the vertices have their final values.
        mesh->MarkChanged();
        out->meshes.push_back({name, std::move(mesh)});
    }
    for (size_t i = 0; i < model.images.size(); ++i) {
        const std::string name = model.images[i].name.empty() ? "image" + std::to_string(i) : model.images[i].name;
        // An id of 0 means the image failed; its error is already recorded and it gets no entry.
        if (TextureId id = GltfReadImage(model.images[i], label + "#" + name, errors)) {
            out->textures.push_back({name, id});
        }
    }
    for (size_t i = 0; i < model.animations.size(); ++i) {
        GltfClip clip;
        GltfReadClip(model, model.animations[i], i, clip, errors);
        out->clips.push_back(std::move(clip));
    }
    return out;
}

const GltfModel* GltfModel::Load(const std::string& path, std::vector<std::string>* errors) {
    GltfCache& cache = TheGltfCache();
    // A new content root empties the cache. Textures are released by hand because the model holds
    // only their ids. Model and clip pointers handed out earlier end here, so callers must not
    // keep them across a root change.
    if (cache.root != Resources::Root()) {
        for (auto& [name, model] : cache.models) {
            if (!model) continue;
            for (const NamedTexture& t : model->textures) Textures::Release(t.id);
        }
        cache.models.clear();
        cache.problems.clear();
        cache.root = Resources::Root();
    }
    // A hit may be a remembered failure and then returns null. The stored problems are passed on
    // to this caller but not logged a second time.
    if (auto it = cache.models.find(path); it != cache.models.end()) {
        if (errors) {
            const auto& p = cache.problems[path];
            errors->insert(errors->end(), p.begin(), p.end());
        }
        return it->second.get();
    }
    std::vector<std::string> problems;
    std::unique_ptr<GltfModel> model;
    std::string why;
    // `why` stays empty when the path itself is fine and only the extension is wrong, which picks
    // the second message.
    if (!Resources::IsValidPath(path, &why) || !path.ends_with(".glb")) {
        problems.push_back("invalid model path \"" + path + "\": " + (why.empty() ? "expected a .glb file" : why));
    } else {
        const std::filesystem::path file = Resources::Root() / std::filesystem::path(path);
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            problems.push_back("no such model \"" + path + "\"");
        } else {
            // The extra parentheses around the first argument keep this from being read as a
            // function declaration.
            std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            model = FromMemory(bytes, path, problems);
        }
    }
    for (const std::string& line : problems) spdlog::error("{}", line);
    if (errors) errors->insert(errors->end(), problems.begin(), problems.end());
    // Moved only after logging and copying to the caller, since the list is empty afterwards.
    cache.problems[path] = std::move(problems);
    // The cache owns the model; the caller gets a plain pointer to the stored object, or null
    // after a failure, which is stored too.
    return (cache.models[path] = std::move(model)).get();
}

// For "Models/X.glb#Part" the match is at 8, so the file is the first 12 characters and the part
// starts at 13. An empty part returns false although both outputs have been written.
bool GltfModel::SplitName(std::string_view name, std::string& file, std::string& part) {
    const size_t hash = name.find(".glb#");
    if (hash == std::string_view::npos) return false;
    file = std::string(name.substr(0, hash + 4));
    part = std::string(name.substr(hash + 5));
    return !part.empty();
}

MeshPtr GltfModel::FindMeshByName(std::string_view fullName) {
    std::vector<std::string> errors;
    if (!CheckPart(fullName, "mesh", errors)) {
        for (const std::string& line : errors) spdlog::error("{}", line);
        return nullptr;
    }
    std::string file, part;
    SplitName(fullName, file, part);
    // CheckPart has just loaded this file and found the part, so this Load is a cache hit and is
    // not null. The texture and clip lookups below rely on the same order.
    return Load(file)->FindMesh(part);
}

TextureId GltfModel::FindTextureByName(std::string_view fullName) {
    std::vector<std::string> errors;
    if (!CheckPart(fullName, "texture", errors)) {
        for (const std::string& line : errors) spdlog::error("{}", line);
        return 0;
    }
    std::string file, part;
    SplitName(fullName, file, part);
    return Load(file)->FindTexture(part);
}

// The clip belongs to the cached model, so the pointer is good until the content root changes.
const GltfClip* GltfModel::FindClipByName(std::string_view fullName) {
    std::vector<std::string> errors;
    if (!CheckPart(fullName, "clip", errors)) {
        for (const std::string& line : errors) spdlog::error("{}", line);
        return nullptr;
    }
    std::string file, part;
    SplitName(fullName, file, part);
    return Load(file)->FindClip(part);
}

// Loads the file as a side effect, which the lookups above depend on. A kind other than "mesh" or
// "texture" is treated as a clip.
bool GltfModel::CheckPart(std::string_view fullName, std::string_view kind, std::vector<std::string>& errors) {
    std::string file, part;
    if (!SplitName(fullName, file, part)) {
        errors.push_back("expected a " + std::string(kind) + " named \"<model>.glb#<part>\", got \"" +
                         std::string(fullName) + "\"");
        return false;
    }
    std::vector<std::string> loadErrors;
    const GltfModel* model = Load(file, &loadErrors);
    if (!model) {
        // Passes on the reasons the file failed, so the caller sees the cause and not just a
        // missing part.
        errors.insert(errors.end(), loadErrors.begin(), loadErrors.end());
        return false;
    }
    std::string have;
    bool found = false;
    if (kind == "mesh") {
        found = model->FindMesh(part) != nullptr;
        have = GltfListNames(model->meshes);
    } else if (kind == "texture") {
        found = model->FindTexture(part) != 0;
        have = GltfListNames(model->textures);
    } else {
        found = model->FindClip(part) != nullptr;
        have = GltfListNames(model->clips);
    }
    if (!found) {
        // Lists what the model does hold, so a misspelt name is easy to spot: asking for "Bdy"
        // might end in (it has: Body, Hair).
        errors.push_back(file + ": no " + std::string(kind) + " named \"" + part + "\" (it has: " + have + ")");
    }
    return found;
}

}  // namespace engine
