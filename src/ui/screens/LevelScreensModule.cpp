// Registration of the level screens and their shared helpers (see LevelScreensModule.h).
#include "ui/screens/LevelScreensModule.h"

#include <spdlog/spdlog.h>

#include "core/levels/ILevelLoadService.h"
#include "core/sound/SoundsService.h"
#include "meta/roulette/BaseRoulette.h"
#include "meta/roulette/RouletteManager.h"
#include "platform/haptics/Haptics.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/text/StringTable.h"
#include "runner/level/GameSceneControl.h"
#include "ui/screens/InGameScreen.h"
#include "ui/screens/LoseScreen.h"
#include "ui/screens/MakeupOptionBtn.h"
#include "ui/screens/MakeupUI.h"
#include "ui/screens/PauseScreen.h"
#include "ui/screens/PetInGameUI.h"
#include "ui/screens/RatingView.h"
#include "ui/screens/RewardScreen.h"
#include "ui/screens/WinScreen.h"
#include "ui/screens/home/HomeBuildScreen.h"
#include "ui/screens/home/HomeItemUpgradeScreen.h"

namespace game {

// Binds string names to component classes for the level, reward, home, makeup and roulette
// objects, and gives the screens shared helpers. Templates find a class by its string, so renaming
// one here means changing the templates that use it. The helpers keep no state: each call asks the
// current scene or the service container again, and a missing scene, storage or service leads to a
// default or a skipped step. A typical path is CurrentLevelMeta feeding LevelHintFor, whose texts
// then fill a screen's labels.
void RegisterLevelScreens() {
    engine::ComponentRegistry::Register<ui::InGameScreen>("InGameScreen");
    engine::ComponentRegistry::Register<ui::PetInGameUI>("PetInGameUI");
    engine::ComponentRegistry::Register<ui::WinScreen>("WinScreen");
    engine::ComponentRegistry::Register<ui::LoseScreen>("LoseScreen");
    engine::ComponentRegistry::Register<ui::PauseScreen>("PauseScreen");
    engine::ComponentRegistry::Register<ui::RatingView>("RatingView");
    engine::ComponentRegistry::Register<ui::RewardScreen>("RewardScreen");
    engine::ComponentRegistry::Register<ui::HomeBuildScreen>("HomeBuildScreen");
    engine::ComponentRegistry::Register<ui::HomeItemUpgradeScreen>("HomeItemUpgradeScreen");
    engine::ComponentRegistry::Register<ui::MakeupUI>("MakeupUI");
    engine::ComponentRegistry::Register<ui::MakeupOptionBtn>("MakeupOptionBtn");
    engine::ComponentRegistry::Register<ui::WinMoneyPanel>("WinMoneyPanel");
    engine::ComponentRegistry::Register<ui::RelationshipDisplay>("RelationshipDisplay");
    engine::ComponentRegistry::Register<roulette::Arrow>("Arrow");
    engine::ComponentRegistry::Register<roulette::CurvedRoulette>("CurvedRoulette");
    engine::ComponentRegistry::Register<roulette::SimpleRoulette>("SimpleRoulette");
    engine::ComponentRegistry::Register<roulette::RouletteManager>("RouletteManager");
}

namespace ui {

// The result is a value, so a caller that keeps it doesn't follow later scene changes.
LevelMetaData CurrentLevelMeta() {
    if (GameSceneControl* scene = GameSceneControl::Instance()) return scene->LevelMeta();
    return LevelMetaData{};
}

LevelHint LevelHintFor(const LevelMetaData& levelMeta) {
    auto* staticData = AllServices::Container().Single<IStaticDataService>();
    const LevelsStorage* storage = staticData ? staticData->ForLevelsStorage() : nullptr;
    if (!storage) {
        spdlog::warn("Level screens: no levels storage; the level hint texts stay empty");
        // Type and track are still filled in, so a caller can tell which level the hint belongs to
        // even though its texts are empty.
        LevelHint empty;
        empty.levelType = levelMeta.levelType;
        empty.levelTrackType = levelMeta.levelTrackType;
        return empty;
    }
    // The storage names the texts by key; the screens get them in the player's language.
    LevelHint hint = storage->GetLevelHint(levelMeta.levelType, levelMeta.levelTrackType);
    // Keys are replaced in this local hint, so the storage keeps its keys and a later call can
    // localize them again.
    hint.description = engine::Localize(hint.description);
    // The loop variable must be a reference; a copy would leave the keys in the returned hint.
    for (std::string& line : hint.loseDescription) line = engine::Localize(line);
    hint.loseOption = engine::Localize(hint.loseOption);
    hint.winDescription = engine::Localize(hint.winDescription);
    return hint;
}

std::string LevelLabelText() {
    auto* levelLoad = AllServices::Container().Single<ILevelLoadService>();
    // The index goes in as the text's single argument: index 7 passes "7", and a missing service
    // passes "1".
    return engine::LocalizeFormat("Level.Label", {std::to_string(levelLoad ? levelLoad->LevelLoopIndex() : 1)});
}

void PlayClickEffect() {
    // The haptic comes first and doesn't depend on the sound service, so a press is still felt
    // without one.
    engine::Haptics::Selection();
    if (auto* sounds = AllServices::Container().Single<ISoundsService>())
        sounds->PlaySound(SoundID::Click, SoundsService::DefaultVolume);
}

}  // namespace ui
}  // namespace game
