// PhysicsSystem: the fixed-step part of the physics, plugged into the frame loop as an
// IFrameSystem (FrameLoop::AddSystem). Each FixedStep moves non-kinematic bodies, refreshes the
// world boxes of the registered colliders, finds overlapping pairs (sweep and prune along the
// axis of widest spread, then box tests; fast movers are swept) and raises the contact hooks.
//
// Contact rules:
// - A pair is considered when at least one collider has an attached Rigidbody (on its object or
//   an ancestor), the two have different bodies, and their layers collide (PhysicsSettings).
// - A pair with a trigger raises OnTriggerEnter, then OnTriggerStay on every later step while it
//   touches, then OnTriggerExit once. Two solid colliders raise OnCollisionEnter when they
//   start touching (the component interface has no collision stay or exit).
// - Hooks go to every active and enabled component of the collider's object and, when the
//   attached body sits on another (ancestor) object, of the body's object too; side of the lower
//   object id first. Per step: all exits, then all enters, then all stays.
// - A collider that is disabled, or whose object is deactivated, while touching raises the exit
//   at the next fixed step (to whoever on either side is still active and enabled). A collider
//   that is destroyed (or whose object is) raises nothing more: its contacts are dropped, and
//   components whose destruction was requested receive no hooks.
// - A pair counts as touching during a step when the boxes overlap at its end or, when their
//   relative move in the step exceeds half the sum of their smallest sizes, at any moment of the
//   straight move (orientation taken from the end pose). Moves longer than
//   PhysicsSettings::maxSweepDistance are jumps and are not swept.
// - Hooks run after every pair of the step was found, so they may enable, disable, destroy or
//   move colliders; such changes are seen at the next step.
// One system per world; it keeps the contacts between steps.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/physics/BoxGeometry.h"
#include "platform/runtime/FrameLoop.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsSystem final : public IFrameSystem {
public:
    PhysicsSystem() = default;

    void FixedStep() override;

    // Forgets every contact without raising exits (a tool reloading everything at once).
    void Reset();

    // Pairs touching after the last step.
    size_t contactCount() const { return _contacts.size(); }

    struct StepStats {
        size_t colliders = 0;
        size_t broadPairs = 0;  // bounds overlapped and the pair qualified
        size_t sweptTests = 0;
        size_t contacts = 0;
    };
    const StepStats& lastStepStats() const { return _stats; }

private:
    struct Entry {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        OrientedBox box;
        Aabb bounds;          // includes the swept move
        Vector3 motion{0.f};  // since the previous step; zero for a jump or a new collider
        int layer = 0;
        bool trigger = false;
    };
    enum class Kind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Contact {
        // a has the lower object id; ids include the generation, so a reused slot is a new pair.
        ObjectId a;
        ObjectId b;
        bool trigger = false;
        BoxContact geometry;
        Vector3 relativeVelocity{0.f};  // a's minus b's
    };
    struct Pending {
        Kind kind;
        Contact contact;
    };

    void MoveBodies(float dt);
    void Gather();
    void FindPairs(float dt);
    void Merge();
    void Dispatch(const std::vector<Pending>& events);
    void Deliver(Kind kind, const Contact& contact, bool sideA);

    static bool Less(const Contact& x, const Contact& y);

    std::vector<Entry> _entries;
    std::vector<std::pair<float, uint32_t>> _order;
    std::vector<Contact> _contacts;  // touching after the last step, sorted
    std::vector<Contact> _current;
    std::vector<Pending> _exits;
    std::vector<Pending> _enters;
    std::vector<Pending> _stays;
    int _axis = 2;
    // What _order was sorted for: while the same colliders come in the same order, last
    // step's order is nearly right and an insertion sort finishes it in about one pass.
    uint64_t _orderedRegistryVersion = 0;
    StepStats _stats;
};

}  // namespace engine
