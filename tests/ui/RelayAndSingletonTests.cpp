// Contact relays deliver their object's trigger and collision hooks to listeners elsewhere;
// SingletonComponent<T>::Instance() follows the last instance woken and forgets destroyed ones.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/components/CollisionNotifier.h"
#include "core/components/SingletonComponent.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"

using namespace engine;
using namespace game;

namespace {

// Checks two small pieces of plumbing: contact relays, and the static lookup of a singleton
// component. For the relays an object is moved by setting its position, the physics is stepped
// once by hand, and the subscribed handlers append a line to one shared list. That list is
// compared as a whole, so a repeated or surplus event fails just as a lost one does. The singleton
// test needs only a world, in which it wakes and destroys two instances in turn.
class RelayTest : public ::testing::Test {
protected:
    // Time and the physics settings are static state, so each test starts them afresh.
    void SetUp() override {
        Time::Reset();
        Physics::SetSettings(PhysicsSettings{});
    }
    GameObject* Box(const char* name, Vector3 position, bool trigger, bool body, Transform* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent);
        go->transform().SetPosition(position);
        if (body) go->AddComponent<Rigidbody>();
        go->AddComponent<BoxCollider>()->isTrigger = trigger;
        return go;
    }
    World world;
    PhysicsSystem physics;
    std::vector<std::string> heard;
    // Declared last and so destroyed first, which ends the subscriptions while the list and the
    // objects behind them still exist.
    Subscriptions subs;
};

TEST_F(RelayTest, TriggerOnAChildReachesTheListenerAsEnterThenExit) {
    GameObject* element = world.CreateGameObject("Zombie");
    GameObject* zone = Box("AgroZone", {0, 0, 5}, true, false, &element->transform());
    auto* notifier = zone->AddComponent<CollisionNotifier>();
    subs += notifier->OnCustomTriggerEnter.Subscribe([this](Collider& c) { heard.push_back("enter " + c.name()); });
    subs += notifier->OnCustomTriggerExit.Subscribe([this](Collider& c) { heard.push_back("exit " + c.name()); });
    GameObject* runner = Box("Runner", {0, 0, 0}, false, true);

    // In order: outside, entering, moving within, leaving, staying out. The step to 5.2 must not
    // raise a second enter, nor the repeated 10 a second exit.
    for (float z : {0.f, 5.f, 5.2f, 10.f, 10.f}) {
        runner->transform().SetPosition({0, 0, z});
        physics.FixedStep();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Runner", "exit Runner"}));
}

TEST_F(RelayTest, CollisionEnterIsRelayedWithTheOtherSide) {
    GameObject* wall = Box("Wall", {0, 0, 5}, false, false);
    auto* notifier = wall->AddComponent<CollisionNotifier>();
    // The handler is on the wall's relay, and the collision it receives names the runner: each
    // side hears about the other.
    subs += notifier->OnCustomCollisionEnter.Subscribe(
        [this](const Collision& c) { heard.push_back("collide " + c.gameObject->name()); });
    GameObject* runner = Box("Runner", {0, 0, 0}, false, true);
    // Half a unit from the wall's centre, near enough for the two boxes to touch within a single
    // step.
    runner->transform().SetPosition({0, 0, 4.5f});
    physics.FixedStep();
    EXPECT_EQ(heard, (std::vector<std::string>{"collide Runner"}));
}

// The class passes itself as the template argument, which gives it an instance slot of its own.
class Panel : public SingletonComponent<Panel> {};

TEST(SingletonComponentTest, InstanceIsTheLastAwokenAndNullOnceDestroyed) {
    World world;
    EXPECT_EQ(Panel::Instance(), nullptr);
    Panel* first = world.CreateGameObject("First")->AddComponent<Panel>();
    EXPECT_EQ(Panel::Instance(), first);
    GameObject* inactive = world.CreateGameObject("Later");
    // Switched off before the component is added, so that its waking is put off until
    // SetActive(true) below.
    inactive->SetActive(false);
    Panel* second = inactive->AddComponent<Panel>();
    EXPECT_EQ(Panel::Instance(), first) << "not awake until its object is active";
    inactive->SetActive(true);
    EXPECT_EQ(Panel::Instance(), second) << "the newer one replaces the earlier";
    world.Destroy(&second->gameObject());
    world.FlushDestroyed();
    EXPECT_EQ(Panel::Instance(), nullptr) << "the earlier one is not brought back";
    EXPECT_NE(first, nullptr);
}

}  // namespace
