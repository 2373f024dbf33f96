// Fuzzes the loaders of eight kinds of content (the first byte picks the kind, the rest is the
// file): a file of any shape gives problems, never a crash.
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "appearance/OutfitsStorage.h"
#include "core/data/GlobalSettings.h"
#include "core/data/LevelsStorage.h"
#include "core/data/ScenesData.h"
#include "meta/RelationshipData.h"
#include "meta/ShopData.h"
#include "platform/assets/Resources.h"

namespace {

template <class T>
void Load(const nlohmann::json& json) {
    std::vector<std::string> errors;
    auto loaded = engine::ResourceLoader<T>::Load(json, "fuzz", errors);
    (void)loaded;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const nlohmann::json json = nlohmann::json::parse(data + 1, data + size, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return 0;
    switch (data[0] % 8) {
        case 0: Load<game::ScenesData>(json); break;
        case 1: Load<game::LevelsStorage>(json); break;
        case 2: Load<game::LevelBuilder>(json); break;
        case 3: Load<game::MetaSettings>(json); break;
        case 4: Load<game::ShopData>(json); break;
        case 5: Load<game::RelationshipData>(json); break;
        case 6: Load<game::OutfitsStorage>(json); break;
        case 7: Load<game::EntitiesData>(json); break;
    }
    return 0;
}
