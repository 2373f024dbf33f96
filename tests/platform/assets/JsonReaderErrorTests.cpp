// Every kind of bad value gives exactly one `file: field.path: problem` line, the field keeps its
// default, and one pass reports every problem of a file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AssetTestRecords.h"
#include "platform/assets/JsonReader.h"

using namespace assettest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Reads faulty JSON and compares the complete list of error lines, so a missing, extra or
// reordered message fails. The table pairs a document holding one bad value with the text expected
// after the file name, and each row is read into a fresh Everything. Further tests cover a root
// that is no object, several problems in one pass, and fields that sit inside a larger file and
// carry a path prefix. The expected texts lean on the names and field order in the shared records.
struct BadCase {
    const char* json;
    std::string error;  // the line without its "bad.json: "
};

// Follows the EnumNames table of Lane, so a change there must be repeated here. It stands alone
// when the JSON type is wrong, and after "unknown value ...; " when the type fits but no choice
// matches.
const std::string kLaneChoices = "expected one of Left (0), Middle (1), Right (2)";
// A raw string ends only where a closing parenthesis meets a quote, so the quotes and the "(, a)"
// inside it stay part of the text.
const std::string kColour = R"(expected a colour "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)])";

std::string Line(const std::string& path, const std::string& problem) { return "bad.json: " + path + ": " + problem; }

TEST(JsonReaderErrors, EachBadValueGivesItsMessage) {
    // Several integer rows sit one step outside their range, such as 256 against 255 and -129
    // against -128. 9223372036854775808 is one above the largest int64_t but still fits an
    // unsigned 64-bit number, so the message can show it exactly, while 1e300 is parsed as a
    // floating-point number and appears as 1e+300.
    const BadCase cases[] = {
        // Wrong JSON types.
        {R"({"enabled": 1})", "enabled: expected true or false"},
        {R"({"count": "3"})", "count: expected an integer"},
        {R"({"speed": "fast"})", "speed: expected a number"},
        {R"({"precise": null})", "precise: expected a number"},
        {R"({"title": 5})", "title: expected a string"},
        {R"({"bonus": 3})", "bonus: expected an object"},
        {R"({"stages": {}})", "stages: expected an array"},
        {R"({"weights": []})", "weights: expected an object"},
        {R"({"target": 5})", "target: expected a path string or null"},
        {R"({"level": 5})", "level: expected a resource path string or null"},
        // Unknown keys, at the top and nested.
        {R"({"nope": 1})", "nope: unknown field"},
        {R"({"bonus": {"count": 1, "colour": "red"}})", "bonus.colour: unknown field"},
        // Integers: range per width, integral values only.
        {R"({"byte": 256})", "byte: 256 is out of range [0, 255]"},
        {R"({"byte": -1})", "byte: -1 is out of range [0, 255]"},
        {R"({"tiny": -129})", "tiny: -129 is out of range [-128, 127]"},
        {R"({"ushortValue": 65536})", "ushortValue: 65536 is out of range [0, 65535]"},
        {R"({"count": 2147483648})", "count: 2147483648 is out of range [-2147483648, 2147483647]"},
        {R"({"ucount": 4294967296})", "ucount: 4294967296 is out of range [0, 4294967295]"},
        {R"({"big": 9223372036854775808})",
         "big: 9223372036854775808 is out of range [-9223372036854775808, 9223372036854775807]"},
        {R"({"count": 1e300})", "count: 1e+300 is out of range [-2147483648, 2147483647]"},
        {R"({"count": 2.5})", "count: expected an integer, got 2.5"},
        // Floats beyond float range.
        {R"({"speed": 1e39})", "speed: 1e+39 is out of range for a float"},
        {R"({"offset": [1, -1e39, 3]})", "offset[1]: -1e+39 is out of range for a float"},
        // Enumerations.
        {R"({"lane": "Center"})", "lane: unknown value \"Center\"; " + kLaneChoices},
        {R"({"lane": 7})", "lane: unknown value 7; " + kLaneChoices},
        {R"({"lane": [1]})", "lane: " + kLaneChoices},
        {R"({"mood": "Angry"})", "mood: expected an integer"},
        // Colours.
        {R"({"tint": "#12345"})", "tint: " + kColour},
        {R"({"tint": "#GG0000"})", "tint: " + kColour},
        {R"({"tint": "red"})", "tint: " + kColour},
        {R"({"tint": [1, 0]})", "tint: " + kColour},
        {R"({"tint": [1, 0, 0, 1, 1]})", "tint: " + kColour},
        {R"({"tint": [1, "0", 0]})", "tint: " + kColour},
        {R"({"tint": [1, 0, 2]})", "tint: colour components must be between 0 and 1"},
        // Vectors and Euler rotations.
        {R"({"offset": [1, 2]})", "offset: expected an array of 3 numbers"},
        {R"({"offset": [1, 2, "3"]})", "offset: expected an array of 3 numbers"},
        {R"({"offset": {"x": 1}})", "offset: expected an array of 3 numbers"},
        {R"({"rotation": [0, 90]})", "rotation: expected an array of 3 numbers"},
        // Paths into arrays, nested records and maps.
        {R"({"stages": [{}, {}, {"rewards": [{"lane": "Up"}]}]})",
         "stages[2].rewards[0].lane: unknown value \"Up\"; " + kLaneChoices},
        {R"({"stages": [{"rewards": [{}, {"count": true}]}]})", "stages[0].rewards[1].count: expected an integer"},
        {R"({"scores": [1, "x"]})", "scores[1]: expected an integer"},
        {R"({"flags": [true, 0]})", "flags[1]: expected true or false"},
        {R"({"weights": {"heavy": "yes"}})", "weights.heavy: expected a number"},
    };
    for (const BadCase& c : cases) {
        // Adds the row's JSON to a failure message, since the rows share the lines below.
        SCOPED_TRACE(c.json);
        Everything e;
        const auto errors = ReadRecord(nlohmann::json::parse(c.json), e, "bad.json");
        // ElementsAre with one matcher also demands that the list has one entry, so a follow-up
        // error for the same value would fail.
        EXPECT_THAT(errors, ElementsAre("bad.json: " + c.error));
    }
}

TEST(JsonReaderErrors, RootMustBeAnObject) {
    // Null is a valid value for a reference field, but not for the record itself.
    for (const char* json : {"[1, 2]", "3", "null", "\"text\""}) {
        Everything e;
        EXPECT_THAT(ReadRecord(nlohmann::json::parse(json), e, "bad.json"), ElementsAre("bad.json: expected an object"))
            << json;
        // A refused root must leave the whole record as it was.
        EXPECT_EQ(e, Everything{});
    }
}

TEST(JsonReaderErrors, BadValuesKeepDefaultsAndOnePassReportsEveryProblem) {
    Everything e;
    // The order in the text differs from the order of the reports: "zzz" comes first here but last
    // in the list, because the root object closes after the stage that holds "extra". The good
    // values for speed and lane stand among the bad ones to show that reading goes on past a
    // problem.
    const auto errors = ReadRecord(nlohmann::json::parse(R"({
        "zzz": 1, "count": "x", "speed": 2, "offset": [1, 2], "tint": 3,
        "stages": [{"name": "ok", "extra": 0}], "lane": "Right"
    })"),
                                   e, "bad.json");
    // Fields in Fields() order, then the unknown keys of each object as it closes.
    EXPECT_THAT(errors, ElementsAre(Line("count", "expected an integer"),
                                    Line("offset", "expected an array of 3 numbers"), Line("tint", kColour),
                                    Line("stages[0].extra", "unknown field"), Line("zzz", "unknown field")));
    // Compared with a fresh record instead of literal values, so the checks still hold if a
    // default changes.
    const Everything defaults;
    EXPECT_EQ(e.count, defaults.count);
    EXPECT_EQ(e.offset, defaults.offset);
    EXPECT_EQ(e.tint, defaults.tint);
    EXPECT_EQ(e.speed, 2.f);
    EXPECT_EQ(e.lane, Lane::Right);
    // Guards the index below. The stage is kept, with its name, although it also held an unknown
    // key.
    ASSERT_EQ(e.stages.size(), 1u);
    EXPECT_EQ(e.stages[0].name, "ok");
}

TEST(JsonReaderErrors, FieldsReadInsideALargerFileCarryTheirPrefix) {
    Reward reward;
    std::vector<std::string> errors;
    // Collects object references met while reading; Reward has none, so nothing is expected in it.
    std::vector<PendingReference> pending;
    JsonReadOptions options;
    // The key "type" belongs to the surrounding file and not to Reward. Without this entry it
    // would be reported as an unknown field, giving three errors where two are expected.
    options.ignoredKeys = {"type"};
    // The fields come from a callback instead of a record type, and the prefix is joined to each
    // field name with a dot, so "count" becomes children[0].components[1].count.
    ReadFieldsInto(
        nlohmann::json::parse(R"({"type": "Reward", "count": "many", "lane": "Left", "colour": 1})"),
        [&](FieldVisitor& v) { reward.Fields(v); }, "Level.json", "children[0].components[1]", errors, &pending,
        options);
    EXPECT_THAT(errors, ElementsAre("Level.json: children[0].components[1].count: expected an integer",
                                    "Level.json: children[0].components[1].colour: unknown field"));
    // The field after the bad count is still read; the default would be Middle.
    EXPECT_EQ(reward.lane, Lane::Left);

    // Emptied so that the check below sees the second call's lines alone.
    errors.clear();
    // With no field to name, the path in the message is the bare prefix. The list for references
    // can be null here, as Reward has none to hand over.
    ReadFieldsInto(
        nlohmann::json::array(), [&](FieldVisitor& v) { reward.Fields(v); }, "Level.json", "objects[2]", errors,
        nullptr);
    EXPECT_THAT(errors, ElementsAre("Level.json: objects[2]: expected an object"));
}

}  // namespace
