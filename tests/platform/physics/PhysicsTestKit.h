// Shared helpers of the physics tests: a world with a physics system stepped by hand, boxes,
// and a component that records the contact hooks it receives as "step who hook other" lines.
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"

namespace physics_test {

using namespace engine;

struct HookLog {
    int step = 0;
    std::vector<std::string> lines;
    // "007 runner enter gate": the step is zero-padded so that sorted lines stay in step order
    // (within a step, which side hears first depends on object ids).
    void Add(const std::string& who, const char* hook, const Component& other) {
        char stamp[16];
        std::snprintf(stamp, sizeof stamp, "%03d ", step);
        lines.push_back(stamp + who + " " + hook + " " + other.gameObject().name());
    }
    std::vector<std::string> Sorted() const {
        std::vector<std::string> out = lines;
        std::sort(out.begin(), out.end());
        return out;
    }
};

class Recorder : public Component {
public:
    HookLog* log = nullptr;
    std::string label;
    std::function<void(Collider&)> onEnter;
    std::function<void(Collider&)> onExit;
    Collision lastCollision;

    void OnTriggerEnter(Collider& other) override {
        log->Add(label, "enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { log->Add(label, "stay", other); }
    void OnTriggerExit(Collider& other) override {
        log->Add(label, "exit", other);
        if (onExit) onExit(other);
    }
    void OnCollisionEnter(const Collision& collision) override {
        log->Add(label, "collide", *collision.collider);
        lastCollision = collision;
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Physics::SetSettings(PhysicsSettings{});
    }

    void Step() {
        ++log.step;
        physics.FixedStep();
    }

    // A box collider object; `body` adds a kinematic Rigidbody on the same object.
    GameObject* Box(const std::string& name, Vector3 position, Vector3 size, bool trigger, bool body,
                    Transform* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent);
        go->transform().SetPosition(position);
        if (body) go->AddComponent<Rigidbody>();
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return go;
    }

    Recorder* Record(GameObject* go, const std::string& label) {
        auto* r = go->AddComponent<Recorder>();
        r->log = &log;
        r->label = label;
        return r;
    }

    World world;
    PhysicsSystem physics;
    HookLog log;
};

}  // namespace physics_test
