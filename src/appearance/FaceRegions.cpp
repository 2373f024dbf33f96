/*
 * Loads a JSON description of named rectangles on a model's texture and checks it thoroughly. Read
 * adds a line to the caller's list for each problem and goes on, so one pass can report several,
 * and it returns a value only if it added none. The same function serves the asset catalog, where
 * RegisterFaceRegionsAssetKind wraps it as a checker that keeps just the error lines.
 */
#include "appearance/FaceRegions.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetErrors.h"
#include "platform/assets/Resources.h"
#include "platform/render/GltfModel.h"
#include "platform/render/Texture.h"

namespace game {

const std::vector<std::string>& FaceRegions::RequiredRegions() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> names = {"Eye.L", "Eye.R", "Brow.L", "Brow.R", "Lips", "Cheek.L", "Cheek.R"};
    return names;
}

std::optional<FaceRegions> FaceRegions::Read(const std::string& path, std::vector<std::string>& errors) {
    using engine::ErrorLine;
    nlohmann::json json;
    // A file that cannot be read ends the check at once, as there is nothing further to examine.
    if (!engine::Resources::ReadJson(path, json, errors)) return std::nullopt;
    const std::string file = engine::Resources::FileLabel(path);
    // The caller's list may already hold errors from elsewhere, so success is judged by growth
    // from this count and not by emptiness.
    const size_t before = errors.size();
    FaceRegions out;
    auto text = [&](const char* key, std::string& into) {
        if (!json.is_object() || !json.contains(key) || !json[key].is_string()) {
            errors.push_back(ErrorLine(file, key, "expected a text"));
            return;
        }
        into = json[key].get<std::string>();
    };
    text("model", out.model);
    text("texture", out.texture);
    // A missing size becomes a null value, so the test below handles absent and malformed input
    // alike.
    const auto& size = json.is_object() && json.contains("size") ? json["size"] : nlohmann::json();
    if (size.is_array() && size.size() == 2 && size[0].is_number_integer() && size[1].is_number_integer() &&
        size[0].get<int>() > 0 && size[1].get<int>() > 0) {
        out.width = size[0].get<int>();
        out.height = size[1].get<int>();
    } else {
        errors.push_back(ErrorLine(file, "size", "expected [width, height] in pixels, both above 0"));
    }
    const auto& regions = json.is_object() && json.contains("regions") ? json["regions"] : nlohmann::json();
    if (!regions.is_object()) {
        errors.push_back(ErrorLine(file, "regions", "expected an object of named rectangles"));
    } else {
        for (const auto& [name, rect] : regions.items()) {
            const std::string field = engine::FieldPathJoin("regions", name);
            bool ok = rect.is_array() && rect.size() == 4;
            std::array<float, 4> r{};
            // Stops at the first entry that is not a number, and never indexes an array of the
            // wrong length.
            for (size_t i = 0; ok && i < 4; ++i) {
                ok = rect[i].is_number();
                if (ok) r[i] = rect[i].get<float>();
            }
            // Touching the edges 0 and 1 is allowed, but the area may not be empty: [0, 0.2, 0.5,
            // 0.4] passes, while [0.5, 0.2, 0.5, 0.4] fails because u0 equals u1.
            if (!ok || r[0] < 0.f || r[1] < 0.f || r[2] > 1.f || r[3] > 1.f || r[0] >= r[2] || r[1] >= r[3]) {
                errors.push_back(
                    ErrorLine(file, field, "expected [u0, v0, u1, v1] inside 0..1 with u0 < u1 and v0 < v1"));
                continue;
            }
            out.regions[name] = r;
        }
        for (const std::string& name : RequiredRegions()) {
            // Looks in the JSON and not in out.regions, so a region rejected above is not reported
            // as missing as well.
            if (!regions.contains(name))
                errors.push_back(ErrorLine(file, engine::FieldPathJoin("regions", name), "missing"));
        }
    }
    if (!out.texture.empty()) {
        std::vector<std::string> partErrors;
        std::string model, part;
        // The part before the image name must be the model named in this same file.
        if (!engine::GltfModel::SplitName(out.texture, model, part) || model != out.model) {
            errors.push_back(
                ErrorLine(file, "texture", "expected an image of the model, \"" + out.model + "#<image>\""));
        } else if (!engine::GltfModel::CheckPart(out.texture, "texture", partErrors)) {
            for (const std::string& line : partErrors) errors.push_back(ErrorLine(file, "texture", line));
        } else if (const engine::TextureData* data =
                       engine::Textures::Get(engine::GltfModel::FindTextureByName(out.texture));
                   data && out.width > 0 && (data->width != out.width || data->height != out.height)) {
            // Compared only when the texture's pixels are available and a valid size was read, so
            // a bad size is not reported twice.
            errors.push_back(ErrorLine(file, "size",
                                       "the texture is " + std::to_string(data->width) + "x" +
                                           std::to_string(data->height) + " pixels, not as given"));
        }
    }
    if (errors.size() != before) return std::nullopt;
    return out;
}

void RegisterFaceRegionsAssetKind() {
    engine::AssetCatalog::Register("Models/", FaceRegions::kAssetKind, [](const std::string& path) {
        std::vector<std::string> errors;
        FaceRegions::Read(path, errors);
        return errors;
    });
}

}  // namespace game
