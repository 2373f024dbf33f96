#include "core/progress/SaveLoadService.h"

#include <spdlog/spdlog.h>

#include "core/progress/DataExtensions.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {

using engine::PreferenceStore;

SaveLoadService::SaveLoadService(IPersistentProgressService* progress, IGameFactory* factory)
    : _progressService(progress), _gameFactory(factory) {}

void SaveLoadService::SaveProgress() {
    PlayerProgress* progress = _progressService->Progress();
    if (!progress) {
        spdlog::warn("SaveProgress: no progress loaded yet; nothing saved");
        return;
    }
    for (ISavedProgress* writer : _gameFactory->ProgressWriters()) writer->UpdateProgress(*progress);
    for (ISavedProgress* writer : _gameFactory->ProgressPersistentWriters()) writer->UpdateProgress(*progress);
    PreferenceStore& store = PreferenceStore::Main();
    store.SetString(ProgressKey, DataExtensions::ToJson(*progress));
    // Straight to disk: a kill after this loses nothing that was played. A failure is logged by
    // the store, which stays dirty and tries again at the next save.
    store.Save();
}

std::unique_ptr<PlayerProgress> SaveLoadService::LoadProgress() {
    PreferenceStore& store = PreferenceStore::Main();
    const std::string text = store.GetString(ProgressKey);
    if (text.empty()) return nullptr;

    std::vector<std::string> problems;
    std::optional<PlayerProgress> progress = DataExtensions::ToDeserializedFieldByField<PlayerProgress>(text, problems);
    if (!progress) {
        KeepUnreadable(store, text);
        for (const std::string& p : problems) spdlog::error("LoadProgress: {}", p);
        spdlog::error("LoadProgress: the game starts on new progress");
        return nullptr;
    }
    if (!problems.empty()) {
        // One bad field must not cost the player the rest: it takes its default, the others
        // keep what was stored, and the text as it was is kept for whoever looks into it.
        KeepUnreadable(store, text);
        for (const std::string& p : problems) spdlog::warn("LoadProgress: {}; that field takes its default", p);
    }
    return std::make_unique<PlayerProgress>(std::move(*progress));
}

void SaveLoadService::KeepUnreadable(PreferenceStore& store, const std::string& text) {
    std::string key = UnreadableKeyPrefix;
    for (int n = 2; store.HasKey(key); ++n) key = std::string(UnreadableKeyPrefix) + "." + std::to_string(n);
    store.SetString(key, text);
    // Written now, so the kept text is on disk before any later save replaces "Progress".
    const bool saved = store.Save();
    spdlog::error("LoadProgress: the stored progress cannot be read whole; its text is kept under \"{}\"{}", key,
                  saved ? "" : " (in memory only: the preference file could not be written)");
}

}  // namespace game
