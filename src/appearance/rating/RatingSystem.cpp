// The finish rating's scoring: criteria from the goal outfit, per-criterion shares, the totals by
// level type and the win condition. Data faults (missing storages, clashing criterion names) are
// logged once per level and leave a usable, smaller rating.
#include "appearance/rating/RatingSystem.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "appearance/OutfitsStorage.h"
#include "appearance/PetsStorage.h"
#include "core/data/GlobalSettings.h"
#include "platform/object/GameObject.h"

namespace game {

namespace {

// The enum's registered name, or "?" when there is none, so callers can build strings from the
// result without a null check.
template <class E>
const char* NameOf(E value) {
    const engine::EnumInfo* info = engine::EnumInfoOf<E>();
    const char* name = info ? info->NameOf(static_cast<int64_t>(value)) : nullptr;
    return name ? name : "?";
}

}  // namespace

RatingSystem::RatingSystem(IStaticDataService* staticData) : _staticDataService(staticData) {
    const MetaSettings* meta = staticData ? staticData->ForGameplaySettings() : nullptr;
    if (meta) {
        _ratingData = meta->ratingData;
    } else {
        spdlog::error("RatingSystem: Meta Settings: ratingData: the meta settings are missing; using defaults");
    }
}

float RatingSystem::RoundHalfEven(float x) {
    // The default floating-point rounding mode rounds halves to even; nothing in the game changes it.
    return std::nearbyint(x);
}

// Takes the level before the runners are checked, because the rival is dropped according to the
// level's type. The totals are not reset here; ClearUp does that.
void RatingSystem::Initialize(const RatedRunners& runners, const LevelMetaData& levelMeta) {
    _levelMeta = levelMeta;
    _runners = runners;
    if (_runners.opponent && !_levelMeta.IsOpponentLevel()) {
        spdlog::warn("RatingSystem: a rival was given on a level without a second road; she is not rated");
        _runners.opponent = nullptr;
    }
    BuildCriteria();
}

void RatingSystem::ClearUp() {
    _criterias.clear();
    _playerRating = EntityRating{};
    _opponentRating = EntityRating{};
    _runners = RatedRunners{};
}

// Starts from empty lists and a zero rate, so building again for another level does not add to the
// old criteria. Pet levels get one criterion, named after the level type, and no shares.
void RatingSystem::BuildCriteria() {
    _criterias.clear();
    _goalClothes.clear();
    _ratingRate = 0.f;
    _outfitsStorage = _staticDataService ? _staticDataService->ForOutfitsStorage(_levelMeta.levelType) : nullptr;
    switch (_levelMeta.levelType) {
        case LevelType::Regular: BuildRegularCriteria(); break;
        case LevelType::PetGrow:
        case LevelType::PetCustomize: _criterias.emplace_back(NameOf(_levelMeta.levelType)); break;
        default: break;
    }
}

void RatingSystem::BuildRegularCriteria() {
    const EntityOutfitSet* goal = _outfitsStorage ? _outfitsStorage->GetEntitySet(_levelMeta.goalOutfit) : nullptr;
    if (!_outfitsStorage) {
        spdlog::error("RatingSystem: outfits storage: missing for level type Regular; only the body is rated");
    } else if (!goal) {
        spdlog::error(
            "RatingSystem: outfits storage: clothes: no outfit set of type {} (the level's goalOutfit); "
            "only the body is rated",
            NameOf(_levelMeta.goalOutfit));
    }
    // Without a set the level's own goal type is kept and the skin colour stays Unset; the body is
    // still rated.
    _goalType = goal ? goal->type : _levelMeta.goalOutfit;
    _goalSkinColor = goal ? goal->skinColorType : SkinColorType::Unset;

    // Criterion names are dictionary keys: a clashing name would merge two criteria.
    std::set<std::string> names;
    // Body names go in first, so a cloth that carries one of them is refused rather than
    // overwriting that body criterion.
    for (BodyPart part : BodyCriterias) names.insert(NameOf(part));
    if (goal) {
        for (size_t i = 0; i < goal->clothes.size(); ++i) {
            const ClothItemData& cloth = goal->clothes[i];
            // An empty name is refused before it reaches the set. Of two cloths with the same name
            // the first is kept and the later one skipped.
            if (cloth.id.empty() || !names.insert(cloth.id).second) {
                spdlog::error(
                    "RatingSystem: outfit set {}: clothes[{}].id: expected a unique, non-empty name "
                    "other than the body criteria, got \"{}\"; the cloth is not rated",
                    NameOf(goal->type), i, cloth.id);
                continue;
            }
            _goalClothes.push_back({cloth.id, cloth.category});
            _criterias.push_back(cloth.id);
        }
    }
    for (BodyPart part : BodyCriterias) _criterias.emplace_back(NameOf(part));

    // Only accepted cloths count, so a skipped one leaves larger shares for the rest. For example,
    // a largest rating of 100, 3 cloths at factor 2 and 4 body parts at factor 1 give 10 shares
    // and a rate of 10: each met cloth earns 20, each body part 10, together 100.
    const float shares = _ratingData.outfitRateFactor * static_cast<float>(_goalClothes.size()) +
                         _ratingData.bodyRateFactor * static_cast<float>(BodyCriterias.size());
    // A NaN sum fails the first test and an infinite one the second; the rate then stays at the 0
    // set by BuildCriteria.
    if (shares > 0.f && std::isfinite(shares)) {
        _ratingRate = _ratingData.maxRating / shares;
    } else {
        spdlog::error(
            "RatingSystem: Meta Settings: ratingData: outfitRateFactor and bodyRateFactor must give a "
            "positive sum of shares; every share is 0");
    }
}

// A missed cloth still earns half the bare rate, rounded, without the outfit factor or the
// upgrade. With rate 10, factor 2 and multiplier 1.5, a miss gives 5, a met cloth 20 and an
// upgraded one 30. With rate 5 a miss is 2.5, which rounds to 2.
float RatingSystem::ClothShare(bool met, bool upgraded) const {
    if (!met) return RoundHalfEven(_ratingRate * 0.5f);
    const float factor = _ratingData.outfitRateFactor * (upgraded ? _ratingData.upgradeMultiplier : 1.f);
    return _ratingRate * factor;
}

// Unlike a missed cloth, a missed body part takes half of its weighted share, and only that half
// is rounded.
float RatingSystem::BodyShare(bool met) const {
    const float share = _ratingRate * _ratingData.bodyRateFactor;
    return met ? share : RoundHalfEven(share * 0.5f);
}

// The upper bound is raised to at least 0, because std::clamp needs its low bound not to exceed
// the high one. Clamping after each share keeps the running sum in range at every step.
float RatingSystem::AddClamped(float sum, float share) const {
    return std::clamp(sum + share, 0.f, std::max(0.f, _ratingData.maxRating));
}

// The upgrade is one flag for the whole look, so it multiplies every met cloth, not just one.
float RatingSystem::RateOutfit(const IRatedLook& look, EntityRating& rating) const {
    const bool upgraded = look.WasOutfitUpgraded();
    float sum = 0.f;
    for (const GoalCloth& cloth : _goalClothes) {
        const bool met = look.CheckCloth(cloth.category, _goalType);
        const float share = ClothShare(met, upgraded);
        rating.criterias[cloth.id] = RatingData{share, met};
        sum = AddClamped(sum, share);
    }
    return sum;
}

float RatingSystem::RateBody(const IRatedLook& look, EntityRating& rating) const {
    float sum = 0.f;
    for (BodyPart part : BodyCriterias) {
        // Skin is judged by colour against the goal set; the other parts are asked for their
        // normal shape.
        const bool met = part == BodyPart::Skin ? look.CheckColor(_goalSkinColor) : look.CheckBodyPart(part);
        const float share = BodyShare(met);
        rating.criterias[NameOf(part)] = RatingData{share, met};
        sum = AddClamped(sum, share);
    }
    return sum;
}

float RatingSystem::RateLook(const engine::Ref<IRatedLook>& look, EntityRating& rating, const char* who) const {
    rating.criterias.clear();
    const IRatedLook* target = look.Get();
    if (!target) {
        spdlog::warn("RatingSystem: {} has no look to rate; her total is 0", who);
        return 0.f;
    }
    // Each part is clamped on its own; their sum is not clamped again.
    const float total = RateOutfit(*target, rating) + RateBody(*target, rating);
    // The list of misses is built only when debug logging is on.
    if (spdlog::should_log(spdlog::level::debug)) {
        std::string missed;
        for (const auto& [name, data] : rating.criterias) {
            if (!data.complete) missed += (missed.empty() ? "" : ", ") + name;
        }
        spdlog::debug("RatingSystem: {} missed {}", who, missed.empty() ? "nothing" : missed);
    }
    return total;
}

float RatingSystem::PetGrowRating() const {
    const IEggGrowth* egg = _runners.egg.Get();
    if (!egg) {
        // Pet levels are scored from the egg: an egg that never grew scores nothing.
        spdlog::error("RatingSystem: no pet controller carries an egg on this PetGrow level; it scores 0");
        return 0.f;
    }
    const float score = 100.f * egg->EggGrowthResult();
    // Growth 0.5 scores 50. The finite check comes first because a NaN would pass through the
    // clamp unchanged.
    return std::isfinite(score) ? std::clamp(score, 0.f, std::max(0.f, _ratingData.maxRating)) : 0.f;
}

// Fills the totals that PassWinCondition compares, so it must run first. A free-choice level
// returns before the rival and the log line, leaving both totals as they were; a PetCustomize
// level takes the full rating without looking at the pet.
void RatingSystem::Rate() {
    switch (_levelMeta.levelType) {
        case LevelType::Regular:
            // Free-choice levels are won at the finish: nothing is rated.
            if (_levelMeta.IsFreeChoiceLevel()) return;
            _playerRating.total = RateLook(_runners.player, _playerRating, "the heroine");
            break;
        case LevelType::PetGrow: _playerRating.total = PetGrowRating(); break;
        case LevelType::PetCustomize: _playerRating.total = _ratingData.maxRating; break;
        default: _playerRating.total = 0.f; break;
    }
    // Rated as she is now, also when she has not yet passed all her gates.
    if (_runners.opponent) _opponentRating.total = RateLook(_runners.opponent, _opponentRating, "the rival");
    spdlog::info("RatingSystem: the heroine {:.1f}, the rival {:.1f}", _playerRating.total, _opponentRating.total);
}

// Falls back to the default of a fresh PetsStorage, so a pet level still has a limit to compare
// with.
float RatingSystem::PassLimit() const {
    const PetsStorage* pets = _staticDataService ? _staticDataService->ForPetStorage() : nullptr;
    if (pets) return pets->passLimit;
    spdlog::error("RatingSystem: Pets Storage: passLimit: the pets storage is missing; using {}",
                  PetsStorage{}.passLimit);
    return PetsStorage{}.passLimit;
}

// The heroine must beat the rival outright, so a tie at 80 loses, while a pet level is passed by
// just reaching the limit.
bool RatingSystem::PassWinCondition() {
    switch (_levelMeta.levelType) {
        case LevelType::Regular: return _playerRating.total > _opponentRating.total;
        case LevelType::PetGrow:
        case LevelType::PetCustomize: return _playerRating.total >= PassLimit();
        default: return false;
    }
}

}  // namespace game
