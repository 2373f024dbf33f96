// The game's cheats: what is typed into the panel is checked with an error naming the input and
// what it expected, and the collider painter outlines each live collider's box where it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/DevCheats.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"

namespace game {
namespace {

struct LevelNumberCase {
    const char* text;
    int count;
    int index;          // when accepted
    const char* error;  // empty: accepted
};

TEST(DevCheatsTest, ALevelNumberIsOneBasedAndWithinTheList) {
    const LevelNumberCase cases[] = {
        {"1", 40, 0, ""},
        {" 40 ", 40, 39, ""},
        {"0", 40, -1, "go to level: expected a whole number from 1 to 40, got '0'"},
        {"41", 40, -1, "go to level: expected a whole number from 1 to 40, got '41'"},
        {"3.5", 40, -1, "go to level: expected a whole number from 1 to 40, got '3.5'"},
        {"", 40, -1, "go to level: expected a whole number from 1 to 40, got ''"},
        {"two", 40, -1, "go to level: expected a whole number from 1 to 40, got 'two'"},
        {"99999999999", 40, -1, "go to level: expected a whole number from 1 to 40, got '99999999999'"},
        {"1", 0, -1, "go to level: the level list is empty"},
    };
    for (const LevelNumberCase& c : cases) {
        int index = -1;
        EXPECT_EQ(DevCheats::ParseLevelNumber(c.text, c.count, index), c.error) << "'" << c.text << "'";
        EXPECT_EQ(index, c.index) << "'" << c.text << "'";
    }
}

TEST(DevCheatsTest, MoneyIsAFiniteNumberOfZeroOrMore) {
    const std::pair<const char*, const char*> refused[] = {{"-5", "'-5'"}, {"lots", "'lots'"}, {"", "''"},
                                                           {"inf", "'inf'"}, {"nan", "'nan'"}, {"12abc", "'12abc'"}};
    for (const auto& [text, quoted] : refused) {
        float money = 7.f;
        EXPECT_EQ(DevCheats::ParseMoney(text, money), std::string("set money: expected a number of 0 or more, got ") + quoted);
        EXPECT_EQ(money, 7.f) << text;
    }
    float money = 0.f;
    EXPECT_EQ(DevCheats::ParseMoney(" 2500.5", money), "");
    EXPECT_FLOAT_EQ(money, 2500.5f);
}

TEST(DevCheatsTest, TheColliderPainterOutlinesEachEnabledBoxWhereItIs) {
    engine::World world;
    engine::GameObject* gate = world.CreateGameObject("Gate");
    gate->transform().SetLocalPosition(engine::Vector3{10.f, 0.f, 5.f});
    gate->transform().SetLocalScale(engine::Vector3{2.f, 1.f, 1.f});
    auto* box = gate->AddComponent<engine::BoxCollider>();
    box->center = engine::Vector3{0.f, 1.f, 0.f};
    box->size = engine::Vector3{1.f, 2.f, 4.f};
    auto* off = world.CreateGameObject("Off")->AddComponent<engine::BoxCollider>();
    off->SetEnabled(false);

    std::vector<engine::DevLine> lines;
    DevCheats::ColliderLines(lines);
    ASSERT_EQ(lines.size(), 12u);  // the disabled box draws nothing
    engine::Vector3 lo{1e9f}, hi{-1e9f};
    for (const engine::DevLine& l : lines) {
        for (const engine::Vector3& p : {l.from, l.to}) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    // x: 10 + 2 * [-0.5, 0.5]; y: 1 + [-1, 1]; z: 5 + [-2, 2].
    EXPECT_NEAR(lo.x, 9.f, 1e-4f);
    EXPECT_NEAR(hi.x, 11.f, 1e-4f);
    EXPECT_NEAR(lo.y, 0.f, 1e-4f);
    EXPECT_NEAR(hi.y, 2.f, 1e-4f);
    EXPECT_NEAR(lo.z, 3.f, 1e-4f);
    EXPECT_NEAR(hi.z, 7.f, 1e-4f);
}

}  // namespace
}  // namespace game
