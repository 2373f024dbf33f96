/*
 * Compares a stamp of the content folder with the one saved after the last clean check, and runs
 * the full catalog check when they differ. Problems go to the log and do not stop the start.
 * Without the developer define the function does nothing and returns false.
 */
#include "app/StartContentCheck.h"

#include <spdlog/spdlog.h>

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/ContentStamp.h"
#include "platform/assets/Resources.h"

namespace app {

using namespace engine;

bool CheckContentIfChanged(const std::filesystem::path& dataDir) {
#ifdef STYLESPRINT_DEVELOPER_BUILD
    const uint64_t stamp = ContentStamp::Of(Resources::Root());
    const std::filesystem::path stampFile = dataDir / "content-stamp";
    // A stamp of 0 is never matched nor saved, so it leads to a full check every time.
    if (stamp != 0 && ContentStamp::Read(stampFile) == stamp) return false;
    const AssetCatalog::Report report = AssetCatalog::CheckAll();
    for (const std::string& line : report.problems) spdlog::error("{}", line);
    if (!report.problems.empty()) {
        spdlog::error("stylesprint: {} content problems in {} assets (run asset-check)", report.problems.size(),
                      report.assets);
    } else if (stamp != 0) {
        // Only a clean check is remembered: problems are told again at every start until fixed.
        ContentStamp::Write(stampFile, stamp);
    }
    return true;
#else
    (void)dataDir;
    return false;
#endif
}

}  // namespace app
