// KeyedPool<T>: instances of a component kind kept for reuse under text keys, one first-in
// first-out queue per key. It holds weak handles, so an instance destroyed with its scene simply
// drops out. The pool neither activates nor deactivates instances; callers do.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"

namespace game {

template <class T>
class KeyedPool {
public:
    // The oldest live instance queued under `key`, removed from the queue; null when the key is
    // unknown or only destroyed instances were left under it.
    T* Take(const std::string& key) {
        auto it = _pool.find(key);
        if (it == _pool.end()) return nullptr;
        std::deque<engine::Ref<T>>& queue = it->second;
        while (!queue.empty()) {
            T* instance = queue.front().Get();
            queue.pop_front();
            if (instance) return instance;
        }
        return nullptr;
    }

    // A new instance of `tmpl`: the T on the root of the built copy. Null (the copy is destroyed
    // again) when the root has no T.
    static T* Create(const engine::ObjectTemplate& tmpl, const engine::InstantiateOptions& options = {}) {
        engine::GameObject* go = engine::Instantiate(tmpl, options);
        if (!go) return nullptr;
        T* instance = go->GetComponent<T>();
        if (!instance) engine::Destroy(go);
        return instance;
    }

    // Queues `instance` under `key`, creating the queue on first use. Null is ignored.
    void Return(const std::string& key, T* instance) {
        if (instance) _pool[key].emplace_back(instance);
    }

    // Forgets every queue (the instances themselves are left alone).
    void Clear() { _pool.clear(); }

    // Live instances queued under `key`.
    size_t Count(const std::string& key) const {
        auto it = _pool.find(key);
        if (it == _pool.end()) return 0;
        size_t live = 0;
        for (const engine::Ref<T>& ref : it->second) live += ref ? 1 : 0;
        return live;
    }

private:
    std::unordered_map<std::string, std::deque<engine::Ref<T>>> _pool;
};

}  // namespace game
