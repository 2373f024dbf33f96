// The finish rating: both runners' looks scored against the level's goal outfit, each goal cloth
// and seven body criteria earning a share of the maximum rating, and whether the level is won.
// The level loader calls ClearUp and Initialize, the game loop Rate at the finish and
// PassWinCondition once the rating display is over.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "appearance/rating/RatingInputs.h"
#include "core/data/GlobalSettings.h"
#include "core/data/IStaticDataService.h"
#include "core/data/LevelsStorage.h"
#include "platform/object/Ref.h"

namespace game {

// One criterion of one runner.
struct RatingData {
    float rating = 0.f;
    bool complete = false;
};

struct EntityRating {
    std::map<std::string, RatingData> criterias;
    float total = 0.f;
};

// What is rated on a level, held weakly: a look or egg that is gone counts as none.
struct RatedRunners {
    engine::Ref<IRatedLook> player;
    engine::Ref<IRatedLook> opponent;
    engine::Ref<IEggGrowth> egg;
};

class IRatingSystem : public IService {
public:
    // Keeps the heroine's look, the rival's look (only on two-road levels; a rival given
    // elsewhere is dropped with a warning) and the heroine's egg, then builds the criteria.
    virtual void Initialize(const RatedRunners& runners, const LevelMetaData& levelMeta) = 0;
    virtual void ClearUp() = 0;
    virtual void Rate() = 0;
    virtual bool PassWinCondition() = 0;
    virtual const std::vector<std::string>& Criterias() const = 0;
    virtual const EntityRating& PlayerRating() const = 0;
    virtual const EntityRating& OpponentRating() const = 0;
};

class RatingSystem final : public IRatingSystem {
public:
    static constexpr std::array<BodyPart, 7> BodyCriterias = {BodyPart::Skin,  BodyPart::Head, BodyPart::Neck,
                                                              BodyPart::Torso, BodyPart::Arms, BodyPart::Hands,
                                                              BodyPart::Legs};

    // Copies the rating settings of the meta settings now (defaults, with an error, when absent).
    explicit RatingSystem(IStaticDataService* staticData);

    void Initialize(const RatedRunners& runners, const LevelMetaData& levelMeta) override;
    void ClearUp() override;
    // Scores the heroine by level type, then the rival when there is one. Calling it again
    // scores afresh with the same names.
    void Rate() override;
    // Two-road levels: the heroine's total strictly above the rival's (a tie loses; no rival
    // counts as 0). Pet levels: the heroine's total at least the pets' pass limit.
    bool PassWinCondition() override;

    const std::vector<std::string>& Criterias() const override { return _criterias; }
    const EntityRating& PlayerRating() const override { return _playerRating; }
    const EntityRating& OpponentRating() const override { return _opponentRating; }
    // The value of one criterion share on the current level (0 off regular levels).
    float RatingRate() const { return _ratingRate; }

    // Rounds to the nearest integer, halves to the even one (2.5 gives 2, 3.5 gives 4).
    static float RoundHalfEven(float x);

private:
    struct GoalCloth {
        std::string id;
        ClothCategory category = ClothCategory::Unset;
    };

    void BuildCriteria();
    void BuildRegularCriteria();
    float ClothShare(bool met, bool upgraded) const;
    float BodyShare(bool met) const;
    float AddClamped(float sum, float share) const;
    float RateOutfit(const IRatedLook& look, EntityRating& rating) const;
    float RateBody(const IRatedLook& look, EntityRating& rating) const;
    float RateLook(const engine::Ref<IRatedLook>& look, EntityRating& rating, const char* who) const;
    float PetGrowRating() const;
    float PassLimit() const;

    IStaticDataService* _staticDataService;
    RatingSettings _ratingData;
    const OutfitsStorage* _outfitsStorage = nullptr;
    RatedRunners _runners;
    float _ratingRate = 0.f;
    std::vector<std::string> _criterias;
    EntityRating _playerRating;
    EntityRating _opponentRating;
    // The goal outfit's rated clothes (unique ids, in the set's order), its theme and skin colour.
    std::vector<GoalCloth> _goalClothes;
    OutfitType _goalType = OutfitType::Unset;
    SkinColorType _goalSkinColor = SkinColorType::Unset;
    LevelMetaData _levelMeta;
};

}  // namespace game
