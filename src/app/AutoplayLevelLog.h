// AutoplayLevelLog: what happened on each level the built-in player left, for balance reports:
// the level, how it ended, both ratings, the money it brought, how long the heroine ran and what
// killed her. The autoplayer opens an entry when it presses start, feeds it every running frame and
// closes it when it presses the button that leaves the level.
#pragma once

#include <string>
#include <vector>

namespace game {

class PlayerBase;

struct AutoplayLevel {
    int levelIndex = -1;  // position in the level list
    int loopIndex = 0;    // the level number the player sees
    std::string outcome;  // "won", "lost", "died" or "home"
    float heroineRating = 0.f;
    float rivalRating = 0.f;
    float money = 0.f;       // balance change from the start press to leaving
    float runSeconds = 0.f;  // time the heroine spent moving along the road
    std::string deathCause;  // the object that killed her; empty when she lived

    // One line: "autoplay level: index=4 loop=5 outcome=won heroine=100.0 ...".
    std::string ToLine() const;
};

// One won level's pay-out on the money panel.
struct AutoplayPayout {
    int loopIndex = 0;
    float reward = 0.f;  // the level's reward
    int multiplier = 1;  // 1 when the roulette was declined
    float paid = 0.f;
    float balance = 0.f;  // right after the pay-out

    // "autoplay payout: loop=3 reward=150 roulette=x5 paid=750 balance=1320".
    std::string ToLine() const;
};

class AutoplayLevelLog {
public:
    void Begin();
    // One frame of her run: counts the time she moves and notes her death once.
    void Tick(const PlayerBase& player, const std::string& nearestKiller);
    // Takes the level's scores now: a win screen that moves on by itself is counted only after
    // the next level has been built, when the rating service holds that level's fresh record.
    void NoteRating();
    void End(const char* outcome);

    const std::vector<AutoplayLevel>& levels() const { return _levels; }

private:
    static float Money();
    bool _ratingNoted = false;

    bool _open = false;
    AutoplayLevel _current;
    float _moneyAtStart = 0.f;
    double _movingSeconds = 0.0;
    std::vector<AutoplayLevel> _levels;
};

}  // namespace game
