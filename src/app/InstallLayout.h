// InstallLayout: where an installed game finds its content, and the version it reports.
// Installed (make install), the binary is PREFIX/bin/stylesprint and the content
// PREFIX/share/stylesprint/assets, found from the binary's own path so a DESTDIR or a moved
// prefix works too; a binary run from the build tree falls back to the source tree's assets/.
#pragma once

#include <filesystem>
#include <string>

namespace app {

// PREFIX/share/stylesprint/assets next to the running binary when that folder exists, else
// `sourceTreeAssets` (the content root the build was configured with).
std::filesystem::path DefaultAssetsDir(const std::filesystem::path& sourceTreeAssets);

// The content root below `prefix` an install puts the assets in.
std::filesystem::path InstalledAssetsDir(const std::filesystem::path& prefix);

// "stylesprint 1.0.0 (content 0123456789abcdef)": the build's version and the content's
// fingerprint (ContentVersion), "content unreadable" when `assetsDir` cannot be read.
std::string VersionLine(const std::filesystem::path& assetsDir);

}  // namespace app
