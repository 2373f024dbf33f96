// PhysicsSystem: body motion, broad phase (sweep and prune), narrow phase, contact tracking and
// hook dispatch. See PhysicsSystem.h for the contact rules.
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"

namespace engine {

namespace {

// The object or one of its ancestors is to be destroyed at the end of the frame.
bool ObjectGoingAway(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        if (t->gameObject().IsDestroyRequested()) return true;
    }
    return false;
}

bool GoingAway(const Component& c) { return c.IsDestroyRequested() || ObjectGoingAway(c.gameObject()); }

// Null when the id resolves to nothing or to an object that is not a collider; callers must check.
Collider* ResolveCollider(ObjectId id) { return dynamic_cast<Collider*>(ObjectTable::Resolve(id)); }

bool IdLess(ObjectId x, ObjectId y) { return x.index != y.index ? x.index < y.index : x.generation < y.generation; }

}  // namespace

// The trigger flag is part of the key, so a touching pair whose flag changes between steps counts
// as one contact ending and another starting. From solid to trigger, this raises a TriggerEnter
// and no exit.
bool PhysicsSystem::Less(const Contact& x, const Contact& y) {
    if (!(x.a == y.a)) return IdLess(x.a, y.a);
    if (!(x.b == y.b)) return IdLess(x.b, y.b);
    return x.trigger < y.trigger;
}

// Pairs still touching at the next step are reported as new enters, since nothing is left to match
// them with.
void PhysicsSystem::Reset() {
    _contacts.clear();
    _current.clear();
}

// The order matters: bodies move before boxes are gathered, pairs need the gathered entries, and
// Merge compares the new pairs with those of the previous step.
void PhysicsSystem::FixedStep() {
    const float dt = Time::fixedDeltaTime();
    MoveBodies(dt);
    Gather();
    FindPairs(dt);
    Merge();
    // Hooks may add, remove or move colliders; everything above is done, so that is safe.
    Dispatch(_exits);
    Dispatch(_enters);
    Dispatch(_stays);
}

void PhysicsSystem::MoveBodies(float dt) {
    const Vector3 gravity = Physics::settings().gravity;
    for (Rigidbody* body : Rigidbody::All()) {
        if (body->isKinematic || GoingAway(*body)) continue;
        // Velocity changes before position, so this step's gravity already counts: from rest with
        // dt 0.02 and gravity -9.81, velocity becomes -0.1962 and the body moves -0.003924.
        if (body->useGravity) body->velocity += gravity * dt;
        // A body at rest skips the transform write.
        if (body->velocity == Vec3::Zero) continue;
        Transform& t = body->transform();
        t.SetPosition(t.position() + body->velocity * dt);
    }
}

void PhysicsSystem::Gather() {
    const float maxSweep = Physics::settings().maxSweepDistance;
    _entries.clear();
    Vector3 sum(0.f);
    Vector3 sumSq(0.f);
    for (Collider* c : Collider::All()) {
        if (GoingAway(*c)) continue;
        c->SyncWorldBox();
        Entry e;
        e.collider = c;
        e.body = c->attachedBody();
        e.box = c->worldBox();
        e.bounds = c->bounds();
        e.layer = c->gameObject().layer();
        e.trigger = c->isTrigger;
        // A collider seen for the first time has no earlier centre, so its motion stays zero and
        // it is not swept.
        if (c->_hasLastStep) {
            const Vector3 motion = e.box.center - c->_lastStepCenter;
            // Compares squares to avoid a root. With a limit of 2, a move of 1.5 gives 2.25 <= 4
            // and is swept; a move of 3 gives 9 and is treated as a jump.
            if (glm::dot(motion, motion) <= maxSweep * maxSweep) {
                e.motion = motion;
                // Joining the end bounds with the same bounds moved back to the start encloses the
                // whole straight path, so the broad phase cannot miss a pair that met on the way.
                e.bounds = e.bounds.Union(e.bounds.Translated(-motion));
            }
        }
        // Stored after a jump too, so the next step measures from the landing place.
        c->_lastStepCenter = e.box.center;
        c->_hasLastStep = true;
        const Vector3 mid = e.bounds.Center();
        sum += mid;
        sumSq += mid * mid;
        _entries.push_back(e);
    }
    // Prune along the axis where the colliders spread the most (the road's length).
    int axis = _axis;
    if (!_entries.empty()) {
        const float n = static_cast<float>(_entries.size());
        // Mean of squares minus square of the mean, per axis: centres at 0 and 10 give 50 - 25 =
        // 25.
        const Vector3 variance = sumSq / n - (sum / n) * (sum / n);
        axis = variance.x >= variance.y && variance.x >= variance.z ? 0 : (variance.y >= variance.z ? 1 : 2);
    }
    const uint64_t version = Collider::RegistryVersion();
    // Equal sizes keep the indices in _order valid for _entries; they also catch colliders left
    // out because they are going away. The axis and registry version tell whether the old order is
    // likely to be nearly right.
    const bool coherent = axis == _axis && version == _orderedRegistryVersion && _order.size() == _entries.size();
    _axis = axis;
    _orderedRegistryVersion = version;
    if (coherent) {
        // Only the keys are refreshed; the indices keep last step's order, which the insertion
        // sort below then repairs.
        for (auto& [key, index] : _order) key = _entries[index].bounds.min[axis];
        for (size_t i = 1; i < _order.size(); ++i) {
            const auto item = _order[i];
            size_t j = i;
            for (; j > 0 && item.first < _order[j - 1].first; --j) _order[j] = _order[j - 1];
            _order[j] = item;
        }
    } else {
        _order.clear();
        for (uint32_t i = 0; i < _entries.size(); ++i) _order.emplace_back(_entries[i].bounds.min[axis], i);
        std::sort(_order.begin(), _order.end());
    }
}

void PhysicsSystem::FindPairs(float dt) {
    _stats = {};
    _stats.colliders = _entries.size();
    _current.clear();
    const PhysicsSettings& settings = Physics::settings();
    const int axis = _axis;
    for (size_t i = 0; i < _order.size(); ++i) {
        const Entry& ei = _entries[_order[i].second];
        const float end = ei.bounds.max[axis];
        // Keys ascend, so the first one beyond `end` rules out all later ones. With end 5 and
        // following keys 4, 5 and 7, the first two are examined and the loop stops at 7.
        for (size_t j = i + 1; j < _order.size() && _order[j].first <= end; ++j) {
            const Entry& ej = _entries[_order[j].second];
            if (!ei.body && !ej.body) continue;
            // The line above has ruled out two missing bodies, so equality here means both
            // colliders belong to one body.
            if (ei.body == ej.body) continue;
            if (!ei.bounds.Overlaps(ej.bounds)) continue;
            if (!settings.LayersCollide(ei.layer, ej.layer)) continue;
            ++_stats.broadPairs;

            // Order the pair by object id so that the key is the same every step.
            const bool iFirst = IdLess(ei.collider->Id(), ej.collider->Id());
            const Entry& a = iFirst ? ei : ej;
            const Entry& b = iFirst ? ej : ei;
            const Vector3 relative = a.motion - b.motion;
            // Half the summed smallest sizes: 0.5 and 0.3 give 0.4, so a relative move of 0.6 is
            // swept (0.36 > 0.16) if the end poses do not overlap.
            const float sweepAbove = 0.5f * (a.box.SmallestSize() + b.box.SmallestSize());
            Contact contact;
            bool touching = BoxesOverlap(a.box, b.box, &contact.geometry);
            if (!touching && glm::dot(relative, relative) > sweepAbove * sweepAbove) {
                ++_stats.sweptTests;
                // Treats b as standing still at its end pose and gives a the whole relative
                // motion, which reduces two moving boxes to one.
                touching = SweptBoxesOverlap(a.box, relative, b.box);
                if (touching) {
                    // Met on the way: the contact is where b's box is nearest to a's path.
                    contact.geometry.normal = glm::normalize(-relative);
                    contact.geometry.depth = 0.f;
                    // a's centre minus half the relative motion is the middle of its path as seen
                    // from b: ending at 10 after a move of 4, it is 8. `relative` is nonzero here
                    // because it exceeded the sweep threshold, so normalizing it above is well
                    // defined.
                    contact.geometry.point = b.box.ClosestPoint(a.box.center - relative * 0.5f);
                }
            }
            if (!touching) continue;
            contact.a = a.collider->Id();
            contact.b = b.collider->Id();
            contact.trigger = a.trigger || b.trigger;
            // Derived from the measured motion, not from Rigidbody::velocity, so objects moved
            // directly count too, while a jump contributes zero.
            contact.relativeVelocity = dt > 0.f ? relative / dt : Vec3::Zero;
            _current.push_back(contact);
        }
    }
    // Merge walks both lists in step and depends on this order.
    std::sort(_current.begin(), _current.end(), Less);
    _stats.contacts = _current.size();
}

void PhysicsSystem::Merge() {
    _exits.clear();
    _enters.clear();
    _stays.clear();
    // Each list holds at most the old or the new contacts. Room for one per collider (or twice
    // the contacts) up front: a pickup touching more than ever before does not grow them mid-run.
    _exits.reserve(std::max(_entries.size(), _contacts.size() * 2));
    _enters.reserve(std::max(_entries.size(), _current.size() * 2));
    _stays.reserve(std::max(_entries.size(), _current.size() * 2));
    size_t i = 0;
    size_t j = 0;
    while (i < _contacts.size() || j < _current.size()) {
        if (j == _current.size() || (i < _contacts.size() && Less(_contacts[i], _current[j]))) {
            // Gone this step. Only a pair whose colliders both still exist and stay raises an
            // exit; solid pairs have no exit hook.
            const Contact& old = _contacts[i++];
            if (!old.trigger) continue;
            Collider* a = ResolveCollider(old.a);
            Collider* b = ResolveCollider(old.b);
            if (!a || !b || GoingAway(*a) || GoingAway(*b)) continue;
            _exits.push_back({Kind::TriggerExit, old});
        } else if (i == _contacts.size() || Less(_current[j], _contacts[i])) {
            const Contact& now = _current[j++];
            _enters.push_back({now.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, now});
        } else {
            const Contact& now = _current[j++];
            ++i;
            if (now.trigger) _stays.push_back({Kind::TriggerStay, now});
        }
    }
    _contacts.swap(_current);
}

void PhysicsSystem::Dispatch(const std::vector<Pending>& events) {
    // Hooks see only the colliders, never these lists, so iterating them here is safe.
    for (const Pending& p : events) {
        Deliver(p.kind, p.contact, true);
        Deliver(p.kind, p.contact, false);
    }
}

void PhysicsSystem::Deliver(Kind kind, const Contact& contact, bool sideA) {
    const ObjectId selfId = sideA ? contact.a : contact.b;
    const ObjectId otherId = sideA ? contact.b : contact.a;
    Collider* self = ResolveCollider(selfId);
    if (!self) return;
    GameObject* receivers[2] = {&self->gameObject(), nullptr};
    // The body's object is added only when it differs from the collider's own; otherwise its
    // components would get each hook twice.
    if (Rigidbody* body = self->attachedBody(); body && &body->gameObject() != receivers[0]) {
        receivers[1] = &body->gameObject();
    }
    const Ref<GameObject> receiverRefs[2] = {receivers[0], receivers[1]};
    for (const Ref<GameObject>& receiverRef : receiverRefs) {
        GameObject* go = receiverRef.Get();
        if (!go) continue;
        const size_t count = go->components().size();  // components added by a hook wait
        for (size_t k = 0; k < count; ++k) {
            // Looked up again for each component, because the hook just called may have changed
            // any of them. With either collider gone there is nothing left to report, so delivery
            // ends; a shortened component list only ends this receiver.
            go = receiverRef.Get();
            Collider* other = ResolveCollider(otherId);
            if (!go || !other || !ResolveCollider(selfId)) return;
            if (k >= go->components().size()) break;
            Component* c = go->components()[k].get();
            if (!c->isActiveAndEnabled() || GoingAway(*c)) continue;
            // A collider being destroyed is gone for the hooks too, even later in this step.
            if (GoingAway(*other)) return;
            switch (kind) {
                case Kind::TriggerEnter: c->OnTriggerEnter(*other); break;
                case Kind::TriggerStay: c->OnTriggerStay(*other); break;
                case Kind::TriggerExit: c->OnTriggerExit(*other); break;
                case Kind::CollisionEnter: {
                    Collision collision;
                    collision.collider = other;
                    collision.gameObject = &other->gameObject();
                    collision.transform = &other->transform();
                    // May be null, since a pair needs a body on only one side.
                    collision.rigidbody = other->attachedBody();
                    collision.point = contact.geometry.point;
                    // Geometry and relative velocity are stored from a's side, so b gets both
                    // vectors negated. The point is shared, and a depth of 0.1 becomes a
                    // separation of -0.1 on both sides.
                    collision.normal = sideA ? contact.geometry.normal : -contact.geometry.normal;
                    collision.separation = -contact.geometry.depth;
                    collision.relativeVelocity = sideA ? contact.relativeVelocity : -contact.relativeVelocity;
                    c->OnCollisionEnter(collision);
                    break;
                }
            }
        }
    }
}

}  // namespace engine
