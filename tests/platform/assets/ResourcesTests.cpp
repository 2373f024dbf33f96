// Resources over tests/data/assets: loading by path (spaces included), caching, paths that must
// not leave the root, listing, custom loaders, and AssetRef checks that name the field at fault.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "AssetTestRecords.h"
#include "platform/assets/Resources.h"

using namespace assettest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

namespace assettest {

// A kind that keeps its raw JSON, loaded through a ResourceLoader specialisation.
struct RawText {
    // AssetRef<RawText>().KindName() is expected to return exactly this text, so rewording it
    // breaks the AssetRef test further down.
    static constexpr const char* kAssetKind = "raw text";
    nlohmann::json json;
};

// A kind whose loader asks for the very asset it is loading.
struct SelfLoading {};

// A kind whose loader trips over data it did not expect.
struct Throwing {};

}  // namespace assettest

// An explicit specialisation has to be declared before the first use that would instantiate the
// general template, so these loaders stand above the tests that load their kinds.
template <>
struct engine::ResourceLoader<RawText> {
    static std::unique_ptr<RawText> Load(const nlohmann::json& json, const std::string& file,
                                         std::vector<std::string>& errors) {
        // A null return plus a line in errors is how this loader refuses a file. value() falls
        // back to "" when there is no title, so an untitled object loads. The same "Broken" file
        // still loads as a LevelInfo, which lets a test tell the two kinds apart.
        if (json.value("title", "") == "Broken") {
            errors.push_back(file + ": rejected");
            return nullptr;
        }
        auto raw = std::make_unique<RawText>();
        raw->json = json;
        return raw;
    }
};

template <>
struct engine::ResourceLoader<SelfLoading> {
    static std::unique_ptr<SelfLoading> Load(const nlohmann::json&, const std::string&,
                                             std::vector<std::string>& errors) {
        // The path is fixed, so the loader asks for itself just when the test loads this same
        // path. The inner result is dropped, but its message lands in the caller's errors. The
        // outer load still returns an object, which is why the test expects a non-null pointer
        // together with one error.
        Resources::TryLoad<SelfLoading>("Levels/Level 1", errors);
        return std::make_unique<SelfLoading>();
    }
};

template <>
struct engine::ResourceLoader<Throwing> {
    // at() throws when an object lacks the key, so the exception leaves Load with nothing added to
    // errors. The test expects the caller to catch it and turn it into one "cannot load" line.
    static std::unique_ptr<Throwing> Load(const nlohmann::json& json, const std::string&, std::vector<std::string>&) {
        (void)json.at("missing");
        return std::make_unique<Throwing>();
    }
};

namespace {

// Resource paths are relative to this folder and leave out the extension: "Campaign" stands for
// Campaign.json here, and messages name the file with its extension.
const std::filesystem::path kRoot = std::filesystem::path(STYLESPRINT_TEST_ASSETS) / "assets";

// Routes spdlog's default logger into memory for the life of the object.
class LogCapture {
public:
    // The sink keeps the last 64 messages and drops the oldest beyond that, so a test that expects
    // more lines needs a larger number. The logger in use is remembered here, before the body
    // replaces it.
    LogCapture() : _sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)), _previous(spdlog::default_logger()) {
        auto logger = std::make_shared<spdlog::logger>("capture", _sink);
        // The bare message, without time or level, lets tests compare whole lines.
        logger->set_pattern("%v");
        spdlog::set_default_logger(logger);
    }
    // Runs on an early return from a failed ASSERT as well, so later tests get the usual logger
    // back.
    ~LogCapture() { spdlog::set_default_logger(_previous); }
    // Returns the lines held so far, oldest first. Reading does not empty the sink, so counts from
    // repeated calls are totals since construction.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines = _sink->last_formatted();
        // The formatter ends each message with the platform's line ending, which would defeat the
        // exact comparisons.
        for (std::string& line : lines) {
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        }
        return lines;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> _sink;
    std::shared_ptr<spdlog::logger> _previous;
};

// Root and cache are shared by the whole process. SetUp sets the root anew because one test leaves
// it on a subfolder, and TearDown clears the cache so that no test is served objects loaded by
// another.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(kRoot); }
    void TearDown() override { Resources::Clear(); }
};

TEST_F(ResourcesTest, LoadsByPathWithSpacesAndCachesPerTypeAndPath) {
    const std::string path = "Gameplay/_GlobalSettings/Meta Settings";
    ASSERT_TRUE(Resources::Exists(path));
    const LevelInfo* meta = Resources::Load<LevelInfo>(path);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->title, "Meta");
    EXPECT_EQ(meta->laps, 3);
    EXPECT_EQ(meta->length, 2.5f);
    EXPECT_EQ(Resources::Load<LevelInfo>(path), meta) << "the second load is the cached object";

    const RawText* raw = Resources::Load<RawText>(path);
    ASSERT_NE(raw, nullptr);
    // The two types are unrelated, so their addresses can be compared only as void pointers.
    // Different addresses show that the type is part of the cache key along with the path.
    EXPECT_NE(static_cast<const void*>(raw), static_cast<const void*>(meta));
    EXPECT_EQ(raw->json.at("laps"), 3);

    // Read before the unload, since the check is that the number moves, not which value it takes.
    // After the unload the test compares values instead of addresses, because a new object may be
    // placed where the old one was.
    const uint64_t generation = Resources::Generation();
    Resources::Unload(path);
    EXPECT_NE(Resources::Generation(), generation);
    const LevelInfo* reloaded = Resources::Load<LevelInfo>(path);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->laps, 3);
}

TEST_F(ResourcesTest, ProblemsAreLoggedOnceAndTheAssetStillLoadsWithDefaults) {
    LogCapture log;
    const LevelInfo* broken = Resources::Load<LevelInfo>("Levels/Broken Level");
    // A repeated load must not log the field fault again.
    Resources::Load<LevelInfo>("Levels/Broken Level");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->title, "Broken");
    EXPECT_EQ(broken->laps, 1);

    EXPECT_EQ(Resources::Load<LevelInfo>("Levels/Missing"), nullptr);
    // A failed load is remembered too: the second attempt returns null again and adds no line.
    EXPECT_EQ(Resources::Load<LevelInfo>("Levels/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<LevelInfo>("Levels/Not Json"), nullptr);
    EXPECT_EQ(Resources::Load<RawText>("Levels/Broken Level"), nullptr) << "a loader may refuse";

    // Six loads give four lines: the broken level and the missing file were each asked for twice
    // but logged once, "Not Json" adds one, and the refusal by the RawText loader adds one under
    // the same path as the first line.
    const auto lines = log.Lines();
    ASSERT_THAT(lines, SizeIs(4));
    EXPECT_EQ(lines[0], "Levels/Broken Level.json: laps: expected an integer");
    EXPECT_EQ(lines[1], "Levels/Missing.json: file not found");
    EXPECT_THAT(lines[2], StartsWith("Levels/Not Json.json: invalid JSON: parse error at line 2"));
    EXPECT_EQ(lines[3], "Levels/Broken Level.json: rejected");

    // TryLoad hands the same cached problems to a caller, without logging again.
    std::vector<std::string> errors;
    EXPECT_EQ(Resources::TryLoad<LevelInfo>("Levels/Broken Level", errors), broken);
    EXPECT_THAT(errors, ElementsAre("Levels/Broken Level.json: laps: expected an integer"));
    EXPECT_THAT(log.Lines(), SizeIs(4));
}

TEST_F(ResourcesTest, PathsCannotLeaveTheRoot) {
    // Joining a root with an absolute path yields the absolute path alone, so a plain join would
    // let this one through to a file that exists.
    const std::string absoluteToRealFile = (kRoot / "Campaign").string();
    // Several entries, such as "Levels/../Campaign" and "./Campaign", would resolve to real files
    // inside the root and are still refused for their form. The last needs its explicit length of
    // 9 (4 + the zero byte + 4), since building it from a plain literal would stop at the zero
    // byte and leave "Camp".
    const std::string rejected[] = {"../x",
                                    "/etc/passwd",
                                    absoluteToRealFile,
                                    "a\\b",
                                    "Levels\\Level 1",
                                    "",
                                    "Levels/../Campaign",
                                    "./Campaign",
                                    "Levels//Level 1",
                                    "Levels/Level 1/",
                                    "..",
                                    std::string("Camp\0aign", 9)};
    // Shows that the file is there, so the refusals below come from how a path is written and not
    // from a missing asset.
    ASSERT_TRUE(Resources::Exists("Campaign"));
    LogCapture log;
    for (const std::string& path : rejected) {
        SCOPED_TRACE(path);
        std::string problem;
        EXPECT_FALSE(Resources::IsValidPath(path, &problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_EQ(Resources::Load<LevelInfo>(path), nullptr);
        nlohmann::json json;
        std::vector<std::string> errors;
        EXPECT_FALSE(Resources::ReadJson(path, json, errors));
        // The problem text from IsValidPath must reappear word for word after the quoted path, so
        // both calls have to share one wording.
        EXPECT_THAT(errors, ElementsAre("\"" + path + "\": invalid resource path: " + problem));
    }
    // Twelve paths pass through four calls each, yet twelve lines are expected: Load logs, while
    // IsValidPath, Exists and ReadJson just report back. The count stays well under the 64 lines
    // the capture holds.
    EXPECT_THAT(log.Lines(), SizeIs(std::size(rejected))) << "one logged line per rejected load";

    // A root one level down: the parent's files exist but stay out of reach.
    Resources::SetRoot(kRoot / "Levels");
    EXPECT_TRUE(Resources::Exists("Level 1"));
    EXPECT_EQ(Resources::Load<LevelInfo>("../Campaign"), nullptr);
}

TEST_F(ResourcesTest, ListsResourcePathsSorted) {
    EXPECT_THAT(Resources::List("Levels"),
                ElementsAre("Levels/Broken Level", "Levels/Level 1", "Levels/Not Json", "Levels/Sub/Deep"));
    // A trailing slash is accepted for a folder to list, although "Levels/Level 1/" is refused as
    // an asset path.
    EXPECT_THAT(Resources::List("Levels/"),
                ElementsAre("Levels/Broken Level", "Levels/Level 1", "Levels/Not Json", "Levels/Sub/Deep"));
    // Without an argument the listing starts at the root. It descends into subfolders and goes by
    // file, not content, so "Levels/Not Json" appears although it cannot be parsed.
    EXPECT_THAT(Resources::List(),
                ElementsAre("Campaign", "Gameplay/_GlobalSettings/Meta Settings", "Levels/Broken Level",
                            "Levels/Level 1", "Levels/Not Json", "Levels/Sub/Deep"));
    EXPECT_THAT(Resources::List("Nowhere"), IsEmpty());
    // Capturing starts after the "Nowhere" call, so the single line belongs to the invalid path
    // "..".
    LogCapture log;
    EXPECT_THAT(Resources::List(".."), IsEmpty());
    EXPECT_THAT(log.Lines(), SizeIs(1));
}

TEST_F(ResourcesTest, ReadJsonGivesTheRawFile) {
    nlohmann::json json;
    std::vector<std::string> errors;
    ASSERT_TRUE(Resources::ReadJson("Campaign", json, errors));
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(json.at("first"), "Levels/Level 1");
    EXPECT_EQ(json.at("levels").size(), 5u);
}

TEST_F(ResourcesTest, LoaderFaultsAreReportedNotFatal) {
    std::vector<std::string> errors;
    EXPECT_NE(Resources::TryLoad<SelfLoading>("Levels/Level 1", errors), nullptr);
    EXPECT_THAT(errors, ElementsAre("Levels/Level 1.json: the asset needs itself to load (circular reference)"));

    // Emptied so that the count below covers the throwing loader alone.
    errors.clear();
    EXPECT_EQ(Resources::TryLoad<Throwing>("Levels/Level 1", errors), nullptr);
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0], StartsWith("Levels/Level 1.json: cannot load: "));
    EXPECT_THAT(Resources::Validate<Throwing>("Levels/Level 1"), SizeIs(1));
}

TEST_F(ResourcesTest, AssetRefGetsThroughTheCacheAndFollowsReloads) {
    AssetRef<LevelInfo> ref("Levels/Level 1");
    const LevelInfo* level = ref.Get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->title, "First");
    EXPECT_EQ(level, Resources::Load<LevelInfo>("Levels/Level 1"));

    Resources::Clear();
    const LevelInfo* again = ref.Get();
    // Compares with what the cache holds now instead of with the old pointer, which must not be
    // used after Clear.
    EXPECT_EQ(again, Resources::Load<LevelInfo>("Levels/Level 1"))
        << "a cleared cache is not read through a stale pointer";

    // Changing the public path must be enough: Get has to notice it and not return the level it
    // found for the old path.
    ref.path = "Levels/Sub/Deep";
    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_EQ(ref.Get()->title, "Deep");

    EXPECT_EQ(AssetRef<LevelInfo>().Get(), nullptr);
    EXPECT_STREQ(AssetRef<LevelInfo>().KindName(), "level");
    EXPECT_STREQ(AssetRef<RawText>().KindName(), "raw text");
    EXPECT_STREQ(AssetRef<Reward>().KindName(), "asset");
}

TEST_F(ResourcesTest, AssetChecksNameTheFieldAndTheFault) {
    struct CheckCase {
        std::string path;
        bool ok;
        std::vector<std::string> errors;
    };
    // An empty path counts as an unset reference and passes. A level that loads with defaults
    // still fails the check, because any problem recorded for it makes the reference faulty.
    const CheckCase cases[] = {
        {"", true, {}},
        {"Levels/Level 1", true, {}},
        {"Levels/Missing", false, {"no such level \"Levels/Missing\""}},
        {"Levels/Broken Level", false, {"Levels/Broken Level.json: laps: expected an integer"}},
        {"Levels/Not Json", false, {}},  // checked by prefix below
        {"../outside", false, {"invalid level path \"../outside\": \".\" and \"..\" are not allowed"}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<std::string> errors;
        EXPECT_EQ(AssetRef<LevelInfo>(c.path).Check(errors), c.ok);
        if (c.path == "Levels/Not Json") {
            ASSERT_THAT(errors, SizeIs(1));
            EXPECT_THAT(errors[0], StartsWith("Levels/Not Json.json: invalid JSON: "));
        } else {
            // Compares the whole list, so the passing rows also prove that nothing was added to
            // errors.
            EXPECT_EQ(errors, c.errors);
        }
    }

    // Loading for the game does not look into references; validating does, with field paths.
    std::vector<std::string> loadErrors;
    ASSERT_NE(Resources::TryLoad<Campaign>("Campaign", loadErrors), nullptr);
    EXPECT_THAT(loadErrors, IsEmpty());
    // Each line is built from the file, the field with its index, then the text a reference check
    // gives. Campaign holds five levels, and the faults sit at indexes 1 to 3, so entries 0 and 4
    // must add no line.
    EXPECT_THAT(
        Resources::Validate<Campaign>("Campaign"),
        ElementsAre("Campaign.json: levels[1]: no such level \"Levels/Missing\"",
                    "Campaign.json: levels[2]: Levels/Broken Level.json: laps: expected an integer",
                    "Campaign.json: levels[3]: invalid level path \"../outside\": \".\" and \"..\" are not allowed"));
    EXPECT_THAT(Resources::Validate<LevelInfo>("Levels/Level 1"), IsEmpty());
    EXPECT_THAT(Resources::Validate<LevelInfo>("Levels/Missing"), ElementsAre("Levels/Missing.json: file not found"));
    // A kind without a Check of its own is validated by loading it.
    EXPECT_THAT(Resources::Validate<RawText>("Levels/Broken Level"), ElementsAre("Levels/Broken Level.json: rejected"));
}

}  // namespace
