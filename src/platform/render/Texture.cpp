/*
 * Keeps textures in one process-wide table, keyed by ids from a rising counter that starts at 1,
 * because 0 means no texture. Pointers handed out last until Release or ClearForTests.
 */
#include "platform/render/Texture.h"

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

// The counter runs on, so an old id does not name a new texture.
void Textures::ClearForTests() { TheStore().textures.clear(); }

}  // namespace engine
