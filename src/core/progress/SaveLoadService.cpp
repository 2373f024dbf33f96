/*
 * Turns the live progress tree into JSON text in the main preference store and back. Saving is
 * driven by the factory's two writer lists, which fill the tree owned by the progress service
 * before it is turned into text. Loading only returns a new tree; it does not hand it to the
 * progress service, so the caller must do that. A null result covers both an empty stored text and
 * one that fails to parse.
 */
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
    // The persistent writers run second, so where both lists set the same field their value is the
    // one saved.
    for (ISavedProgress* writer : _gameFactory->ProgressWriters()) writer->UpdateProgress(*progress);
    for (ISavedProgress* writer : _gameFactory->ProgressPersistentWriters()) writer->UpdateProgress(*progress);
    PreferenceStore::Main().SetString(ProgressKey, DataExtensions::ToJson(*progress));
}

std::unique_ptr<PlayerProgress> SaveLoadService::LoadProgress() {
    PreferenceStore& store = PreferenceStore::Main();
    const std::string text = store.GetString(ProgressKey);
    if (text.empty()) return nullptr;

    std::vector<std::string> problems;
    std::optional<PlayerProgress> progress = DataExtensions::ToDeserialized<PlayerProgress>(text, problems);
    if (!progress) {
        KeepUnreadable(store, text);
        for (const std::string& p : problems) spdlog::error("LoadProgress: {}", p);
        return nullptr;
    }
    return std::make_unique<PlayerProgress>(std::move(*progress));
}

void SaveLoadService::KeepUnreadable(PreferenceStore& store, const std::string& text) {
    std::string key = UnreadableKeyPrefix;
    // The first free key wins, so earlier kept texts are not overwritten. With
    // "Progress.unreadable" and "Progress.unreadable.2" both taken, n goes 2, 3 and the text lands
    // under "Progress.unreadable.3".
    for (int n = 2; store.HasKey(key); ++n) key = std::string(UnreadableKeyPrefix) + "." + std::to_string(n);
    store.SetString(key, text);
    // Written now, so the kept text is on disk before any later save replaces "Progress".
    const bool saved = store.Save();
    spdlog::error("LoadProgress: the stored progress cannot be read; it is kept under \"{}\"{} and the game starts "
                  "on new progress",
                  key, saved ? "" : " (in memory only: the preference file could not be written)");
}

}  // namespace game
