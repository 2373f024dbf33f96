// Face region files: a faulty one is refused with the file, the field and what was expected.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "appearance/FaceRegions.h"
#include "platform/assets/Resources.h"

using namespace game;

namespace {

// One fault per case: edit spoils a new copy of the shipped JSON, and expected need only occur
// somewhere in the joined errors, which is why the last case can leave out the leading file name.
struct FaceCase {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* expected;
};

// Parses the file anew on each call, so an edit made for one case can't carry over into the next.
nlohmann::json ShippedHeroineFace() {
    std::ifstream in(std::filesystem::path(STYLESPRINT_ASSETS) / "Models/Characters/Heroine.face.json");
    return nlohmann::json::parse(in);
}

TEST(FaceRegions, AFaultyFileNamesTheFieldAndWhatWasExpected) {
    const std::vector<FaceCase> cases = {
        {"a rectangle turned over",
         [](nlohmann::json& j) {
             // All four numbers lie inside 0..1, but u0 = 0.6 is greater than u1 = 0.4, so it is
             // the order that gets refused, not the range.
             j["regions"]["Lips"] = {0.6, 0.8, 0.4, 0.9};
         },
         "Models/Characters/Test.face.json: regions.Lips: expected [u0, v0, u1, v1] inside 0..1"},
        {"a region missing", [](nlohmann::json& j) { j["regions"].erase("Cheek.R"); },
         "Models/Characters/Test.face.json: regions.Cheek.R: missing"},
        {"a size of another texture",
         [](nlohmann::json& j) {
             j["size"] = {512, 512};
         },
         "Models/Characters/Test.face.json: size: the texture is 256x256 pixels, not as given"},
        {"a texture of another model", [](nlohmann::json& j) { j["texture"] = "Models/Characters/Ken.glb#Face"; },
         "Models/Characters/Test.face.json: texture: expected an image of the model"},
        {"an image the model lacks", [](nlohmann::json& j) { j["texture"] = "Models/Characters/Heroine.glb#Smile"; },
         "texture: Models/Characters/Heroine.glb: no texture named \"Smile\" (it has: Face)"},
    };
    // The process id in the folder name keeps test processes running side by side out of each
    // other's files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("stylesprint-face-regions-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Models/Characters");
    // With the root moved to the scratch folder, the model must be there too: the size and texture
    // checks are made against its real image.
    std::filesystem::copy_file(std::filesystem::path(STYLESPRINT_ASSETS) / "Models/Characters/Heroine.glb",
                               root / "Models/Characters/Heroine.glb",
                               std::filesystem::copy_options::overwrite_existing);
    engine::Resources::SetRoot(root);
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json json = ShippedHeroineFace();
        c.edit(json);
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before Read opens it.
        std::ofstream(root / "Models/Characters/Test.face.json") << json.dump();
        std::vector<std::string> errors;
        // The path is given without ".json", while the messages name the file with it.
        EXPECT_FALSE(FaceRegions::Read("Models/Characters/Test.face", errors).has_value());
        std::string all;
        for (const std::string& line : errors) all += line + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
    // The shipped file as it is reads clean.
    std::ofstream(root / "Models/Characters/Test.face.json") << ShippedHeroineFace().dump();
    std::vector<std::string> errors;
    const auto clean = FaceRegions::Read("Models/Characters/Test.face", errors);
    EXPECT_EQ(errors, std::vector<std::string>{});
    ASSERT_TRUE(clean.has_value());
    // Equal counts mean the shipped file holds no regions beyond the required ones.
    EXPECT_EQ(clean->regions.size(), FaceRegions::RequiredRegions().size());
    engine::Resources::SetRoot("");
    std::filesystem::remove_all(root);
}

}  // namespace
