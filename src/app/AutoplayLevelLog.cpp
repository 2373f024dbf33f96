#include "app/AutoplayLevelLog.h"

#include <cstdio>

#include "appearance/rating/RatingSystem.h"
#include "core/levels/ILevelLoadService.h"
#include "core/services/AllServices.h"
#include "meta/MoneyService.h"
#include "platform/runtime/Time.h"
#include "runner/PlayerBase.h"
#include "runner/PlayerMovement.h"

namespace game {

std::string AutoplayLevel::ToLine() const {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer,
                  "autoplay level: index=%d loop=%d outcome=%s heroine=%.1f rival=%.1f money=%.0f seconds=%.2f death=",
                  levelIndex, loopIndex, outcome.c_str(), heroineRating, rivalRating, money, runSeconds);
    return std::string(buffer) + (deathCause.empty() ? "-" : deathCause);
}

std::string AutoplayPayout::ToLine() const {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "autoplay payout: loop=%d reward=%.0f roulette=%s paid=%.0f balance=%.0f",
                  loopIndex, reward, multiplier > 1 ? ("x" + std::to_string(multiplier)).c_str() : "declined", paid,
                  balance);
    return buffer;
}

float AutoplayLevelLog::Money() {
    const auto* money = AllServices::Container().Single<IMoneyService>();
    // A sum promised with an effect is the player's already (it is paid when the level is left).
    return money ? money->Money() + money->PendingAdditions() : 0.f;
}

void AutoplayLevelLog::Begin() {
    // A second start press on the same level (after a revive) keeps the entry going.
    if (_open) return;
    _open = true;
    _current = AutoplayLevel{};
    _ratingNoted = false;
    _movingSeconds = 0.0;
    _moneyAtStart = Money();
    if (const auto* levels = AllServices::Container().Single<ILevelLoadService>()) {
        _current.levelIndex = levels->LevelIndex();
        _current.loopIndex = levels->LevelLoopIndex();
    }
}

void AutoplayLevelLog::Tick(const PlayerBase& player, const std::string& nearestKiller) {
    if (!_open) return;
    if (player.Dead()) {
        if (_current.deathCause.empty()) _current.deathCause = nearestKiller.empty() ? "unknown" : nearestKiller;
        return;
    }
    if (const PlayerMovement* movement = player.Movement(); movement && movement->moveOn())
        _movingSeconds += engine::Time::deltaTime();
}

void AutoplayLevelLog::NoteRating() {
    if (!_open) return;
    if (const auto* rating = AllServices::Container().Single<IRatingSystem>()) {
        _current.heroineRating = rating->PlayerRating().total;
        _current.rivalRating = rating->OpponentRating().total;
        _ratingNoted = true;
    }
}

void AutoplayLevelLog::End(const char* outcome) {
    // A level left without a start press (the home) still gets its line.
    if (!_open) Begin();
    _open = false;
    _current.outcome = outcome;
    _current.money = Money() - _moneyAtStart;
    _current.runSeconds = static_cast<float>(_movingSeconds);
    // The home has no rating of its own; the service still holds the last race's.
    const auto* rating = _current.outcome == "home" ? nullptr : AllServices::Container().Single<IRatingSystem>();
    if (rating && !_ratingNoted) {
        _current.heroineRating = rating->PlayerRating().total;
        _current.rivalRating = rating->OpponentRating().total;
    }
    _levels.push_back(_current);
}

}  // namespace game
