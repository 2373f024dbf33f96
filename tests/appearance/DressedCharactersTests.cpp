// The runners as shipped wear clothes: a cloth gate taken by the player or the rival reaches the
// character's cloth provider, which puts the cloth on the character's own bones and hides the
// default pieces it covers. Runs on the real content under assets/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppearanceFixture.h"
#include "appearance/EntityBuilder.h"
#include "appearance/PlayerBuilder.h"
#include "appearance/clothes/ClothProvider.h"
#include "appearance/clothes/ClothesModule.h"
#include "core/data/GameEnums.h"
#include "flow/GameModule.h"
#include "flow/data/StaticDataService.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Resources;
using engine::Transform;
using Cat = ClothCategory;
using Outfit = OutfitType;

// Drives the shipped player and rival templates through cloth gates and reads the outcome back
// from the cloth provider and the renderers. SetUp has to come first, because it points resources
// at the real assets, registers the component types and fills the service container. A test then
// gets an EntityBuilder from Spawn, hands it a gate collider through TakeGate, and questions the
// provider that the same builder returns. Default pieces are judged by whether their renderer is
// enabled, leg pieces by whether their object is active.
class DressedCharactersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(STYLESPRINT_ASSETS);
        engine::RegisterEngineModule();
        RegisterGameModule();
        RegisterClothesComponents();
        // The container is reached through a static call, so services from an earlier test would
        // still be in it.
        AllServices::Container().Clear();
        auto data = std::make_shared<StaticDataService>();
        data->Load();
        AllServices::Container().RegisterSingle<IStaticDataService>(data);
    }
    // Resets the container and the resource root, which outlive the fixture. The world is a member
    // and is destroyed after this, so nothing torn down with it may count on a service.
    void TearDown() override {
        AllServices::Container().Clear();
        Resources::SetRoot("");
    }

    // The runner, with its builder initialised as the level does it (no movement needed here).
    EntityBuilder* Spawn(const std::string& runner) {
        GameObject* go = engine::Instantiate(runner);
        if (!go) return nullptr;
        // The player is looked up by its own type first, because its Initialize also takes level
        // data. The rival falls through to the plain EntityBuilder; a template with neither gives
        // null, which the tests assert against.
        if (auto* player = go->GetComponent<PlayerBuilder>()) {
            player->Initialize(nullptr, LevelMetaData{});
            return player;
        }
        auto* builder = go->GetComponent<EntityBuilder>();
        if (builder) builder->Initialize(nullptr);
        return builder;
    }

    // Takes a cloth gate of `outfit` and `category` the way a runner does: by touching it.
    void TakeGate(EntityBuilder& builder, Cat category, Outfit outfit) {
        GameObject* go = world.CreateGameObject("Cloth Gate");
        go->SetTag(TagsAndLayers::CustomizerTag);
        go->AddComponent<engine::BoxCollider>()->isTrigger = true;
        auto* gate = go->AddComponent<ClothGate>();
        gate->action = ActionType::Change;
        gate->category = category;
        gate->outfit = outfit;
        gate->blink = false;
        // Calls the handler directly, so no physics step or frame runs: the cloth must be on by
        // the time this returns.
        builder.OnTriggerEnter(*go->GetComponent<engine::Collider>());
    }

    engine::World world;
};

struct DressCase {
    const char* runner;
    Cat category;
    Outfit outfit;
    // Default pieces, relative to the character root: one the cloth covers, one it leaves.
    const char* hidden;
    // Its renderer must stay enabled, so a cloth that hid all default pieces would fail.
    const char* shown;
};

TEST_F(DressedCharactersTest, AClothGatePutsTheClothOnTheCharactersBonesAndHidesTheDefaultPiece) {
    const std::vector<DressCase> cases = {
        {"Templates/Runner/Player", Cat::Top, Outfit::Office, "Model/Top", "Model/Bottom"},
        {"Templates/Runner/Player", Cat::Hair, Outfit::Medusa, "Model/Hair", "Model/Top"},
        {"Templates/Runner/Player", Cat::Costume, Outfit::Nun, "Model/Bottom", "Model/Face"},
        {"Templates/Runner/Opponent", Cat::Bottom, Outfit::Cocktail, "Model/Bottom", "Model/Top"},
        {"Templates/Runner/Opponent", Cat::Hair, Outfit::Jasmin, "Model/Hair", "Model/Face"},
    };
    for (const DressCase& c : cases) {
        SCOPED_TRACE(std::string(c.runner) + " category " + std::to_string(static_cast<int>(c.category)) + " outfit " +
                     std::to_string(static_cast<int>(c.outfit)));
        EntityBuilder* builder = Spawn(c.runner);
        ASSERT_NE(builder, nullptr);
        auto* provider = dynamic_cast<ClothProvider*>(builder->GetClothProvider());
        ASSERT_NE(provider, nullptr) << "the character carries no cloth provider";
        Transform* character = builder->componentsHolder ? &builder->componentsHolder->transform() : nullptr;
        ASSERT_NE(character, nullptr);
        Transform* hips = character->Find("Model/Hips");
        ASSERT_EQ(provider->root.Get(), hips);
        Transform* hidden = character->Find(c.hidden);
        Transform* shown = character->Find(c.shown);
        ASSERT_NE(hidden, nullptr);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(hidden->gameObject().GetComponent<engine::Renderer>()->enabled());

        TakeGate(*builder, c.category, c.outfit);

        EXPECT_TRUE(builder->TransformHappened());
        EXPECT_TRUE(builder->CheckCloth(c.category, c.outfit));
        const CurrentCloth* worn = provider->WornCloth(c.category);
        ASSERT_NE(worn, nullptr);
        const std::vector<engine::Renderer*> renderers = worn->GetRenderers();
        EXPECT_GE(renderers.size(), 1u);
        for (engine::Renderer* r : renderers) {
            EXPECT_NE(r->transform().parent()->gameObject().name(), "Skeleton") << r->gameObject().name();
            EXPECT_TRUE(r->gameObject().activeInHierarchy()) << r->gameObject().name();
            // A piece sits on a bone; a skinned cloth bends with this character's own bones, found
            // by name when first drawn.
            auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(r);
            if (!skinned) {
                EXPECT_TRUE(r->transform().IsChildOf(hips)) << r->gameObject().name();
            } else {
                ASSERT_NE(skinned->SkinnedWorldMesh(), nullptr);
                size_t bound = 0;
                for (const auto& bone : skinned->bones) {
                    if (!bone) continue;
                    ++bound;
                    EXPECT_TRUE(bone.Get() == hips || bone->IsChildOf(hips)) << bone->gameObject().name();
                }
                EXPECT_EQ(bound, skinned->sharedMesh()->bindPoses.size()) << r->gameObject().name();
            }
        }
        EXPECT_FALSE(hidden->gameObject().GetComponent<engine::Renderer>()->enabled());
        EXPECT_TRUE(shown->gameObject().GetComponent<engine::Renderer>()->enabled());
        EXPECT_TRUE(provider->HasLegs());

        engine::Destroy(&builder->gameObject());
        world.FlushDestroyed();
    }
}

// A mermaid tail hides the legs and takes the shoes off; the next ordinary bottom brings the legs
// back, and boots that hide the feet keep the bare feet hidden.
TEST_F(DressedCharactersTest, TheMermaidTailHidesTheLegsUntilAnOrdinaryBottom) {
    EntityBuilder* builder = Spawn("Templates/Runner/Player");
    ASSERT_NE(builder, nullptr);
    auto* provider = dynamic_cast<ClothProvider*>(builder->GetClothProvider());
    ASSERT_NE(provider, nullptr);
    // An empty list would make the zero count below pass for nothing, and front() needs an
    // element.
    ASSERT_FALSE(provider->legsRenderers.empty());
    // Counts the leg objects active at the moment of the call; an empty reference counts as not
    // shown.
    auto legsShown = [&] {
        int shown = 0;
        for (const auto& leg : provider->legsRenderers) shown += leg && leg->activeSelf() ? 1 : 0;
        return shown;
    };
    const int legs = static_cast<int>(provider->legsRenderers.size());

    // Shoes go on first, so their absence after the tail shows that the tail took them off.
    TakeGate(*builder, Cat::Shoes, Outfit::Office);
    ASSERT_NE(provider->WornCloth(Cat::Shoes), nullptr);
    TakeGate(*builder, Cat::Bottom, Outfit::Ariel);
    EXPECT_FALSE(provider->HasLegs());
    EXPECT_EQ(legsShown(), 0);
    EXPECT_EQ(provider->WornCloth(Cat::Shoes), nullptr);

    TakeGate(*builder, Cat::Bottom, Outfit::Office);
    EXPECT_TRUE(provider->HasLegs());
    EXPECT_EQ(legsShown(), legs);
    // These boots hide one leg piece, and it must be the first in legsRenderers, so the order of
    // that list matters.
    TakeGate(*builder, Cat::Shoes, Outfit::Nun);
    EXPECT_EQ(legsShown(), legs - 1);
    EXPECT_FALSE(provider->legsRenderers.front()->activeSelf());
}

}  // namespace
}  // namespace game::testing
