// Fuzzes the reader of the stored progress: any text is read field by field without a crash, and
// the text written for what was read reads back to the same text.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/progress/DataExtensions.h"
#include "core/progress/PlayerProgress.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    auto progress = game::DataExtensions::ToDeserializedFieldByField<game::PlayerProgress>(text, problems);
    if (!progress) return 0;
    const std::string written = game::DataExtensions::ToJson(*progress);
    std::vector<std::string> again;
    auto reread = game::DataExtensions::ToDeserialized<game::PlayerProgress>(written, again);
    if (!reread || game::DataExtensions::ToJson(*reread) != written) __builtin_trap();
    return 0;
}
