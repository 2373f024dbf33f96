// FaceRegions: where the features of a character's face lie on its face texture, written by the
// content pipeline beside each character model ("Models/Characters/Heroine.face.json"), so the
// makeup game can paint lips, cheeks, brows and eyes on their own rectangles.
//
//     { "model": "Models/Characters/Heroine.glb", "texture": "Models/Characters/Heroine.glb#Face",
//       "size": [256, 256], "regions": { "Lips": [u0, v0, u1, v1], ... } }
//
// Rectangles are in the texture's own space: u from its left edge, v from its top row, 0..1.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct FaceRegions {
    static constexpr const char* kAssetKind = "face regions";

    std::string model;
    std::string texture;
    int width = 0;
    int height = 0;
    std::map<std::string, std::array<float, 4>> regions;

    // Every face names these regions.
    static const std::vector<std::string>& RequiredRegions();

    // Reads the file at resource path `path`; every problem is one `file: field: problem` line in
    // `errors`. Empty when the file cannot be read or a field is unusable. The texture named must
    // be an image of the model, of the size given.
    static std::optional<FaceRegions> Read(const std::string& path, std::vector<std::string>& errors);
};

// Claims the face region files under Models/ for the asset checker.
void RegisterFaceRegionsAssetKind();

}  // namespace game
