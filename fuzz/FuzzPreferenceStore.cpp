// Fuzzes loading the preference store from disk: the input becomes prefs.json, its backup or
// both (chosen by the first byte), the store opens them as the game does at start-up, and saves.
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {

// In memory where the machine has it: a flush per input would make the fuzzer crawl.
const fs::path& Dir() {
    static const fs::path dir = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                                ("stylesprint-fuzz-prefs-" + std::to_string(::getpid()));
    return dir;
}

void Write(const fs::path& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::error_code ec;
    fs::remove_all(Dir(), ec);
    fs::create_directories(Dir());
    const uint8_t where = data[0] % 3;  // 0: prefs.json, 1: the backup, 2: both
    if (where != 1) Write(Dir() / "prefs.json", data + 1, size - 1);
    if (where != 0) Write(Dir() / "prefs.json.bak", data + 1, size - 1);

    engine::PreferenceStore store(Dir());
    store.SetInt("FuzzRuns", store.GetInt64("FuzzRuns") == 1 ? 2 : 1);
    (void)store.GetString("Progress");
    store.Save();
    // What was saved must open again as a whole.
    engine::PreferenceStore reopened(Dir());
    if (!store.LastSaveFailed() && reopened.LastLoadOutcome() != engine::PreferenceStore::LoadOutcome::Loaded) {
        __builtin_trap();
    }
    return 0;
}
