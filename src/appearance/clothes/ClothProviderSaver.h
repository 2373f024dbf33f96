// ClothProviderSaver: a cloth provider that reads the worn outfit from the saved progress (a
// reader) or writes it there (a writer); which one an entity carries is set in its template.
// A saved cloth the storage no longer has is skipped with a warning; the rest is put on.
#pragma once

#include "appearance/clothes/ClothProvider.h"
#include "core/data/EnumNames.h"
#include "core/progress/PlayerProgress.h"

namespace game {

enum class SaverType { Reader = 0, Writer = 1 };

class ClothProviderSaver : public ClothProvider, public ISavedProgress {
public:
    SaverType type = SaverType::Reader;

    // Reader only: puts on every saved cloth in list order (a later one of a category wins).
    void LoadProgress(PlayerProgress& progress) override;
    // Writer only: replaces the saved list by the clothes worn now.
    void UpdateProgress(PlayerProgress& progress) override;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game

GAME_ENUM_NAMES(game::SaverType, GAME_ENUM_VALUE(Reader), GAME_ENUM_VALUE(Writer));
