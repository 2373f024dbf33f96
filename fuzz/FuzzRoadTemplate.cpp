// Fuzzes the road templates (the object templates a level is built from): any file is read and
// checked with every component kind of the game known, and never crashes.
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "flow/GameModule.h"
#include "platform/EngineModule.h"
#include "platform/object/ObjectTemplate.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    engine::RegisterEngineModule();
    game::RegisterGameModule();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return 0;
    std::vector<std::string> errors;
    auto road = engine::ResourceLoader<engine::ObjectTemplate>::Load(json, "fuzz", errors);
    (void)road;
    return 0;
}
