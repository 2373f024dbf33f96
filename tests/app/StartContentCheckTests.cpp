// The start's content check runs after the content changed and not again until it does; a
// check that found problems is not remembered, so they are told at the next start too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/StartContentCheck.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/Resources.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

TEST(StartContentCheckTest, RunsOnceForEachChangeOfTheContentAndAgainWhileItHasProblems) {
#ifndef STYLESPRINT_DEVELOPER_BUILD
    GTEST_SKIP() << "only a developer build checks the content at start";
#endif
    const fs::path base = fs::temp_directory_path() / ("stylesprint-start-check-" + std::to_string(getpid()));
    fs::remove_all(base);
    const fs::path content = base / "content", data = base / "data";
    fs::create_directories(content / "Known");
    AssetCatalog::ClearForTests();
    AssetCatalog::Register("Known/", "known", [](const std::string&) { return std::vector<std::string>{}; });
    Resources::SetRoot(content);
    std::ofstream(content / "Known" / "A.json") << "{}";

    EXPECT_TRUE(app::CheckContentIfChanged(data)) << "no stamp yet: a first start checks";
    EXPECT_FALSE(app::CheckContentIfChanged(data)) << "unchanged clean content is not checked again";

    std::ofstream(content / "Known" / "B.json") << "{}";
    EXPECT_TRUE(app::CheckContentIfChanged(data)) << "a new file is a change";
    EXPECT_FALSE(app::CheckContentIfChanged(data));

    // A file no checker claims is a problem: the check runs at every start until it is gone.
    std::ofstream(content / "Stray.json") << "{}";
    EXPECT_TRUE(app::CheckContentIfChanged(data));
    EXPECT_TRUE(app::CheckContentIfChanged(data));
    fs::remove(content / "Stray.json");
    EXPECT_FALSE(app::CheckContentIfChanged(data)) << "back to the content last found clean";

    AssetCatalog::ClearForTests();
    Resources::Clear();
    fs::remove_all(base);
}

}  // namespace
