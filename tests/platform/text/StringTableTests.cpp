// The string table: the fall-back from the language to English to the key (logged once), a
// broken language file named with its file (and its key), the "{n}" places, the language read
// from the locale, and the content check that keeps the languages in step with English.
#include "platform/text/StringTable.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders, and the removal clears what an earlier run with the same id may have left.
        root = fs::path(::testing::TempDir()) / ("string_table_" + std::to_string(getpid()));
        fs::remove_all(root);
        Write("en", R"({"Menu.Start": "START", "Level.Label": "LEVEL {0}", "Only.English": "ENGLISH ONLY"})");
        Write("es", R"({"Menu.Start": "JUGAR", "Level.Label": "NIVEL {0}"})");
        // The resource root is global state, so it is remembered before a test can change it, and
        // TearDown puts it back for the tests that follow.
        previousRoot = Resources::Root();
    }
    void TearDown() override {
        Resources::SetRoot(previousRoot);
        table.Reset();
        fs::remove_all(root);
    }
    void Write(const std::string& language, const std::string& text) {
        fs::create_directories(root / "Strings");
        // Opening the stream replaces the whole file, so a test can overwrite a table from SetUp.
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the next call reads it.
        std::ofstream(root / "Strings" / (language + ".json")) << text;
    }

    fs::path root;
    fs::path previousRoot;
    StringTable table;
};

TEST_F(StringTableTest, ALanguageFallsBackToEnglishThenToTheKeyLoggedOnce) {
    LogCapture log;
    ASSERT_TRUE(table.Load(root, "es"));
    EXPECT_EQ(table.language(), "es");
    EXPECT_EQ(table.Get("Menu.Start"), "JUGAR");
    EXPECT_EQ(table.Get("Only.English"), "ENGLISH ONLY");
    EXPECT_EQ(table.Get("No.Such.Key"), "No.Such.Key");
    EXPECT_EQ(table.Get("No.Such.Key"), "No.Such.Key");
    EXPECT_EQ(log.Count(spdlog::level::warn, "No.Such.Key"), 1u) << "a missing key is logged once";
    // Find reports a missing key as null, while Get returns the key itself so that a label has
    // something to show.
    EXPECT_EQ(table.Find("No.Such.Key"), nullptr);
    EXPECT_EQ(table.Format("Level.Label", {"7"}), "NIVEL 7");
    // Switching language needs no new Load: the table keeps using the root it was given before.
    table.SetLanguage("en");
    EXPECT_EQ(table.Get("Menu.Start"), "START");
    EXPECT_EQ(table.AvailableLanguages(), (std::vector<std::string>{"en", "es"}));
}

// Two arguments fill {0} and {1} wherever they occur and in any order, and {2} has no argument, so
// it stays as written.
TEST_F(StringTableTest, FormatFillsEveryPlaceAndLeavesOnesWithoutAnArgument) {
    Write("en", R"({"Two": "{1} before {0}, {0} again, {2} stays"})");
    table.Load(root, "en");
    EXPECT_EQ(table.Format("Two", {"a", "b"}), "b before a, a again, {2} stays");
    // Filling one number after another over the whole text would turn the inserted {1} into x and
    // give "x before x". The expected result needs a single pass over the template.
    EXPECT_EQ(table.Format("Two", {"{1}", "x"}), "x before {1}, {1} again, {2} stays")
        << "what an argument brings in is never filled again";
}

struct BrokenCase {
    const char* name;
    const char* spanish;      // the es.json written
    const char* expectedLog;  // a fragment of the error
    const char* startText;    // what "Menu.Start" reads in Spanish afterwards
};
// GoogleTest finds this function through the namespace of BrokenCase and uses it to print the
// parameter. Without it the struct would be shown as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class BrokenLanguageFileTest : public StringTableTest, public ::testing::WithParamInterface<BrokenCase> {};

// The damage decides how much is lost. A file that cannot be read as an object gives no Spanish at
// all, so Menu.Start reads START. One bad entry costs just that entry: Menu.Start stays JUGAR and
// Level.Label falls back to English.
TEST_P(BrokenLanguageFileTest, IsNamedWithItsFileAndKeyAndEnglishIsUsed) {
    const BrokenCase c = GetParam();
    Write("es", c.spanish);
    LogCapture log;
    EXPECT_TRUE(table.Load(root, "es")) << "English is still there";
    EXPECT_TRUE(log.Contains(spdlog::level::err, c.expectedLog)) << "the log names the file and what is wrong";
    EXPECT_EQ(table.Get("Menu.Start"), c.startText);
    EXPECT_EQ(table.Get("Level.Label"), "LEVEL {0}");
}

// The last argument names each test after its row. GoogleTest needs these names to be unique and
// free of spaces and punctuation, so keep name to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLanguageFileTest,
    ::testing::Values(BrokenCase{"NotJson", R"({"Menu.Start": "JUGAR",)", "Strings/es.json: not valid JSON", "START"},
                      BrokenCase{"NotAnObject", R"(["JUGAR"])", "Strings/es.json: expected an object", "START"},
                      BrokenCase{"ATextThatIsNoText", R"({"Menu.Start": "JUGAR", "Level.Label": 7})",
                                 "Strings/es.json: field 'Level.Label': expected a text", "JUGAR"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StringTableTest, ALanguageWithoutATableOrWithABadCodeIsEnglish) {
    LogCapture log;
    table.Load(root, "fr");
    EXPECT_EQ(table.language(), "en");
    EXPECT_EQ(table.Get("Menu.Start"), "START");
    // A stored setting must not be able to point the reader at another file.
    table.SetLanguage("../../secrets");
    EXPECT_EQ(table.language(), "en");
    EXPECT_TRUE(log.Contains(spdlog::level::err, "expected a language code"));
}

// Nothing calls Load here, so the first Get has to bring in the text itself. The fixture's own
// tables have no Pause.Resume, so RESUME cannot have come from them.
TEST_F(StringTableTest, LabelsOfAFreshTableReadTheShippedEnglish) {
    // Content without tables of its own (tests, tools) reads the game's English.
    const fs::path empty = root / "empty";
    fs::create_directories(empty);
    Resources::SetRoot(empty);
    EXPECT_EQ(table.Get("Pause.Resume"), "RESUME");
}

// The three variables in order of precedence, each null when it is not set.
struct LocaleCase {
    const char *lcAll, *lcMessages, *lang, *expected;
};
class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, GivesTheLanguagePart) {
    const LocaleCase c = GetParam();
    EXPECT_EQ(LanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected);
}

// An empty variable counts as unset, so the search moves on to the next one: two empty strings and
// de_DE@euro give de. Territory, encoding and modifier are cut off. C, POSIX, nothing set and a
// value that is no language code all give en.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleTest,
    ::testing::Values(LocaleCase{nullptr, nullptr, "es_ES.UTF-8", "es"}, LocaleCase{"", "", "de_DE@euro", "de"},
                      LocaleCase{"fr_FR.UTF-8", nullptr, "es_ES.UTF-8", "fr"},
                      LocaleCase{nullptr, "pt_BR", "es_ES", "pt"}, LocaleCase{"C", nullptr, nullptr, "en"},
                      LocaleCase{nullptr, nullptr, "POSIX", "en"}, LocaleCase{nullptr, nullptr, nullptr, "en"},
                      LocaleCase{nullptr, nullptr, "../x", "en"}));

TEST_F(StringTableTest, TheContentCheckKeepsEveryLanguageInStepWithEnglish) {
    Write("es", R"({"Menu.Start": "JUGAR", "Level.Label": "NIVEL", "Extra": "MÁS", "Bad": 3})");
    Resources::SetRoot(root);
    const std::vector<std::string> problems = CheckStringTable("Strings/es");
    // The comparison includes the order: unreadable entries first, then the English keys in sorted
    // order, then the keys English does not have. Bad is listed twice because it breaks two
    // separate rules.
    const std::vector<std::string> expected = {
        "Strings/es.json: Bad: expected a text",
        "Strings/es.json: Level.Label: expected the same {0}, {1} ... places as in English",
        "Strings/es.json: Only.English: missing: the English text would show",
        "Strings/es.json: Bad: not a key of the English table",
        "Strings/es.json: Extra: not a key of the English table",
    };
    EXPECT_EQ(problems, expected);
    EXPECT_TRUE(CheckStringTable("Strings/en").empty());
    // A label naming a key English has no text for is caught with its template.
    fs::create_directories(root / "Templates");
    // Menu.Strat is misspelt on purpose and sits in a child object, so the check has to walk down
    // the tree. The valid key on the parent must add no problem of its own.
    std::ofstream(root / "Templates" / "Card.json")
        << R"({"name": "Card", "components": [{"type": "Text", "textKey": "Menu.Start"}],
               "children": [{"name": "Label", "components": [{"type": "Text", "textKey": "Menu.Strat"}]}]})";
    EXPECT_EQ(CheckStringTable("Strings/en"),
              std::vector<std::string>{"Templates/Card.json: textKey: 'Menu.Strat' has no text in Strings/en.json"});
}

}  // namespace
}  // namespace engine
