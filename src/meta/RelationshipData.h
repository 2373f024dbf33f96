// RelationshipData: the ladder of relationship stages with the partner's lines, the single
// dialogue stages, and how fast a win advances the ladder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/MetaTypes.h"
#include "platform/assets/Reflection.h"

namespace game {

struct RelationShipStage {
    RelationshipType stage = RelationshipType::Friends;
    std::string manPhrase;
    std::string womanPhrase;
    void Fields(engine::FieldVisitor& v) {
        v.Field("stage", stage);
        v.Field("manPhrase", manPhrase);
        v.Field("womanPhrase", womanPhrase);
    }
    bool IsSet() const { return !manPhrase.empty() || !womanPhrase.empty(); }
};

struct RelationshipData {
    static constexpr const char* kAssetKind = "relationship data";
    std::vector<RelationShipStage> stages;
    // Single dialogue stages; a stage with no phrases counts as absent.
    RelationShipStage eggGrownStage;
    RelationShipStage petCustomizeStage;
    RelationShipStage freeLevelStage;
    RelationShipStage toHomeStage;
    RelationShipStage toEggGrowStage;
    float progressStep = 15.f;
    float bonusRVStep = 30.f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("stages", stages);
        v.Field("eggGrownStage", eggGrownStage);
        v.Field("petCustomizeStage", petCustomizeStage);
        v.Field("freeLevelStage", freeLevelStage);
        v.Field("toHomeStage", toHomeStage);
        v.Field("toEggGrowStage", toEggGrowStage);
        v.Field("progressStep", progressStep);
        v.Field("bonusRVStep", bonusRVStep);
    }
    // Null past the end.
    const RelationShipStage* GetStage(int index) const {
        return index >= 0 && index < static_cast<int>(stages.size()) ? &stages[static_cast<size_t>(index)] : nullptr;
    }
    bool IsLastStage(int index) const { return index + 1 == static_cast<int>(stages.size()); }
};

}  // namespace game
