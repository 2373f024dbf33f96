/*
 * Keeps texture pixels in one process-wide map keyed by id, and does the rectangle arithmetic
 * behind partial updates. Create takes the pixels over and hands out the next id; the getters look
 * an id up, and Release frees its entry, after which pointers from the getters dangle.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {
struct Store {
    std::unordered_map<TextureId, std::unique_ptr<TextureData>> textures;
    TextureId next = 1;
};
Store& TheStore() {
    static Store store;
    return store;
}
}  // namespace

void TexelRect::Include(const TexelRect& other) {
    if (other.empty()) return;
    // The zeros of an empty rectangle must not count as a corner: {0,0,0,0} including {5,5,8,8}
    // gives {5,5,8,8}, not {0,0,8,8}.
    if (empty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

TexelRect TexelRect::Intersect(const TexelRect& other) const {
    TexelRect r{std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    if (r.empty()) return {};
    return r;
}

TextureId Textures::Create(TextureData data) {
    Store& s = TheStore();
    const TextureId id = s.next++;
    s.textures[id] = std::make_unique<TextureData>(std::move(data));
    return id;
}

const TextureData* Textures::Get(TextureId id) { return GetMutable(id); }

TextureData* Textures::GetMutable(TextureId id) {
    auto& t = TheStore().textures;
    auto it = t.find(id);
    return it == t.end() ? nullptr : it->second.get();
}

void Textures::Release(TextureId id) { TheStore().textures.erase(id); }

// The id counter is left running, so ids handed out before the clear do not come to mean new
// textures.
void Textures::ClearForTests() { TheStore().textures.clear(); }

}  // namespace engine
