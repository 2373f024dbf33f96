/*
 * Plans the heroine's walk one call at a time. Next keeps a target spot between calls, drops it
 * once it is completed, no longer affordable or out of reach, and then has Choose scan the rooms
 * for the nearest usable one. Waypoint turns that spot into the point to head for now, a doorway
 * or the spot itself, and Next returns the unit direction to it. The counters, the skipped spots
 * and the money flag last for a whole visit, so Reset has to run before another visit starts.
 */
#include "app/HomeWalker.h"

#include <limits>

#include "core/data/MetaTypes.h"
#include "meta/home/FillItem.h"
#include "meta/home/ObjectsHolder.h"
#include "meta/home/Room.h"
#include "meta/home/RoomsHolder.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace game {

namespace {

// Height is left out, so a spot on a raised floor is no farther away: a difference of (3, 7, 4)
// measures 5.
float HomeWalkerFlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

// The room whose floor holds the point, or -1.
int HomeWalkerRoomOf(homebuild::RoomsHolder& house, const engine::Vector3& point) {
    // The index returned is the position in GetRooms, which HomeWalkerDoorway takes as its room
    // number. Null entries are passed over but still count, and where floors overlap the earlier
    // room wins.
    const auto& rooms = house.GetRooms();
    for (size_t i = 0; i < rooms.size(); ++i) {
        const homebuild::Room* room = rooms[i].Get();
        if (room && room->Contains(point)) return static_cast<int>(i);
    }
    return -1;
}

// A room's doorway: the centre of its second floor rectangle (the first is the room itself).
bool HomeWalkerDoorway(homebuild::RoomsHolder& house, int roomIndex, engine::Vector3& out) {
    const auto& rooms = house.GetRooms();
    // Takes the -1 of HomeWalkerRoomOf as well; on a false return `out` is left as it was.
    if (roomIndex < 0 || roomIndex >= static_cast<int>(rooms.size())) return false;
    const homebuild::Room* room = rooms[static_cast<size_t>(roomIndex)].Get();
    if (!room || room->walkAreas.size() < 2) return false;
    const engine::Vector4& area = room->walkAreas[1];
    // The rectangle holds two opposite corners, (x, y) and (z, w), whose second numbers lie along
    // the world's z axis. An area of (2, 4, 6, 8) gives the point (4, 0, 6).
    out = engine::Vector3((area.x + area.z) * 0.5f, 0.f, (area.y + area.w) * 0.5f);
    return true;
}

}  // namespace

// The zero in _bestDistance is never compared: with no target, Next sets it to the largest float
// before it measures progress.
void HomeWalker::Reset() {
    _target = nullptr;
    _skipped.clear();
    _moneyTaken = false;
    _targetWasOn = false;
    _frames = 0;
    _stuck = 0;
    _bestDistance = 0.f;
    _completed = 0;
}

// One pass over the rooms that keeps the nearest spot to pass every test, or null when none does.
// The comparison is strict, so of two equally near spots the first one met stays.
homebuild::FillItem* HomeWalker::Choose(homebuild::RoomsHolder& house, const engine::Vector3& heroine, float money,
                                        bool adsOk) {
    homebuild::FillItem* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    auto consider = [&](homebuild::FillItem* spot) {
        if (!spot || !spot->gameObject().activeInHierarchy() || _skipped.contains(spot)) return;
        if (!house.IsWalkable(spot->transform().position())) return;
        // A reward spot is judged by the ads alone and its price is not looked at. Other spots
        // need a price no higher than the balance; an exact match is enough.
        if (spot->State() == BuyState::Reward) {
            if (!adsOk) return;
            if (spot->Id() == HomeItemID::Money && _moneyTaken) return;
        } else if (spot->CurrentPrice() > money) {
            return;
        }
        const float distance = HomeWalkerFlatDistance(spot->transform().position(), heroine);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = spot;
        }
    };
    for (const auto& ref : house.GetRooms()) {
        homebuild::Room* room = ref.Get();
        if (!room) continue;
        // Tested before the Opened check below, because a room that is still closed can offer its
        // own fill spot. The spots inside need an opened room and an initialized holder.
        consider(room->fillItem.Get());
        homebuild::ObjectsHolder* holder = room->objectsHolder.Get();
        if (!room->Opened() || !holder || !holder->Initialized()) continue;
        for (homebuild::FillItem* spot : holder->ActiveSpots()) consider(spot);
    }
    return best;
}

engine::Vector3 HomeWalker::Waypoint(homebuild::RoomsHolder& house, const engine::Vector3& heroine,
                                     const engine::Vector3& target) const {
    const int from = HomeWalkerRoomOf(house, heroine);
    const int to = HomeWalkerRoomOf(house, target);
    // With either point outside every room there is no doorway to choose, so she heads straight
    // for the target.
    if (from < 0 || to < 0 || from == to) return target;
    // Rooms meet through the doorway of the room that is not the first one.
    engine::Vector3 door;
    // Room 0 acts as the hub. Going from room 2 to room 3 she first gets the doorway of room 2;
    // once she stands in room 0, `from` is 0 and the doorway of room 3 is used.
    if (!HomeWalkerDoorway(house, from != 0 ? from : to, door)) return target;
    // Close to the doorway the target takes over; otherwise she would stop on the doorway's
    // centre, still counted as being in the old room.
    return HomeWalkerFlatDistance(heroine, door) < WaypointDistance ? target : door;
}

HomeWalker::Decision HomeWalker::Next(homebuild::RoomsHolder& house, const engine::Vector3& heroine, float money,
                                      bool adsOk) {
    Decision decision;
    // Calls 1 to 5400 may still steer; from the next one on the answer is done until Reset clears
    // the count.
    if (++_frames > MaxVisitFrames) {
        decision.done = true;
        return decision;
    }
    homebuild::FillItem* spot = _target.Get();
    if (spot && !spot->gameObject().activeInHierarchy()) {
        ++_completed;  // bought (or the room it opened is open)
        spot = nullptr;
    }
    if (spot && spot->Id() == HomeItemID::Money && spot->CurrentValue() >= 0.999f) {
        // The bar is full and the ad is asked for: its money comes even if she walks off now.
        _moneyTaken = true;
        // The spot may still be active here. _moneyTaken is already set, so the Choose call below
        // does not pick it again as a reward.
        ++_completed;
        spot = nullptr;
    }
    // A spot that is already filling is kept even if its price is now above the balance.
    if (spot && spot->State() != BuyState::Reward && spot->CurrentPrice() > money && !spot->IsFilling()) {
        spot = nullptr;  // the money ran out on the way
    }
    if (!spot) {
        spot = Choose(house, heroine, money, adsOk);
        _target = spot;
        _stuck = 0;
        // Starting from the largest float makes the first measured distance count as progress for
        // the new target.
        _bestDistance = std::numeric_limits<float>::max();
        if (!spot) {
            decision.done = true;
            return decision;
        }
    }
    const engine::Vector3 goal = spot->transform().position();
    const float distance = HomeWalkerFlatDistance(heroine, goal);
    // The direction stays zero and the stuck count does not grow, however long the filling takes.
    if (distance < OnSpotDistance) return decision;  // stand on it while it fills
    // Only a gain of more than 0.01 over the best distance so far restarts the count: after 3.00,
    // a distance of 2.995 is still no progress. The distance is the straight line to the spot, so
    // a detour to a doorway that leads away from it uses up these frames too.
    if (distance < _bestDistance - 0.01f) {
        _bestDistance = distance;
        _stuck = 0;
    } else if (++_stuck > StuckFrames && !spot->IsPlayerOn()) {
        // She stands still for this one frame, and the next call chooses among the remaining
        // spots. The skip lasts until Reset.
        _skipped.insert(spot);
        _target = nullptr;
        return decision;
    }
    const engine::Vector3 waypoint = Waypoint(house, heroine, goal);
    engine::Vector2 direction(waypoint.x - heroine.x, waypoint.z - heroine.z);
    const float length = glm::length(direction);
    // Dividing by a length near zero would give a useless direction, so on the waypoint itself the
    // stick stays at zero.
    if (length > 1e-4f) decision.direction = direction / length;
    return decision;
}

}  // namespace game
