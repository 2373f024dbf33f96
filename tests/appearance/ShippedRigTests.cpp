// The shipped runners' rigs under the legs morph: whatever a legs gate does to the legs, the
// feet keep their height over the road. Runs on the real content under assets/.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "appearance/ScaleMorph.h"
#include "appearance/clothes/ClothesModule.h"
#include "core/services/AllServices.h"
#include "flow/GameModule.h"
#include "flow/data/StaticDataService.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Resources;
using engine::Transform;
using Rule = ScaleMorph::Rule;

// Drives real character templates through a leg scaling and compares the world height of both feet
// before and after it. The table at the end supplies the rule and the value, the fixture resets
// the shared time, tweens and services around each case, and the test body measures, morphs, waits
// and measures again. Components must be registered and the asset root set before a template is
// instantiated, which is why SetUp does both.
struct LegsCase {
    const char* name;
    Rule rule;
    float value;  // Add values are gate values, divided by 1000
};

class ShippedRigTest : public ::testing::TestWithParam<LegsCase> {
protected:
    // A power of two, so frame times add up without rounding in a float.
    static constexpr float kFrame = 1.f / 32.f;

    void SetUp() override {
        Resources::SetRoot(STYLESPRINT_ASSETS);
        engine::RegisterEngineModule();
        RegisterGameModule();
        RegisterClothesComponents();
        engine::Time::Reset();
        engine::TweenManager::Main().Reset();
        AllServices::Container().Clear();
        auto data = std::make_shared<StaticDataService>();
        data->Load();
        AllServices::Container().RegisterSingle<IStaticDataService>(data);
    }
    void TearDown() override {
        engine::TweenManager::Main().Reset();
        AllServices::Container().Clear();
        engine::Time::Reset();
        Resources::SetRoot("");
    }

    // Only the morph's tweens run: the animator stays out, so the feet move by the legs alone.
    void Run(float seconds) {
        // Rounds to the nearest whole frame, since a bare cast would drop one when the quotient
        // falls just short: 0.75 / 0.03125 gives 24 frames.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            engine::Time::AdvanceFrame(kFrame);
            world.RunStarts();
            engine::TweenManager::Main().Update(kFrame, kFrame);
        }
    }

    engine::World world;
};

TEST_P(ShippedRigTest, ALegsGateKeepsBothFeetOnTheRoad) {
    const LegsCase& c = GetParam();
    for (const char* character : {"Templates/Characters/Heroine", "Templates/Characters/Rival"}) {
        GameObject* go = engine::Instantiate(character);
        ASSERT_NE(go, nullptr) << character;
        auto* morph = go->GetComponent<ScaleMorph>();
        ASSERT_NE(morph, nullptr) << character;
        Transform* feet[] = {go->transform().Find("Model/Hips/UpperLeg.L/LowerLeg.L/Foot.L"),
                             go->transform().Find("Model/Hips/UpperLeg.R/LowerLeg.R/Foot.R")};
        ASSERT_TRUE(feet[0] && feet[1]) << character;
        // Lets the components' starts run before the starting heights are taken, so their set-up
        // is not counted as the morph's doing.
        Run(kFrame);
        const float before[] = {feet[0]->position().y, feet[1]->position().y};

        if (c.rule == Rule::Add) {
            morph->Add(BodyPart::Legs, c.value, 1000.f);
        } else {
            morph->Multiply(BodyPart::Legs, c.value);
        }
        Run(0.75f);
        // Without this check a morph that did nothing would pass, as unmoved feet keep their
        // height too.
        EXPECT_FALSE(morph->IsRegularScale(BodyPart::Legs)) << character << ": the legs did change";
        for (int f = 0; f < 2; ++f) {
            EXPECT_NEAR(feet[f]->position().y, before[f], 1e-3f) << character << " foot " << f;
        }
        // Clears the first character out before the second is instantiated into the same world.
        engine::Destroy(go);
        world.FlushDestroyed();
    }
}

// A Multiply row tells its direction by sign: 1.3 lengthens and -1.3 shortens by dividing. An Add
// row reaches the morph with the divisor 1000, so 300 counts as 0.3 and -200 as -0.2.
INSTANTIATE_TEST_SUITE_P(Table, ShippedRigTest,
                         ::testing::Values(LegsCase{"LongerByMultiplying", Rule::Multiply, 1.3f},
                                           LegsCase{"ShorterByDividing", Rule::Multiply, -1.3f},
                                           LegsCase{"LongerByAdding", Rule::Add, 300.f},
                                           LegsCase{"ShorterByAdding", Rule::Add, -200.f}),
                         [](const ::testing::TestParamInfo<LegsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
