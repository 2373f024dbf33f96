// HomeWalker: where the built-in player walks in the house. It picks the nearest fill spot the
// balance pays for in full (a room's unlock spot included), and the money spot once per visit
// while rewarded ads can be shown; it leads the heroine there through the doorways and keeps her
// on the spot until it completes. When nothing is left to do (or a visit runs too long) it says
// the visit is over, and the player presses done.
#pragma once

#include <set>

#include "platform/math/Math.h"
#include "platform/object/Ref.h"

namespace game::homebuild {
class FillItem;
class RoomsHolder;
}  // namespace game::homebuild

namespace game {

class HomeWalker {
public:
    // Frames a visit may last before the player leaves whatever is left.
    static constexpr int MaxVisitFrames = 60 * 90;
    // Frames without getting nearer to the spot before it is given up.
    static constexpr int StuckFrames = 120;
    // How near the spot's centre counts as standing on it, and a doorway as passed.
    static constexpr float OnSpotDistance = 0.25f;
    static constexpr float WaypointDistance = 0.35f;

    struct Decision {
        bool done = false;               // the visit is over: press done
        engine::Vector2 direction{0.f};  // the stick's reading to walk with (zero: stand still)
    };

    void Reset();
    Decision Next(homebuild::RoomsHolder& house, const engine::Vector3& heroine, float money, bool adsOk);

    int spotsCompleted() const { return _completed; }

private:
    homebuild::FillItem* Choose(homebuild::RoomsHolder& house, const engine::Vector3& heroine, float money, bool adsOk);
    engine::Vector3 Waypoint(homebuild::RoomsHolder& house, const engine::Vector3& heroine,
                             const engine::Vector3& target) const;

    engine::Ref<homebuild::FillItem> _target;
    std::set<const homebuild::FillItem*> _skipped;
    bool _moneyTaken = false;
    bool _targetWasOn = false;
    int _frames = 0;
    int _stuck = 0;
    float _bestDistance = 0.f;
    int _completed = 0;
};

}  // namespace game
