/*
 * Works out the content folder from the running binary's path and puts together the version text.
 * DefaultAssetsDir tries the layout given by InstalledAssetsDir first; nothing is stored between
 * calls.
 */
#include "app/InstallLayout.h"

#include "platform/assets/ContentVersion.h"

#ifndef STYLESPRINT_VERSION
// Stands in when the build does not define a version.
#define STYLESPRINT_VERSION "0.0.0"
#endif

namespace app {

std::filesystem::path InstalledAssetsDir(const std::filesystem::path& prefix) {
    return prefix / "share" / "stylesprint" / "assets";
}

std::filesystem::path DefaultAssetsDir(const std::filesystem::path& sourceTreeAssets) {
    std::error_code ec;
    // With the error code no exception is thrown; an unreadable link leads to the source tree's
    // folder.
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // PREFIX/bin/stylesprint -> PREFIX
        const std::filesystem::path installed = InstalledAssetsDir(binary.parent_path().parent_path());
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    return sourceTreeAssets;
}

std::string VersionLine(const std::filesystem::path& assetsDir) {
    const std::string content = engine::ContentVersion(assetsDir);
    return std::string("stylesprint ") + STYLESPRINT_VERSION + " (" +
           (content.empty() ? std::string("content unreadable") : "content " + content) + ")";
}

}  // namespace app
