// GltfModel: a glTF 2.0 binary (.glb) made by the content pipeline, loaded into engine meshes,
// textures and animation clips. Content names a part of a model by "<resource path>#<part>":
//     "Models/Characters/Heroine.glb#Body"   the mesh of the node named Body (a mesh name)
//     "Models/Characters/Heroine.glb#Face"   the image named Face (a material's texture)
//     "Models/Characters/Clips.glb#Run"      the animation named Run (an animator state's clip)
// Files are read once and kept; glTF's right-handed space is mirrored on X into the engine's
// (a figure facing +Z keeps its left on -X) and triangles are rewound to the engine's order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace engine {

// One node's keys in a clip, in the node's parent space. Rotations and translations are absolute
// local values, as glTF keys them; `restRotation` / `restTranslation` are the node's own.
struct GltfTrack {
    std::string node;
    std::vector<float> rotationTimes;
    std::vector<Quaternion> rotations;
    std::vector<float> translationTimes;
    std::vector<Vector3> translations;
    Quaternion restRotation = QuatIdentity;
    Vector3 restTranslation{0.f};
};

struct GltfClip {
    std::string name;
    float duration = 0.f;  // seconds from the earliest key (moved to 0) to the last
    std::vector<GltfTrack> tracks;
};

class GltfModel {
public:
    struct NamedMesh {
        std::string name;
        MeshPtr mesh;
    };
    struct NamedTexture {
        std::string name;
        TextureId id = 0;
    };

    std::string path;               // resource path of the file
    std::vector<NamedMesh> meshes;  // one per node with a mesh, in file order
    std::vector<NamedTexture> textures;
    std::vector<GltfClip> clips;
    std::vector<std::string> nodeNames;  // every node, in file order

    const MeshPtr& FindMesh(std::string_view name) const;
    TextureId FindTexture(std::string_view name) const;
    const GltfClip* FindClip(std::string_view name) const;

    // Reads a .glb from memory; `label` names it in the problems appended to `errors`. Null when
    // the file is not a usable glTF binary; a model with some broken parts keeps the others.
    static std::unique_ptr<GltfModel> FromMemory(const std::vector<unsigned char>& bytes, const std::string& label,
                                                 std::vector<std::string>& errors);

    // The model at resource path `path` (under Resources::Root()), read on first use and kept
    // until the content root changes. Null when it cannot be read; problems are logged once and
    // appended to `errors` when given.
    static const GltfModel* Load(const std::string& path, std::vector<std::string>* errors = nullptr);

    // Splits "Models/X.glb#Part" into the file and the part; false when `name` has no such form.
    static bool SplitName(std::string_view name, std::string& file, std::string& part);
    // The parts by full name; null / 0 (and an error line) when the file or the part is missing.
    static MeshPtr FindMeshByName(std::string_view fullName);
    static TextureId FindTextureByName(std::string_view fullName);
    static const GltfClip* FindClipByName(std::string_view fullName);
    // Checks a full name of a part of the given kind ("mesh", "texture", "clip"); appends one
    // line naming the file and what it holds when the part is missing.
    static bool CheckPart(std::string_view fullName, std::string_view kind, std::vector<std::string>& errors);
};

}  // namespace engine
