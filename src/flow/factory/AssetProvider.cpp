/*
 * Forwards the overloads to the engine's Instantiate, putting a given position into the options.
 */
#include "core/assets/IAssets.h"

namespace game {

using namespace engine;

// The engine:: prefix is needed: unqualified, the name would find this member and recurse.
GameObject* AssetProvider::Instantiate(const std::string& path) { return engine::Instantiate(path); }

GameObject* AssetProvider::Instantiate(const std::string& path, const Vector3& at) {
    InstantiateOptions options;
    options.position = at;
    return engine::Instantiate(path, options);
}

GameObject* AssetProvider::Instantiate(const ObjectTemplate& tmpl, const Vector3& at) {
    InstantiateOptions options;
    options.position = at;
    return engine::Instantiate(tmpl, options);
}

GameObject* AssetProvider::Instantiate(const ObjectTemplate& tmpl) { return engine::Instantiate(tmpl); }

}  // namespace game
