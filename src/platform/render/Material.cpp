/*
 * Turns material records into shared objects and resolves their texture names to ids. Each asset
 * is copied once per path into a store that lasts for one resource generation. The main texture is
 * an id set by code, a model's image or a built-in texture, and built-in ones are made on first
 * request and cached by name. The loader checks texture names up front, so a misspelt one is
 * reported at load time.
 */
#include "platform/render/Material.h"

#include <cmath>
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "platform/assets/AssetErrors.h"
#include "platform/assets/Resources.h"
#include "platform/render/GltfModel.h"
#include "platform/render/ProceduralTextures.h"

namespace engine {

void Material::Fields(FieldVisitor& v) {
    v.Field("shader", shader);
    v.Field("color", color);
    v.Field("texture", texture);
    v.Field("textureScale", textureScale);
    v.Field("textureOffset", textureOffset);
    v.Field("transparent", transparent);
    v.Field("twoSided", twoSided);
    v.Field("floats", floats);
    v.Field("colors", colors);
}

TextureId Material::mainTexture() const {
    // An id set by code wins over the name; setting it back to 0 lets `texture` count again.
    if (_mainTexture != 0) return _mainTexture;
    if (texture.empty()) return 0;
    if (texture.find(".glb#") != std::string::npos) {
        // Looked up once per name: a model's image is drawn every frame.
        if (_modelTextureName != texture) {
            // Stored before the lookup, so a search that finds nothing is remembered too and not
            // repeated every frame.
            _modelTextureName = texture;
            _modelTexture = GltfModel::FindTextureByName(texture);
        }
        return _modelTexture;
    }
    return BuiltinTextures::Get(texture);
}

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = floats.find(property);
    return it == floats.end() ? fallback : it->second;
}

void Material::SetFloat(const std::string& property, float value) { floats[property] = value; }

Color Material::GetColor(const std::string& property) const {
    // The colour lives in its own member, so a "_Color" entry in `colors` is not consulted.
    if (property == "_Color") return color;
    auto it = colors.find(property);
    return it == colors.end() ? Color{} : it->second;
}

void Material::SetColor(const std::string& property, const Color& value) {
    if (property == "_Color") {
        color = value;
    } else {
        colors[property] = value;
    }
}

TextureId Material::GetTexture(const std::string& property) const {
    if (property == "_MainTex") return mainTexture();
    auto it = _textures.find(property);
    return it == _textures.end() ? 0 : it->second;
}

void Material::SetTexture(const std::string& property, TextureId id) {
    if (property == "_MainTex") {
        _mainTexture = id;
    } else {
        _textures[property] = id;
    }
}

namespace {
struct SharedStore {
    uint64_t generation = 0;
    std::unordered_map<std::string, MaterialPtr> byPath;
};
SharedStore& TheShared() {
    static SharedStore store;
    return store;
}
}  // namespace

MaterialPtr Material::Shared(const std::string& path) {
    SharedStore& store = TheShared();
    // A new content root (or a cleared cache) means new assets; renderers keep their old copies.
    if (store.generation != Resources::Generation()) {
        store.byPath.clear();
        store.generation = Resources::Generation();
    }
    if (auto it = store.byPath.find(path); it != store.byPath.end()) return it->second;
    const Material* asset = Resources::Load<Material>(path);
    // A failed load is not stored, so the next call for this path asks Resources again.
    if (!asset) return nullptr;
    // Renderers share this copy, so changes made through it do not alter the loaded asset.
    auto shared = std::make_shared<Material>(*asset);
    if (shared->name.empty()) {
        // The fallback name is the last part of the path: "Materials/Skin" gives "Skin".
        const size_t slash = path.find_last_of('/');
        shared->name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    // A built-in texture is drawn when first asked for: ask now, as the level loads, rather than
    // in the frame the material first comes into view.
    shared->mainTexture();
    store.byPath.emplace(path, shared);
    return shared;
}

MaterialPtr Material::Instantiate(const Material& source) {
    auto copy = std::make_shared<Material>(source);
    copy->name = source.name + " (Instance)";
    return copy;
}

const MaterialPtr& Material::Default() {
    static const MaterialPtr material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Default";
        return m;
    }();
    return material;
}

// ---- built-in textures ------------------------------------------------------------------

namespace {

TextureId MakeTexture(const std::string& name, int size, bool repeat, auto&& pixel) {
    TextureData data;
    data.name = name;
    data.width = data.height = size;
    data.repeat = repeat;
    data.rgba.resize(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
            const Color c = pixel(u, v);
            uint8_t* p = &data.rgba[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = static_cast<uint8_t>(std::lround(glm::clamp(c.r, 0.f, 1.f) * 255.f));
            p[1] = static_cast<uint8_t>(std::lround(glm::clamp(c.g, 0.f, 1.f) * 255.f));
            p[2] = static_cast<uint8_t>(std::lround(glm::clamp(c.b, 0.f, 1.f) * 255.f));
            p[3] = static_cast<uint8_t>(std::lround(glm::clamp(c.a, 0.f, 1.f) * 255.f));
        }
    }
    return Textures::Create(std::move(data));
}

TextureId MakeBuiltinTexture(const std::string& name) {
    // Distance from the middle, scaled to reach 1 at the midpoints of the edges and about 1.41 in
    // the corners.
    auto radius = [](float u, float v) { return std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.f; };
    if (name == "White") return MakeTexture(name, 2, false, [](float, float) { return Color{}; });
    if (name == "SoftDisc") {
        return MakeTexture(name, 64, false, [&](float u, float v) {
            const float r = glm::clamp(1.f - radius(u, v), 0.f, 1.f);
            // A smoothstep: alpha is 1 in the middle, 0.5 at half the radius and 0 at the rim, and
            // it levels off at both ends so that no edge shows.
            return Color(1.f, 1.f, 1.f, r * r * (3.f - 2.f * r));
        });
    }
    if (name == "Circle") {
        return MakeTexture(name, 64, false, [&](float u, float v) {
            // One texel is 2 / 64 = 1 / 32 wide in radius units, so the factor 32 makes the edge
            // fade over about one texel. It depends on the size 64 above.
            return Color(1.f, 1.f, 1.f, glm::clamp((1.f - radius(u, v)) * 32.f, 0.f, 1.f));
        });
    }
    if (name == "Ring") {
        return MakeTexture(name, 64, false, [&](float u, float v) {
            const float r = radius(u, v);
            // The nearer of the outer edge (1) and the inner edge (0.7) decides, so both fade
            // alike: at 0.85 the distance is 0.15, times 32 is 4.8, clamped to 1.
            return Color(1.f, 1.f, 1.f, glm::clamp(std::min(1.f - r, r - 0.7f) * 32.f, 0.f, 1.f));
        });
    }
    if (name == "Checker") {
        return MakeTexture(name, 64, true, [](float u, float v) {
            // Eight cells of 8 texels each way; the even count makes the first and last cells
            // differ, so the pattern repeats without a seam.
            const bool odd = (static_cast<int>(u * 8.f) + static_cast<int>(v * 8.f)) % 2 != 0;
            return odd ? Color(0.8f, 0.8f, 0.8f) : Color(1.f, 1.f, 1.f);
        });
    }
    if (ProceduralTextures::Knows(name)) {
        // The water's pattern is soft and seen small; the ground's is seen large and near.
        return Textures::Create(ProceduralTextures::Make(name, name == "Ripples" ? 128 : 256));
    }
    return 0;
}

}  // namespace

TextureId BuiltinTextures::Get(const std::string& name) {
    static std::unordered_map<std::string, TextureId> made;
    // A cached id counts only while Textures still has it; otherwise the texture is made again
    // under the same name.
    if (auto it = made.find(name); it != made.end() && (it->second == 0 || Textures::Get(it->second))) {
        return it->second;
    }
    const TextureId id = MakeBuiltinTexture(name);
    if (id == 0) {
        spdlog::error("material: no built-in texture named '{}' ({})", name, BuiltinTextures::NameList());
    }
    made[name] = id;  // unknown names are remembered as 0, so they are reported once
    return id;
}

}  // namespace engine

namespace engine {

namespace {
// Keep in step with the names tested in MakeBuiltinTexture: one listed only here would pass the
// loader's check and then resolve to 0 when drawn.
constexpr const char* kDrawnTextureNames[] = {"White", "SoftDisc", "Circle", "Ring", "Checker"};
}  // namespace

bool BuiltinTextures::Knows(const std::string& name) {
    for (const char* known : kDrawnTextureNames) {
        if (name == known) return true;
    }
    return ProceduralTextures::Knows(name);
}

std::string BuiltinTextures::NameList() {
    std::string list;
    auto add = [&](const char* name) { list += (list.empty() ? "" : ", ") + std::string(name); };
    for (const char* known : kDrawnTextureNames) add(known);
    for (const char* known : ProceduralTextures::Names()) add(known);
    return list;
}

// A wrong field or texture name adds to `errors`, but the material is returned all the same. An
// empty texture name is valid and is not checked.
std::unique_ptr<Material> ResourceLoader<Material>::Load(const nlohmann::json& json, const std::string& file,
                                                         std::vector<std::string>& errors) {
    auto material = std::make_unique<Material>();
    std::vector<std::string> problems = ReadRecord(json, *material, file);
    errors.insert(errors.end(), problems.begin(), problems.end());
    if (material->texture.find(".glb#") != std::string::npos) {
        // A model's own image ("Models/Heroine.glb#Face"): the model must hold it.
        std::vector<std::string> missing;
        // Collected in a list of its own, so that each message can be tied to this file and its
        // "texture" field.
        GltfModel::CheckPart(material->texture, "texture", missing);
        for (const std::string& line : missing) errors.push_back(ErrorLine(file, "texture", line));
    } else if (!material->texture.empty() && !BuiltinTextures::Knows(material->texture)) {
        errors.push_back(ErrorLine(
            file, "texture",
            "no built-in texture named \"" + material->texture + "\"; expected one of " + BuiltinTextures::NameList()));
    }
    return material;
}

}  // namespace engine
