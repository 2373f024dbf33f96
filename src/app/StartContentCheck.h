// The content check at start: in a developer build, the full check of every content file runs
// when the content changed since the last start that found it clean (its stamp is kept in the
// data folder); problems are logged and the game plays on with what loads. Other builds leave
// the check to asset-check and the tests, so a start pays nothing for it.
#pragma once

#include <filesystem>

namespace app {

// Returns whether the full check ran.
bool CheckContentIfChanged(const std::filesystem::path& dataDir);

}  // namespace app
