// Physics settings: the game's layer and tag asset, layer names and masks, errors for bad data,
// and registration of the component types and the asset kind.
#include <gtest/gtest.h>

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/JsonReader.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {

// The asset root and the current physics settings are global to the process, so TearDown puts both
// back after each test; without that, layers loaded by one test would still be in force for the
// next one. What the registration test registers is not undone here.
class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        Resources::SetRoot("");
        Physics::SetSettings(PhysicsSettings{});
    }
};

TEST_F(SettingsTest, GameLayersAndTagsLoadCleanFromContent) {
    Resources::SetRoot(STYLESPRINT_ASSETS);
    // An empty list means the file drew no complaint. The bad-data test below shows that a load
    // with errors still returns settings, so a successful load alone would prove less.
    EXPECT_TRUE(Resources::Validate<PhysicsSettings>(Physics::kSettingsPath).empty());
    ASSERT_TRUE(Physics::LoadSettings());
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);  // what DefaultRaycastLayers leaves out
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(11), "OpponentRoad");
    // Each layer number becomes one bit: 10 and 11 give 0x400 | 0x800 = 0xC00.
    EXPECT_EQ(LayerMask::GetMask({"PlayerRoad", "OpponentRoad"}), (1u << 10) | (1u << 11));
    // An unknown name adds no bit. Its lookup result of -1 must not be used as a shift count, so
    // the mask stays 0x400.
    EXPECT_EQ(LayerMask::GetMask({"PlayerRoad", "Nope"}), 1u << 10);
    for (const char* tag : {"Player", "Opponent", "Obstacle", "TrickZone", "Money", "BonusRoad", "HomeFillItem"}) {
        EXPECT_TRUE(Physics::settings().HasTag(tag)) << tag;
    }
    // Each runner ignores the other's road.
    EXPECT_TRUE(
        Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("OpponentRoad")));
    EXPECT_FALSE(
        Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("PlayerRoad")));
}

// One document holds five separate mistakes, and the load has to go on past each to report them
// all in one run.
TEST_F(SettingsTest, BadEntriesNameFileFieldAndExpectation) {
    const auto json = nlohmann::json::parse(R"({
        "layers": [{"index": 40, "name": "Far"}, {"index": 3, "name": "Road"}, {"index": 3, "name": "Again"},
                   {"index": 4, "name": "Road"}],
        "tags": ["Player", "Player"],
        "ignoredLayerPairs": [{"a": "Road", "b": "Missing"}]
    })");
    std::vector<std::string> errors;
    auto settings = ResourceLoader<PhysicsSettings>::Load(json, "Physics/Bad.json", errors);
    ASSERT_TRUE(settings);
    // The whole vector is compared, so number, wording and order all count: layers first, then
    // tags, then pairs, with zero-based positions.
    const std::vector<std::string> expected = {
        "Physics/Bad.json: layers[0].index: expected a layer number in 0..31, got 40",
        "Physics/Bad.json: layers[2].index: expected a layer number not used before; 3 is already \"Road\"",
        "Physics/Bad.json: layers[3].name: expected a name not used before; \"Road\" is taken",
        "Physics/Bad.json: tags[1]: expected a tag not listed before: \"Player\"",
        "Physics/Bad.json: ignoredLayerPairs[0].b: expected the name of a listed layer, got \"Missing\"",
    };
    EXPECT_EQ(errors, expected);
    // What was good is still usable.
    EXPECT_EQ(settings->LayerIndex("Road"), 3);
    // The pair naming "Missing" must be dropped whole, leaving no rule behind on layer 3, its
    // valid half.
    EXPECT_TRUE(settings->LayersCollide(3, 3));
}

TEST_F(SettingsTest, RegistrationMakesComponentsAndClaimsTheFolder) {
    RegisterPhysicsComponents();
    EXPECT_EQ(AssetCatalog::KindOf("Physics/Layers"), "physics settings");
    auto box = ComponentRegistry::Create("BoxCollider");
    // The static_cast below relies on this check; a wrong type gives null here and ends the test.
    ASSERT_TRUE(dynamic_cast<BoxCollider*>(box.get()));
    const auto json = nlohmann::json::parse(R"({"isTrigger": true, "center": [0, 0.5, 0], "size": [1, 2, 0.1]})");
    // ReadRecord fills the object in place and returns its complaints, so an empty result means
    // every field was accepted.
    EXPECT_TRUE(ReadRecord(json, *box, "gate.json").empty());
    auto* collider = static_cast<BoxCollider*>(box.get());
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_EQ(collider->center, Vector3(0, 0.5f, 0));
    EXPECT_EQ(collider->size, Vector3(1, 2, 0.1f));

    auto body = ComponentRegistry::Create("Rigidbody");
    ASSERT_TRUE(dynamic_cast<Rigidbody*>(body.get()));
    EXPECT_TRUE(
        ReadRecord(nlohmann::json::parse(R"({"isKinematic": false, "useGravity": true, "velocity": [0, 0, 15]})"),
                   *body, "runner.json")
            .empty());
    EXPECT_FALSE(static_cast<Rigidbody*>(body.get())->isKinematic);
    // A field the component does not accept is reported, not passed over.
    EXPECT_FALSE(ReadRecord(nlohmann::json::parse(R"({"mass": 2})"), *body, "runner.json").empty());
}

}  // namespace
