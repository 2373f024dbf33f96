// The content stamp moves with every change a start must notice (an edited, added, removed or
// renamed file) and stays put otherwise; it is kept in and read back from a small file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "platform/assets/ContentStamp.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Builds a small directory tree on disk, stamps it, applies one edit and expects another stamp.
// The edits are parameters of a single test, and the fixture builds the tree anew for each, so no
// edit sees the effect of another. WriteFile creates missing parent folders and replaces old
// contents, which lets it serve for both setup and edits. A separate test covers storing a stamp
// in a file.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the next stamp is taken.
    std::ofstream(file) << text;
}

struct Edit {
    const char* name;
    std::function<void(const fs::path& root)> apply;
};
void PrintTo(const Edit& edit, std::ostream* out) { *out << edit.name; }

class ContentStampTest : public ::testing::TestWithParam<Edit> {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's tree.
        root = fs::temp_directory_path() / ("stylesprint-stamp-" + std::to_string(::getpid()));
        // Clears what an aborted run with the same id may have left behind.
        fs::remove_all(root);
        WriteFile(root / "Templates" / "A.json", "{\"a\": 1}");
        WriteFile(root / "Templates" / "B.json", "{\"b\": 2}");
        WriteFile(root / "Fonts" / "F.ttf", "font");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_P(ContentStampTest, AChangeGivesAnotherStamp) {
    const uint64_t before = ContentStamp::Of(root);
    // Zero is the stamp of a missing directory, so this shows that the tree was really found.
    ASSERT_NE(before, 0u);
    EXPECT_EQ(ContentStamp::Of(root), before) << "an untouched tree keeps its stamp";
    GetParam().apply(root);
    EXPECT_NE(ContentStamp::Of(root), before);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ContentStampTest,
    ::testing::Values(
        Edit{"FileGrows", [](const fs::path& r) { WriteFile(r / "Templates" / "A.json", "{\"a\": 10}"); }},
        Edit{"SameSizeNewTime",
             [](const fs::path& r) {
                 const fs::path f = r / "Templates" / "B.json";
                 WriteFile(f, "{\"b\": 3}");
                 // The new text is as long as the old one, and a quick rewrite could land on the
                 // same file time. Moving the time on by five seconds makes it certain to differ.
                 fs::last_write_time(f, fs::last_write_time(f) + std::chrono::seconds(5));
             }},
        Edit{"FileAdded", [](const fs::path& r) { WriteFile(r / "Templates" / "C.json", "{}"); }},
        Edit{"FileRemoved", [](const fs::path& r) { fs::remove(r / "Fonts" / "F.ttf"); }},
        Edit{"FileRenamed",
             [](const fs::path& r) { fs::rename(r / "Templates" / "A.json", r / "Templates" / "Z.json"); }}),
    [](const ::testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

TEST(ContentStampFileTest, WrittenStampReadsBackAndAMissingOneReadsAsNone) {
    const fs::path dir = fs::temp_directory_path() / ("stylesprint-stamp-file-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    EXPECT_FALSE(ContentStamp::Read(dir / "content-stamp").has_value());
    // Nothing has created the directory yet, so Write has to make it for this to succeed.
    ASSERT_TRUE(ContentStamp::Write(dir / "content-stamp", 1234567890123ull));
    EXPECT_EQ(ContentStamp::Read(dir / "content-stamp"), 1234567890123ull);
    WriteFile(dir / "garbage", "not a number");
    EXPECT_FALSE(ContentStamp::Read(dir / "garbage").has_value());
    EXPECT_EQ(ContentStamp::Of(dir / "nowhere"), 0u);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
