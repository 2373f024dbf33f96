// JsonWriter -> text -> JsonReader gives back the same values, keys in Fields() order, floats bit
// for bit; and the accepted spellings of each shape (hex colours, enum names, nulls) read right.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

#include "AssetTestRecords.h"
#include "platform/assets/JsonReader.h"
#include "platform/assets/JsonWriter.h"
#include "platform/object/World.h"

using namespace assettest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes records to JSON text, parses it and reads it into a second record, then compares the two.
// The writer's result is an ordered_json, which keeps the order of insertion, so KeysOf can check
// the order of keys. The text is parsed into a plain json, which sorts its keys, so the reader
// cannot depend on their order. Object references come back as pending entries, not as objects, so
// the test sets the target by hand before the final comparison. The last test checks the reader
// alone, against the spellings it accepts.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, _] : object.items()) keys.push_back(key);
    return keys;
}

TEST(JsonRoundTrip, EveryShapeReadsBackEqualWithKeysInFieldsOrder) {
    // Declared before the records, and so destroyed after the references that point into it.
    World world;
    GameObject* head = world.CreateGameObject("Head");

    Everything in;
    in.enabled = true;
    // The integers sit at an end of their type's range, where a narrowing or sign mistake would
    // change the value.
    in.tiny = -128;
    in.byte = 255;
    in.shortValue = -32768;
    in.ushortValue = 65535;
    in.count = std::numeric_limits<int32_t>::min();
    in.ucount = std::numeric_limits<uint32_t>::max();
    in.big = std::numeric_limits<int64_t>::min();
    in.speed = 0.1f;
    in.precise = static_cast<double>(0.1f);  // a double that happens to be a float: must stay exact
    // Mixes a two-byte UTF-8 character with a quote, a backslash and a tab, which JSON has to
    // escape.
    in.title = "Sprint \"\xC3\x98\" / \\ tab\t";
    in.lane = Lane::Right;
    in.mood = Mood::Angry;
    in.offset = {1.5f, -2.f, 1e-3f};
    in.rotation = EulerToQuat({10.f, 200.f, 30.f});
    in.tint = Color(0.25f, 0.5f, 0.75f, 0.1f);
    in.bonus = {"coin", 5, Lane::Left};
    // The second stage has no rewards, so an empty nested array makes the trip too.
    in.stages = {{"one", {{"gem", 2, Lane::Right}}}, {"two", {}}};
    in.scores = {3, 1, 2, 9};
    in.flags = {true, false, true};
    // A std::map sorts its keys, so "a" comes first whatever the order here. Its value differs
    // from the default of 1.
    in.weights = {{"b", 2.5f}, {"a", -1.f}};
    in.target = head;
    in.level.path = "Levels/Level 1";

    // The writer asks this function for the path of a reference; the empty string is the answer
    // for an object other than head.
    const auto out = WriteRecord(
        in, [&](const RefBase& ref) { return ref.GetObject() == head ? std::string("Body/Head") : std::string(); });

    EXPECT_EQ(KeysOf(out), kEverythingKeys);
    EXPECT_EQ(KeysOf(out["bonus"]), (std::vector<std::string>{"item", "count", "lane"}));
    EXPECT_EQ(out["lane"], 2) << "enums are written as integers";
    EXPECT_EQ(out["mood"], 5);
    // Widened to double, 0.1f would print as 0.10000000149011612. The field "precise" holds that
    // same number as a real double and must keep those digits, so the two types need different
    // treatment.
    EXPECT_EQ(out["speed"].dump(), "0.1") << "floats are written in their shortest form";
    EXPECT_EQ(out["tint"].dump(), "[0.25,0.5,0.75,0.1]");
    EXPECT_EQ(out["target"], "Body/Head");
    EXPECT_EQ(out["level"], "Levels/Level 1");

    // Going through text, instead of handing over the writer's object, brings escaping and number
    // formatting into the test.
    const nlohmann::json text = nlohmann::json::parse(out.dump(2));
    Everything back;
    // Removes the default entries, so whatever is found in these containers afterwards came from
    // the file.
    back.scores.clear();
    back.weights.clear();
    // The reader is used directly here because the pending references are taken from it after
    // reading.
    JsonReader reader("round.json", text);
    reader.Read(back);
    EXPECT_THAT(reader.Errors(), IsEmpty());

    const auto pending = reader.TakePendingReferences();
    ASSERT_EQ(pending.size(), 1u);
    // The entry points at the field inside this very record, so the record must stay where it is
    // until the reference is filled in.
    EXPECT_EQ(pending[0].ref, &back.target);
    EXPECT_EQ(pending[0].path, "Body/Head");
    EXPECT_EQ(*pending[0].target, typeid(GameObject));
    EXPECT_EQ(pending[0].fieldPath, "target");
    EXPECT_TRUE(back.target.IsUnassigned()) << "the reader leaves references to the tree builder";

    EXPECT_EQ(std::bit_cast<uint64_t>(back.precise), std::bit_cast<uint64_t>(in.precise));
    // Rotations travel as Euler degrees, so only the orientation is kept, not the bits.
    EXPECT_NEAR(std::abs(glm::dot(back.rotation, in.rotation)), 1.f, 1e-5f);
    // Rotation is only nearly equal and the target is still unassigned. Copying both over lets the
    // one comparison below cover the remaining fields exactly.
    back.rotation = in.rotation;
    back.target = in.target;
    EXPECT_EQ(back, in);
}

TEST(JsonRoundTrip, FloatsSurviveBitForBit) {
    struct Floats {
        std::vector<float> values;
        Vector3 vector{0.f};
        Color color;
        void Fields(FieldVisitor& v) {
            v.Field("values", values);
            v.Field("vector", vector);
            v.Field("color", color);
        }
    };
    Floats in;
    // The literal 16777217.f already rounds to 16777216, as a float holds 24 significant bits.
    // FLT_MAX in its shortest form is 3.4028235e+38, which as a double lies slightly above
    // FLT_MAX, so a reader that compared the double directly with that limit would refuse it. The
    // value 3.4028233e38f is the next float below.
    in.values = {0.1f,
                 1.f / 3.f,
                 1e-7f,
                 -0.f,
                 123456.789f,
                 16777217.f,
                 std::nextafter(1.f, 2.f),
                 FLT_MAX,
                 -FLT_MAX,
                 FLT_MIN,
                 std::numeric_limits<float>::denorm_min(),
                 3.4028233e38f,
                 7.038531e-26f};
    in.vector = {FLT_MAX, std::numeric_limits<float>::denorm_min(), -0.3f};
    in.color = Color(1.f / 255.f, 0.3f, 0.7f, 1.f / 3.f);

    const nlohmann::json text = nlohmann::json::parse(WriteRecord(in).dump());
    Floats back;
    EXPECT_THAT(ReadRecord(text, back, "floats.json"), IsEmpty());
    // Must hold before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(back.values.size(), in.values.size());
    for (size_t i = 0; i < in.values.size(); ++i) {
        // Compares bits because == takes -0 and 0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(back.values[i]), std::bit_cast<uint32_t>(in.values[i]))
            << "value " << i << " = " << in.values[i] << " written as " << text["values"][i].dump();
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(back.vector[i]), std::bit_cast<uint32_t>(in.vector[i]));
    EXPECT_EQ(back.color, in.color);
}

TEST(JsonRoundTrip, UnsetReferencesAndAssetsAreWrittenAsNull) {
    World world;
    Everything in;
    // The reference is set, so the null expected below comes from the absent path function and not
    // from an empty reference.
    in.target = world.CreateGameObject("Somebody");
    // Without a path function, and for an empty asset path, the writer writes null.
    const auto out = WriteRecord(in);
    EXPECT_TRUE(out["target"].is_null());
    EXPECT_TRUE(out["level"].is_null());
}

struct AcceptCase {
    const char* json;
    // Receives the whole record, so a row can check one field or compare everything.
    std::function<void(const Everything&)> check;
};

TEST(JsonReader, AcceptsEveryDocumentedSpelling) {
    const AcceptCase cases[] = {
        {R"({})",
         [](const Everything& e) {
             // The loop below sets this path before reading, so the expected record needs it as
             // well.
             Everything defaults;
             defaults.level.path = "Levels/Previous";
             EXPECT_EQ(e, defaults) << "missing keys keep their defaults";
         }},
        {R"({"count": 3.0, "speed": 3})",
         [](const Everything& e) {
             // The spelling 3.0 is accepted for an integer because it has no fractional part; 2.5
             // would be an error.
             EXPECT_EQ(e.count, 3);
             EXPECT_EQ(e.speed, 3.f);
         }},
        {R"({"big": 9223372036854775807, "byte": 255})",
         [](const Everything& e) {
             EXPECT_EQ(e.big, std::numeric_limits<int64_t>::max());
             EXPECT_EQ(e.byte, 255);
         }},
        {R"({"big": -9223372036854775808})",
         [](const Everything& e) { EXPECT_EQ(e.big, std::numeric_limits<int64_t>::min()); }},
        {R"({"lane": "Right", "mood": 5})",
         [](const Everything& e) {
             // Lane is given by name, while Mood has no names and takes only the integer.
             EXPECT_EQ(e.lane, Lane::Right);
             EXPECT_EQ(e.mood, Mood::Angry);
         }},
        {R"({"lane": 0})", [](const Everything& e) { EXPECT_EQ(e.lane, Lane::Left); }},
        {R"({"tint": "#FF000080"})",
         [](const Everything& e) { EXPECT_EQ(e.tint, Color(1.f, 0.f, 0.f, 128.f / 255.f)); }},
        {R"({"tint": "#00ff7f"})", [](const Everything& e) { EXPECT_EQ(e.tint, Color(0.f, 1.f, 127.f / 255.f, 1.f)); }},
        {R"({"tint": [0.5, 0.25, 0]})", [](const Everything& e) { EXPECT_EQ(e.tint, Color(0.5f, 0.25f, 0.f, 1.f)); }},
        {R"({"tint": [0, 1, 0, 0.5]})", [](const Everything& e) { EXPECT_EQ(e.tint, Color(0.f, 1.f, 0.f, 0.5f)); }},
        {R"({"scores": [7]})", [](const Everything& e) { EXPECT_EQ(e.scores, std::vector<int32_t>{7}); }},
        {R"({"scores": []})", [](const Everything& e) { EXPECT_TRUE(e.scores.empty()); }},
        {R"({"weights": {"b": 2}})",
         [](const Everything& e) {
             EXPECT_EQ(e.weights, (std::map<std::string, float>{{"b", 2.f}}))
                 << "the map holds exactly the file's keys";
         }},
        {R"({"rotation": [0, 90, 0]})",
         [](const Everything& e) {
             // A quaternion and its negation describe the same rotation, so the sign of the dot
             // product is dropped before comparing it with 1.
             EXPECT_NEAR(std::abs(glm::dot(e.rotation, EulerToQuat({0.f, 90.f, 0.f}))), 1.f, 1e-6f);
         }},
        {R"({"level": "Levels/Level 1", "target": "Body"})",
         [](const Everything& e) { EXPECT_EQ(e.level.path, "Levels/Level 1"); }},
        {R"({"level": null, "target": null})", [](const Everything& e) { EXPECT_TRUE(e.level.path.empty()); }},
        {R"({"level": ""})", [](const Everything& e) { EXPECT_TRUE(e.level.path.empty()); }},
        {R"({"stages": [{"rewards": [{}, {"lane": "Left"}]}]})",
         [](const Everything& e) {
             // A failed ASSERT returns from this lambda only, which is enough to protect the index
             // below; the loop goes on with the next row.
             ASSERT_EQ(e.stages.size(), 1u);
             // The empty object becomes a Reward with its defaults, lane Middle included, and the
             // second one changes the lane alone.
             EXPECT_EQ(e.stages[0].rewards, (std::vector<Reward>{{}, {"", 1, Lane::Left}}));
         }},
    };
    for (const AcceptCase& c : cases) {
        SCOPED_TRACE(c.json);
        Everything e;
        e.level.path = "Levels/Previous";  // so that null visibly clears it
        // A row that names a target passes too: "Body" is not looked up here, so its absence is no
        // error.
        EXPECT_THAT(ReadRecord(nlohmann::json::parse(c.json), e, "ok.json"), IsEmpty());
        c.check(e);
    }
}

}  // namespace
