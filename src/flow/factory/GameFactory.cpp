/*
 * Creates level pieces through IAssets and collects the components that take part in saved
 * progress. Only the player and the opponent are scanned on creation; other objects must be
 * registered by their owner.
 */
#include "flow/factory/GameFactory.h"

#include "platform/object/GameObject.h"

namespace game {

using namespace engine;

GameObject* GameFactory::CreateLevel(const ObjectTemplate& tmpl) { return _assets->Instantiate(tmpl); }

GameObject* GameFactory::CreatePlayer(const ObjectTemplate& tmpl, const Vector3& at) {
    GameObject* player = _assets->Instantiate(tmpl, at);
    RegisterProgressWatchers(player);
    return player;
}

GameObject* GameFactory::CreateOpponent(const ObjectTemplate& tmpl, const Vector3& at) {
    GameObject* opponent = _assets->Instantiate(tmpl, at);
    RegisterProgressWatchers(opponent);
    return opponent;
}

GameObject* GameFactory::CreateLocation(const ObjectTemplate& tmpl) { return _assets->Instantiate(tmpl); }

void GameFactory::Cleanup() {
    // These are raw pointers to components, so they are dropped before the assets are cleaned up.
    _readers.clear();
    _writers.clear();
    // The pooled effects belonged to the scene being unloaded.
    if (_fx) _fx->CleanUp();
    _assets->CleanUp();
}

void GameFactory::Register(ISavedProgressReader* reader) {
    _readers.push_back(reader);
    // A writer goes into both lists.
    if (auto* writer = dynamic_cast<ISavedProgress*>(reader)) _writers.push_back(writer);
}

void GameFactory::RegisterProgressWatchers(GameObject* root) {
    if (!root) return;
    // Inactive children count too. Nothing filters duplicates, so scan an object once.
    for (Component* c : root->GetComponentsInChildren<Component>(/*includeInactive=*/true)) {
        if (auto* reader = dynamic_cast<ISavedProgressReader*>(c)) Register(reader);
    }
}

}  // namespace game
