// Records shared by the asset tests: `Everything` has one field of every shape the reflection
// supports; LevelInfo and Campaign back the files under tests/data/assets.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Reflection.h"
#include "platform/assets/Resources.h"
#include "platform/object/GameObject.h"

namespace assettest {

using namespace engine;

// Declares records whose Fields() methods pass their members to a FieldVisitor under a key, so one
// list serves both reading and writing. The order of those calls is the order in which keys are
// written and bad fields are reported, and kEverythingKeys repeats it for Everything, so the two
// must change together. The default values matter as well, because tests compare untouched fields
// with a freshly made record.
enum class Lane { Left, Middle, Right };
// No names: read and written as integers only.
enum class Mood : uint8_t { Calm = 0, Angry = 5 };

}  // namespace assettest

// A specialisation has to stand in the template's own namespace and be declared before its first
// use, so assettest is closed above and reopened for the records.
template <>
struct engine::EnumNames<assettest::Lane> {
    // Error messages list the choices in this order, as Left (0), Middle (1), Right (2).
    static constexpr std::pair<assettest::Lane, const char*> values[] = {
        {assettest::Lane::Left, "Left"}, {assettest::Lane::Middle, "Middle"}, {assettest::Lane::Right, "Right"}};
};

namespace assettest {

struct LevelInfo {
    static constexpr const char* kAssetKind = "level";
    std::string title;
    int32_t laps = 1;
    float length = 100.f;
    void Fields(FieldVisitor& v) {
        v.Field("title", title);
        v.Field("laps", laps);
        v.Field("length", length);
    }
};

// Covers an asset reference both as a single field and as the element of an array.
struct Campaign {
    AssetRef<LevelInfo> first;
    std::vector<AssetRef<LevelInfo>> levels;
    void Fields(FieldVisitor& v) {
        v.Field("first", first);
        v.Field("levels", levels);
    }
};

// Tests fill this with braces, as in {"coin", 5, Lane::Left}, so the members must keep their
// order.
struct Reward {
    std::string item;
    int32_t count = 1;
    // The default is not the zero value, so a lane wrongly reset to 0 would show up as Left.
    Lane lane = Lane::Middle;
    void Fields(FieldVisitor& v) {
        v.Field("item", item);
        v.Field("count", count);
        v.Field("lane", lane);
    }
    bool operator==(const Reward&) const = default;
};

struct Stage {
    std::string name;
    std::vector<Reward> rewards;
    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("rewards", rewards);
    }
    bool operator==(const Stage&) const = default;
};

struct Everything {
    bool enabled = false;
    int8_t tiny = 0;
    uint8_t byte = 0;
    int16_t shortValue = 0;
    uint16_t ushortValue = 0;
    int32_t count = 0;
    uint32_t ucount = 0;
    int64_t big = 0;
    float speed = 1.f;
    double precise = 0.0;
    std::string title = "untitled";
    Lane lane = Lane::Middle;
    Mood mood = Mood::Calm;
    Vector3 offset{0.f, 0.f, 0.f};
    Quaternion rotation = QuatIdentity;
    Color tint;
    Reward bonus;
    std::vector<Stage> stages;
    // Filled by default so that reading [7] must replace the contents: the result is {7}, not {1,
    // 2, 3, 7}.
    std::vector<int32_t> scores{1, 2, 3};
    // The elements of a vector<bool> are packed bits without a bool& of their own, so this shape
    // cannot be handled like the other arrays.
    std::vector<bool> flags;
    // The default entry "a" must vanish when a file gives only "b".
    std::map<std::string, float> weights{{"a", 1.f}};
    Ref<GameObject> target;
    AssetRef<LevelInfo> level;

    void Fields(FieldVisitor& v) {
        v.Field("enabled", enabled);
        v.Field("tiny", tiny);
        v.Field("byte", byte);
        v.Field("shortValue", shortValue);
        v.Field("ushortValue", ushortValue);
        v.Field("count", count);
        v.Field("ucount", ucount);
        v.Field("big", big);
        v.Field("speed", speed);
        v.Field("precise", precise);
        v.Field("title", title);
        v.Field("lane", lane);
        v.Field("mood", mood);
        v.Field("offset", offset);
        v.Field("rotation", rotation);
        v.Field("tint", tint);
        v.Field("bonus", bonus);
        v.Field("stages", stages);
        v.Field("scores", scores);
        v.Field("flags", flags);
        v.Field("weights", weights);
        v.Field("target", target);
        v.Field("level", level);
    }
    // Compares member by member, so a new field joins the round-trip comparison by itself,
    // provided its type has an equality operator.
    bool operator==(const Everything&) const = default;
};

// Key order of Everything::Fields, for the writer's order check.
inline const std::vector<std::string> kEverythingKeys = {
    "enabled", "tiny",    "byte",   "shortValue", "ushortValue", "count",  "ucount",   "big",
    "speed",   "precise", "title",  "lane",       "mood",        "offset", "rotation", "tint",
    "bonus",   "stages",  "scores", "flags",      "weights",     "target", "level"};

}  // namespace assettest
