// Autoplayer: a built-in player for headless runs, benchmarks and smoke tests. Each frame, before
// the game reads its input, it feeds the pointer as a player's finger would: it taps whatever the
// screen asks to be tapped (start, continue, retry), holds the pointer down while the heroine
// runs and drags it sideways to steer her away from killing obstacles and towards money. It
// counts the levels it leaves and how each ended, and asks the game to quit after a set number.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace engine {
class Spline;
}

namespace game {

class GameSceneControl;
class PlayerBase;

struct AutoplayTally {
    int levels = 0;  // levels left (continued or retried)
    int won = 0;
    int lost = 0;    // lost on the rating
    int died = 0;
};

class Autoplayer {
public:
    // Lanes she may run in, as sideways offsets from the road's centre.
    static constexpr float Lanes[] = {-2.1f, -1.5f, 0.f, 1.5f, 2.1f};
    // How far ahead, along the road, obstacles and money are considered.
    static constexpr float LookAhead = 14.f;
    // Sideways clearance from a killing obstacle's centre.
    static constexpr float ObstacleClearance = 1.5f;

    // levelLimit <= 0: play until the game is quit otherwise.
    explicit Autoplayer(int levelLimit) : _levelLimit(levelLimit) {}

    // Feeds this frame's pointer events; call after the input was reset for the frame.
    void Step();

    const AutoplayTally& tally() const { return _tally; }

private:
    struct RoadThing {
        float along;    // distance from the road's start
        float lateral;  // sideways offset from the road's centre (right positive)
        bool kills;
    };

    void PressPrompt();
    void Run(PlayerBase& player, engine::Spline& road);
    void ScanRoad(GameSceneControl& scene, engine::Spline& road);
    float ChooseLane(float along, float current) const;
    void Hold(float x);
    void Release();

    int _levelLimit;
    AutoplayTally _tally;
    bool _held = false;
    engine::Vector2 _pointer{0.f};
    int _framesArmed = 0;
    const void* _scannedScene = nullptr;  // the scene whose road was scanned (identity only)
    std::vector<RoadThing> _things;
    float _targetLane = 0.f;
    bool _quitAsked = false;
};

}  // namespace game
