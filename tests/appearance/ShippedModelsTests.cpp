// The committed models: every .glb loads whole, skins only the game's own bones, the characters
// carry every piece their templates draw and a face whose regions fit its texture, and a dressed
// character stays within the triangle budget of a runner skinned on the CPU every frame.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "appearance/FaceRegions.h"
#include "platform/anim/Skeleton.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/Resources.h"
#include "platform/render/GltfModel.h"
#include "platform/render/Mesh.h"

using namespace engine;

namespace {

class ShippedModelsTest : public ::testing::Test {
protected:
    ShippedModelsTest() { Resources::SetRoot(STYLESPRINT_ASSETS); }
    ~ShippedModelsTest() override { Resources::SetRoot(""); }
};

// A character with every outfit's largest pieces on must stay a few thousand triangles.
constexpr size_t kDressedTriangleBudget = 9000;
// A room stands a dozen pieces of furniture at once, each drawn in both looks in the upgrade offer.
constexpr size_t kFurnitureTriangleBudget = 5000;

TEST_F(ShippedModelsTest, EveryModelLoadsAndSkinsOnlyTheGamesBones) {
    const std::vector<std::string> models = AssetCatalog::ListModels();
    ASSERT_GE(models.size(), 3u + 20u);  // three characters, twenty outfits
    for (const std::string& path : models) {
        SCOPED_TRACE(path);
        std::vector<std::string> errors;
        const GltfModel* model = GltfModel::Load(path, &errors);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(errors, std::vector<std::string>{});
        EXPECT_FALSE(model->meshes.empty() && model->clips.empty());
        // The house's furniture stands still: plain meshes, no skeleton.
        const bool furniture = path.rfind("Models/Home/", 0) == 0;
        for (const auto& [name, mesh] : model->meshes) {
            EXPECT_EQ(mesh->isSkinned(), !furniture) << name;
            for (const std::string& bone : mesh->boneNames)
                EXPECT_TRUE(BoneFromName(bone).has_value()) << name << ": " << bone;
            for (const Vector4& w : mesh->boneWeights) EXPECT_NEAR(w.x + w.y + w.z + w.w, 1.f, 1e-3f) << name;
        }
        // Clips key every bone of the skeleton, from time 0, with unit turns.
        for (const GltfClip& clip : model->clips) {
            EXPECT_GT(clip.duration, 0.f) << clip.name;
            std::set<std::string> keyed;
            for (const GltfTrack& track : clip.tracks) {
                if (!BoneFromName(track.node)) continue;
                keyed.insert(track.node);
                ASSERT_FALSE(track.rotationTimes.empty()) << clip.name << ": " << track.node;
                EXPECT_FLOAT_EQ(track.rotationTimes.front(), 0.f) << clip.name;
                for (const Quaternion& q : track.rotations) EXPECT_NEAR(glm::length(q), 1.f, 1e-4f) << clip.name;
            }
            EXPECT_EQ(keyed.size(), kBoneCount) << clip.name;
        }
    }
}

TEST_F(ShippedModelsTest, CharactersCarryEveryPieceAFaceAndTheWholeSkeleton) {
    const std::vector<std::string> pieces = {"Body", "Legs", "Feet", "Face", "Hair", "Top", "Bottom", "Shoes"};
    for (const char* name : {"Heroine", "Rival", "Ken"}) {
        const std::string path = std::string("Models/Characters/") + name + ".glb";
        SCOPED_TRACE(path);
        const GltfModel* model = GltfModel::Load(path);
        ASSERT_NE(model, nullptr);
        for (const std::string& piece : pieces) EXPECT_NE(model->FindMesh(piece), nullptr) << piece;
        const MeshPtr& body = model->FindMesh("Body");
        ASSERT_NE(body, nullptr);
        const std::set<std::string> bound(body->boneNames.begin(), body->boneNames.end());
        for (size_t b = 0; b < kBoneCount; ++b) EXPECT_EQ(bound.count(BoneName(static_cast<Bone>(b))), 1u) << b;
        const MeshPtr& face = model->FindMesh("Face");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->uvs.size(), face->positions.size());

        std::vector<std::string> errors;
        const auto regions = game::FaceRegions::Read(std::string("Models/Characters/") + name + ".face", errors);
        EXPECT_EQ(errors, std::vector<std::string>{});
        ASSERT_TRUE(regions.has_value());
        EXPECT_EQ(regions->texture, path + "#Face");
        // Every region the makeup game paints lies on the face mesh: its centre is inside one of
        // the mesh's triangles, seen in texture space.
        auto inside = [](Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
            auto side = [](Vector2 o, Vector2 u, Vector2 w) {
                return (u.x - o.x) * (w.y - o.y) - (u.y - o.y) * (w.x - o.x);
            };
            const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
            return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
        };
        for (const auto& [region, rect] : regions->regions) {
            // The regions count v from the texture's top row, the mesh from its bottom.
            const Vector2 centre((rect[0] + rect[2]) / 2, 1.f - (rect[1] + rect[3]) / 2);
            bool covered = false;
            for (size_t t = 0; t + 2 < face->indices.size() && !covered; t += 3) {
                covered = inside(centre, face->uvs[face->indices[t]], face->uvs[face->indices[t + 1]],
                                 face->uvs[face->indices[t + 2]]);
            }
            EXPECT_TRUE(covered) << region;
        }
    }
}

// A renderer of a model's mesh gives one material per part of the mesh: a slot short leaves a
// part in the default white, a slot over paints nothing.
TEST_F(ShippedModelsTest, TemplatesGiveEveryPartOfAModelsMeshItsMaterial) {
    size_t checked = 0;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                              const std::string& file) {
        for (const auto& c : node.value("components", nlohmann::json::array())) {
            const std::string mesh = c.value("mesh", "");
            if (mesh.find(".glb#") == std::string::npos) continue;
            const MeshPtr found = Mesh::Find(mesh);
            ASSERT_NE(found, nullptr) << file << ": " << mesh;
            EXPECT_EQ(c.value("materials", nlohmann::json::array()).size(), found->subMeshCount())
                << file << ": " << mesh;
            ++checked;
        }
        for (const auto& child : node.value("children", nlohmann::json::array())) walk(child, file);
    };
    for (const std::string& path : Resources::List("Templates")) {
        nlohmann::json json;
        std::vector<std::string> errors;
        ASSERT_TRUE(Resources::ReadJson(path, json, errors)) << path;
        walk(json, path);
    }
    EXPECT_GE(checked, 3u * 8u + 20u * 4u);
}

TEST_F(ShippedModelsTest, ADressedHeroineStaysWithinTheTriangleBudget) {
    const GltfModel* heroine = GltfModel::Load("Models/Characters/Heroine.glb");
    ASSERT_NE(heroine, nullptr);
    size_t bare = 0;
    for (const char* piece : {"Body", "Legs", "Feet", "Face"}) bare += heroine->FindMesh(piece)->triangleCount();
    for (const std::string& path : AssetCatalog::ListModels()) {
        if (path.rfind("Models/Clothes/", 0) != 0) continue;
        const GltfModel* outfit = GltfModel::Load(path);
        ASSERT_NE(outfit, nullptr);
        size_t worn = 0;
        for (const auto& [name, mesh] : outfit->meshes) worn += mesh->triangleCount();
        EXPECT_LE(bare + worn, kDressedTriangleBudget) << path << ": " << bare << " + " << worn;
    }
}

// Every piece the house catalogue places is drawn from its modelled file in both looks (a
// template falling back to built-in shapes, or a look missing from the file, fails here), and
// each look stays within the furniture budget.
TEST_F(ShippedModelsTest, EveryPieceOfFurnitureDrawsItsModelInBothLooks) {
    size_t pieces = 0;
    for (const std::string& path : Resources::List("Templates/Home")) {
        nlohmann::json json;
        std::vector<std::string> errors;
        ASSERT_TRUE(Resources::ReadJson(path, json, errors)) << path;
        bool isPiece = false;
        for (const auto& c : json.value("components", nlohmann::json::array()))
            isPiece = isPiece || c.value("type", "") == "ObjectItem";
        if (!isPiece) continue;
        SCOPED_TRACE(path);
        ++pieces;
        const bool deluxe = path.find(" Deluxe") != std::string::npos;
        std::vector<std::string> meshes;
        for (const auto& child : json.value("children", nlohmann::json::array()))
            for (const auto& c : child.value("components", nlohmann::json::array()))
                if (c.contains("mesh")) meshes.push_back(c.value("mesh", ""));
        ASSERT_EQ(meshes.size(), 1u);
        EXPECT_EQ(meshes[0].rfind("Models/Home/", 0), 0u) << meshes[0];
        EXPECT_NE(meshes[0].find(deluxe ? "#Deluxe" : "#Normal"), std::string::npos) << meshes[0];
        const MeshPtr mesh = Mesh::Find(meshes[0]);
        ASSERT_NE(mesh, nullptr);
        EXPECT_LE(mesh->triangleCount(), kFurnitureTriangleBudget);
    }
    EXPECT_EQ(pieces, 2u * 22u);
}

}  // namespace
