// Keyed data: KeyedData<TKey> is a record with a key, KeyedDataAsset<TData, TKey> a content
// asset holding a list of them; FindData looks one up by key and warns when there is none.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <spdlog/spdlog.h>

#include "platform/assets/Reflection.h"

namespace game {

template <class TKey>
struct KeyedData {
    TKey key{};
    void Fields(engine::FieldVisitor& v) { v.Field("key", key); }
};

template <class TData, class TKey>
struct KeyedDataAsset {
    std::string name;  // how warnings name the asset
    std::vector<TData> data;

    void Fields(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("data", data);
    }

    // The first record whose key equals `key`; null (with a warning) when none does.
    const TData* FindData(const TKey& key) const {
        for (const TData& record : data) {
            if (record.key == key) return &record;
        }
        if constexpr (std::is_enum_v<TKey>) {
            spdlog::warn("No data found for {} in {}", static_cast<long long>(key), name);
        } else {
            spdlog::warn("No data found for {} in {}", key, name);
        }
        return nullptr;
    }
};

}  // namespace game
