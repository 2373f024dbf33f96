// RenderRegistry: the live (active and enabled) renderers, cameras, lights and particle systems,
// in the order they became live. Components add themselves in OnEnable and leave in OnDisable
// (and on destruction), so the render system never walks the scene tree to find them.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class LiveList {
public:
    static void Add(T* item) {
        auto& list = Items();
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    static void Remove(T* item) {
        auto& list = Items();
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
