/*
 * Loads the location storage once, then walks the assets listed under the level folder and looks
 * up the location of each level in it. Assets of another kind, levels that do not load and levels
 * with no location set are skipped without a line. A location with no entry, or with an entry
 * whose prefab path is empty, adds one line to the returned list, so an empty list means nothing
 * was found.
 */
#include "flow/levels/LevelLocationCheck.h"

#include "core/data/AssetPaths.h"
#include "core/data/LevelsStorage.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetErrors.h"
#include "platform/assets/Resources.h"
#include "runner/LocationStorage.h"

namespace game {

std::vector<std::string> CheckLevelLocations() {
    std::vector<std::string> problems;
    std::vector<std::string> ignored;  // the storage's and the levels' own problems are reported by their checks
    const LocationStorage* storage = engine::Resources::TryLoad<LocationStorage>(AssetPath::LocationStorage, ignored);
    const std::string storageFile = engine::Resources::FileLabel(AssetPath::LocationStorage);
    for (const std::string& path : engine::Resources::List("Gameplay/Level Builder")) {
        if (engine::AssetCatalog::KindOf(path) != LevelBuilder::kAssetKind) continue;
        const LevelBuilder* level = engine::Resources::TryLoad<LevelBuilder>(path, ignored);
        if (!level || level->metaData.locationID == LocationID::Unset) continue;
        const LocationID id = level->metaData.locationID;
        const engine::EnumInfo* names = engine::EnumInfoOf<LocationID>();
        const char* name = names ? names->NameOf(static_cast<int64_t>(id)) : nullptr;
        // A value the enum table has no name for is written as its number, so an unnamed 7 reads
        // "location 7".
        const std::string location = name ? name : std::to_string(static_cast<int>(id));
        // If the storage itself did not load, data stays null and each level that names a location
        // is reported as having no entry.
        const LocationData* data = storage ? storage->GetData(id) : nullptr;
        std::string problem;
        if (!data) {
            problem = "location " + location + " has no entry in " + storageFile + ", so no decoration template";
        } else if (data->prefab.path.empty()) {
            problem =
                "location " + location + " has no decoration template (its prefab in " + storageFile + " is empty)";
        } else {
            continue;
        }
        problems.push_back(engine::ErrorLine(engine::Resources::FileLabel(path), "metaData.locationID", problem));
    }
    return problems;
}

}  // namespace game
