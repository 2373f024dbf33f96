// The finish rating: both runners' looks scored against the level's goal outfit, criterion by
// criterion. The scoring arrives with the clothes and gates; until then there are no criteria
// and the level is not passed on rating.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/data/IStaticDataService.h"

namespace game {

class PlayerBase;
class OpponentBase;

struct RatingData {
    float rating = 0.f;
    bool complete = false;
};

struct EntityRating {
    std::map<std::string, RatingData> criterias;
    float total = 0.f;
};

class IRatingSystem : public IService {
public:
    virtual void Initialize(PlayerBase* player, OpponentBase* opponent, const LevelMetaData& levelMeta) = 0;
    virtual void ClearUp() = 0;
    virtual void Rate() = 0;
    virtual bool PassWinCondition() = 0;
    virtual const std::vector<std::string>& Criterias() const = 0;
    virtual const EntityRating& PlayerRating() const = 0;
    virtual const EntityRating& OpponentRating() const = 0;
};

class RatingSystem final : public IRatingSystem {
public:
    explicit RatingSystem(IStaticDataService* staticData) : _staticData(staticData) {}
    void Initialize(PlayerBase*, OpponentBase*, const LevelMetaData& levelMeta) override { _levelMeta = levelMeta; }
    void ClearUp() override {
        _player = {};
        _opponent = {};
    }
    void Rate() override {}
    bool PassWinCondition() override { return false; }
    const std::vector<std::string>& Criterias() const override { return _criterias; }
    const EntityRating& PlayerRating() const override { return _player; }
    const EntityRating& OpponentRating() const override { return _opponent; }

private:
    IStaticDataService* _staticData;
    LevelMetaData _levelMeta;
    std::vector<std::string> _criterias;
    EntityRating _player;
    EntityRating _opponent;
};

}  // namespace game
