// SwapRegistry<T>: the live instances of one physics type, with O(1) joining and leaving.
// Each instance keeps its slot index; leaving moves the last instance into the freed slot, so
// the order is not kept (the physics sorts what it needs itself).
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class SwapRegistry {
public:
    static const std::vector<T*>& All() { return Items(); }

    // False when the instance (its `index` is its slot, -1 when out) was already in.
    static bool Add(T* item, int32_t& index) {
        if (index >= 0) return false;
        index = static_cast<int32_t>(Items().size());
        Items().push_back(item);
        Indices().push_back(&index);
        return true;
    }

    // False when the instance was not in.
    static bool Remove(int32_t& index) {
        if (index < 0) return false;
        auto& items = Items();
        auto& indices = Indices();
        const auto i = static_cast<size_t>(index);
        items[i] = items.back();
        indices[i] = indices.back();
        *indices[i] = index;
        items.pop_back();
        indices.pop_back();
        index = -1;
        return true;
    }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
    static std::vector<int32_t*>& Indices() {
        static std::vector<int32_t*> indices;
        return indices;
    }
};

}  // namespace engine
