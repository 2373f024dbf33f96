// glTF binaries: read into the engine's space (mirrored on X, triangles rewound, v turned up),
// with skins, images and clips; broken files are refused with their name and the reason.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>
#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/render/GltfModel.h"

using namespace engine;

namespace {

// A glb with one skinned triangle on two joints, a 2x2 image and a one-channel clip. `edit`
// changes the JSON before it is packed (to break it on purpose).
std::vector<unsigned char> MakeGlb(const std::function<void(nlohmann::json&)>& edit = {}) {
    std::vector<unsigned char> bin;
    // Appends the data to the binary chunk and returns the offset where it starts. The padding
    // after it keeps the next block on a four-byte boundary, which glTF's float data needs; the
    // offset is taken before the padding.
    auto put = [&](const void* data, size_t bytes) {
        const size_t at = bin.size();
        bin.resize(at + bytes);
        std::memcpy(bin.data() + at, data, bytes);
        while (bin.size() % 4) bin.push_back(0);
        return at;
    };
    const float pos[] = {1, 2, 3, 1, 3, 3, 2, 2, 3};
    const float nrm[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    const float uv[] = {0.25f, 0.1f, 0.25f, 0.5f, 0.75f, 0.1f};
    // Four joint numbers per vertex, paired with the four weights below: vertex 0 hangs half on
    // joint 0 and half on joint 1, vertex 1 wholly on joint 1, vertex 2 wholly on joint 0.
    const uint8_t joints[] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    const float weights[] = {0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    // The fourth number is only filler: the view made from this array takes 6 bytes, the first
    // three indices.
    const uint16_t idx[] = {0, 2, 1, 0};  // counter-clockwise seen from +z, glTF's front
    float ibm[32] = {};
    for (int j = 0; j < 2; ++j) {
        // Steps of 5 run down the diagonal of a 4x4 matrix (0, 5, 10, 15), so both matrices start
        // as the identity.
        for (int k = 0; k < 4; ++k) ibm[j * 16 + k * 5] = 1.f;
    }
    ibm[16 + 12] = -1.f;  // joint 1 bound at x = 1: its inverse moves by -1
    const float times[] = {0.f, 2.f};
    const float rots[] = {0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f};  // a quarter turn about +y
    std::vector<unsigned char> png;
    // Rows run from the top: two red pixels, then two blue ones.
    const uint8_t pixels[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    // The encoder hands its output to the callback, which appends it to the vector passed as the
    // context. The last argument is the row stride: 2 pixels of 4 bytes.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* out = static_cast<std::vector<unsigned char>*>(ctx);
            out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
        },
        &png, 2, 2, 4, pixels, 8);
    nlohmann::json views = nlohmann::json::array();
    // Stores a block and returns its view number. The length is the unpadded one, so a view never
    // covers the filler bytes.
    auto view = [&](const void* data, size_t bytes) {
        views.push_back({{"buffer", 0}, {"byteOffset", put(data, bytes)}, {"byteLength", bytes}});
        return views.size() - 1;
    };
    nlohmann::json accessors = nlohmann::json::array();
    // Returns the accessor's number. Positions are added first and so are view 0 and accessor 0,
    // which the broken cases below rely on; keep that order.
    auto accessor = [&](size_t v, int type, int count, const char* shape) {
        accessors.push_back({{"bufferView", v}, {"componentType", type}, {"count", count}, {"type", shape}});
        return accessors.size() - 1;
    };
    const size_t aPos = accessor(view(pos, sizeof pos), 5126, 3, "VEC3");
    const size_t aNrm = accessor(view(nrm, sizeof nrm), 5126, 3, "VEC3");
    const size_t aUv = accessor(view(uv, sizeof uv), 5126, 3, "VEC2");
    const size_t aJoints = accessor(view(joints, sizeof joints), 5121, 3, "VEC4");
    const size_t aWeights = accessor(view(weights, sizeof weights), 5126, 3, "VEC4");
    const size_t aIdx = accessor(view(idx, 6), 5123, 3, "SCALAR");
    const size_t aIbm = accessor(view(ibm, sizeof ibm), 5126, 2, "MAT4");
    const size_t aTimes = accessor(view(times, sizeof times), 5126, 2, "SCALAR");
    const size_t aRots = accessor(view(rots, sizeof rots), 5126, 2, "VEC4");
    // A glTF image points straight at a buffer view, so it gets no accessor.
    const size_t vImage = view(png.data(), png.size());
    // A braced list becomes a JSON object when every element is a pair starting with a string, and
    // an array otherwise. The extra braces around single meshes, skins and the like therefore
    // matter: without them an array of one object turns into a bare object. Node 2 is in no scene
    // and has no parent.
    nlohmann::json gltf = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0, 3}}}}},
        {"nodes",
         {{{"name", "Hips"}, {"children", {1}}},
          {{"name", "Spine"}, {"translation", {1, 0, 0}}},
          {{"name", "Unused"}},
          {{"name", "Body"}, {"mesh", 0}, {"skin", 0}}}},
        {"meshes",
         {{{"name", "Body"},
           {"primitives",
            {{{"attributes",
               {{"POSITION", aPos},
                {"NORMAL", aNrm},
                {"TEXCOORD_0", aUv},
                {"JOINTS_0", aJoints},
                {"WEIGHTS_0", aWeights}}},
              {"indices", aIdx}}}}}}},
        {"skins", {{{"joints", {0, 1}}, {"inverseBindMatrices", aIbm}}}},
        {"images", {{{"name", "Face"}, {"bufferView", vImage}, {"mimeType", "image/png"}}}},
        {"animations",
         {{{"name", "Turn"},
           {"samplers", {{{"input", aTimes}, {"output", aRots}, {"interpolation", "LINEAR"}}}},
           {"channels", {{{"sampler", 0}, {"target", {{"node", 1}, {"path", "rotation"}}}}}}}}},
        {"accessors", accessors},
        {"bufferViews", views},
        {"buffers", {{{"byteLength", bin.size()}}}},
    };
    // Runs before the text is written out, so the lengths in the header fit the edited JSON. The
    // binary data stays as it was.
    if (edit) edit(gltf);
    std::string text = gltf.dump();
    while (text.size() % 4) text.push_back(' ');
    std::vector<unsigned char> out;
    // Writes the lowest byte first, as the format asks on any machine: 2 becomes 2, 0, 0, 0.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    u32(0x46546C67);
    u32(2);
    // The header takes 12 bytes, and each of the two chunks has 8 more for its length and type.
    // Both payloads are already padded to a multiple of four here.
    u32(static_cast<uint32_t>(12 + 8 + text.size() + 8 + bin.size()));
    u32(static_cast<uint32_t>(text.size()));
    u32(0x4E4F534A);
    out.insert(out.end(), text.begin(), text.end());
    u32(static_cast<uint32_t>(bin.size()));
    u32(0x004E4942);
    out.insert(out.end(), bin.begin(), bin.end());
    return out;
}

TEST(GltfModel, ReadsMeshesSkinsImagesAndClipsIntoTheEnginesSpace) {
    std::vector<std::string> errors;
    auto model = GltfModel::FromMemory(MakeGlb(), "Models/Test.glb", errors);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{});

    const MeshPtr& mesh = model->FindMesh("Body");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name, "Models/Test.glb#Body");
    ASSERT_EQ(mesh->positions.size(), 3u);
    // Mirrored on X: the figure's left (+x in glTF) is the engine's -x.
    EXPECT_EQ(mesh->positions[0], Vector3(-1, 2, 3));
    EXPECT_EQ(mesh->normals[0], Vector3(0, 0, 1));
    // Mirroring turns the winding; two corners swap so the front stays the front.
    EXPECT_EQ(mesh->indices, (std::vector<uint32_t>{0, 1, 2}));
    const Vector3 a = mesh->positions[mesh->indices[0]], b = mesh->positions[mesh->indices[1]],
                  c = mesh->positions[mesh->indices[2]];
    // With the corners swapped, b - a is (0, 1, 0) and c - a is (-1, 0, 0), so the cross product
    // is (0, 0, 1), along the normal. Unswapped it would point the other way.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh->normals[0]), 0.f);
    // glTF's v runs down the image, the engine's up.
    EXPECT_FLOAT_EQ(mesh->uvs[0].y, 0.9f);
    // Mirroring the space leaves u alone; only v is turned.
    EXPECT_FLOAT_EQ(mesh->uvs[0].x, 0.25f);

    EXPECT_EQ(mesh->boneNames, (std::vector<std::string>{"Hips", "Spine"}));
    ASSERT_EQ(mesh->bindPoses.size(), 2u);
    // Joint 1 stands at x = 1 in the file and at x = -1 once mirrored, so its bind pose has to
    // move by +1 to bring that point to the origin.
    EXPECT_EQ(Vector3(mesh->bindPoses[1] * Vector4(-1, 0, 0, 1)), Vector3(0.f));  // the joint's own place
    EXPECT_EQ(mesh->boneIndices[0], glm::u8vec4(0, 1, 0, 0));
    EXPECT_EQ(mesh->boneWeights[1], Vector4(1, 0, 0, 0));
    EXPECT_TRUE(mesh->isSkinned());

    const TextureData* face = Textures::Get(model->FindTexture("Face"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->width, 2);
    EXPECT_EQ(face->rgba[0], 255);   // top row red
    // Pixel 2 starts the second row, and its blue byte is 2 * 4 + 2 = 10. The rows keep their
    // order from the top.
    EXPECT_EQ(face->rgba[10], 255);  // bottom row blue

    const GltfClip* turn = model->FindClip("Turn");
    ASSERT_NE(turn, nullptr);
    EXPECT_FLOAT_EQ(turn->duration, 2.f);
    ASSERT_EQ(turn->tracks.size(), 1u);
    EXPECT_EQ(turn->tracks[0].node, "Spine");
    ASSERT_EQ(turn->tracks[0].rotations.size(), 2u);
    // A turn about +y turns the other way once mirrored.
    EXPECT_NEAR(turn->tracks[0].rotations[1].y, -0.7071068f, 1e-6f);
    // The clip has no translation channel, so this comes from the Spine node itself, mirrored from
    // (1, 0, 0).
    EXPECT_EQ(turn->tracks[0].restTranslation, Vector3(-1, 0, 0));
}

struct BrokenCase {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* expected;  // a part of the problem line
};

TEST(GltfModel, BrokenFilesAreRefusedWithTheirNameAndTheReason) {
    // Each edit breaks one thing in a newly made file. The count of 300 asks for 300 * 12 = 3600
    // bytes, while the positions' view holds 36.
    const std::vector<BrokenCase> cases = {
        {"an index past the vertices",
         [](nlohmann::json& j) {
             // The positions' bytes read as 16-bit indices: 0x3f80 and the like.
             j["accessors"].push_back({{"bufferView", 0}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}});
             // The accessor just added is the last one. It reads 0, 0x3f80, 0 from the first
             // position, and 0x3f80 is 16256, far past the three vertices.
             j["meshes"][0]["primitives"][0]["indices"] = j["accessors"].size() - 1;
         },
         "Models/Bad.glb: mesh \"Body\": primitive 0: indices: expected vertex numbers below 3"},
        {"an accessor past its data", [](nlohmann::json& j) { j["accessors"][0]["count"] = 300; },
         "Models/Bad.glb: mesh \"Body\": primitive 0: POSITION: accessor 0: runs past the end of its buffer"},
        {"positions of the wrong shape", [](nlohmann::json& j) { j["accessors"][0]["type"] = "VEC2"; },
         "POSITION: accessor 0: expected 3 components per element"},
        {"lines instead of triangles", [](nlohmann::json& j) { j["meshes"][0]["primitives"][0]["mode"] = 1; },
         "primitive 0: expected triangles; skipped"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors;
        auto model = GltfModel::FromMemory(MakeGlb(c.edit), "Models/Bad.glb", errors);
        ASSERT_NE(model, nullptr);  // the rest of the file still loads
        std::string all;
        // All lines are joined so that the expected part may stand in any of them.
        for (const std::string& line : errors) all += line + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
    std::vector<std::string> errors;
    const std::vector<unsigned char> junk = {'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'd', 'e', 'l'};
    // Unlike a file with one bad mesh, data that is no glb at all gives no model, and a single
    // line says so.
    EXPECT_EQ(GltfModel::FromMemory(junk, "Models/Junk.glb", errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Models/Junk.glb: expected a glTF 2.0 binary (.glb)", 0), 0u) << errors[0];
}

TEST(GltfModel, PartsAreNamedByFileAndAMissingPartSaysWhatTheFileHolds) {
    // The process number keeps test runs at the same time out of each other's directory.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("stylesprint-gltf-parts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Models");
    const std::vector<unsigned char> bytes = MakeGlb();
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(root / "Models" / "Test.glb", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Resources::SetRoot(root);

    const MeshPtr mesh = Mesh::Find("Models/Test.glb#Body");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh, Mesh::Find("Models/Test.glb#Body"));  // read once, shared
    EXPECT_TRUE(Mesh::Exists("Models/Test.glb#Body"));
    EXPECT_FALSE(Mesh::Exists("Models/Test.glb#Tail"));
    EXPECT_NE(GltfModel::FindTextureByName("Models/Test.glb#Face"), 0u);
    EXPECT_NE(GltfModel::FindClipByName("Models/Test.glb#Turn"), nullptr);

    std::vector<std::string> errors;
    EXPECT_FALSE(GltfModel::CheckPart("Models/Test.glb#Tail", "mesh", errors));
    EXPECT_EQ(errors, std::vector<std::string>{"Models/Test.glb: no mesh named \"Tail\" (it has: Body)"});
    // Emptied between checks so that each comparison sees only the lines of its own call.
    errors.clear();
    EXPECT_FALSE(GltfModel::CheckPart("Models/Gone.glb#Body", "mesh", errors));
    EXPECT_EQ(errors, std::vector<std::string>{"no such model \"Models/Gone.glb\""});
    errors.clear();
    // A path that climbs out of the root is refused for its form, with a different message from
    // that of a file that does not exist.
    EXPECT_FALSE(GltfModel::CheckPart("Models/../../etc/passwd.glb#Body", "mesh", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("invalid model path", 0), 0u) << errors[0];

    // The root outlives this test, so it is moved off the directory before that is deleted; later
    // tests in the process would otherwise still look there.
    Resources::SetRoot("");
    std::filesystem::remove_all(root);
}

}  // namespace
