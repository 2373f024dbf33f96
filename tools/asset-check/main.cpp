// asset-check: loads every asset and template under the content root through the same code the
// game uses and prints one `file: field: problem` line per fault. Exit status 1 when any.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "core/data/LevelsStorage.h"
#include "flow/GameModule.h"
#include "flow/data/MetaContentCheck.h"
#include "flow/data/PetContentCheck.h"
#include "flow/levels/LevelLocationCheck.h"
#include "level-bake/LevelBaker.h"
#include "platform/EngineModule.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/Resources.h"
#include "toolkit/settings/ToolkitViewsCheck.h"

namespace {

// A level's road template is made by level-bake from its objects list: baked again in memory, it
// must parse to the committed file, so an edited list cannot ship with a stale road.
void CheckBakedLevels(engine::AssetCatalog::Report& report) {
    const std::string folder = game::LevelBakePaths::LevelTemplates;
    std::set<std::string> known(report.problems.begin(), report.problems.end());
    auto add = [&](const std::string& line) {
        if (known.insert(line).second) report.problems.push_back(line);
    };
    for (const std::string& path : engine::Resources::List("Gameplay/Level Builder")) {
        if (engine::AssetCatalog::KindOf(path) != game::LevelBuilder::kAssetKind) continue;
        std::vector<std::string> errors;
        const game::LevelBuilder* level = engine::Resources::TryLoad<game::LevelBuilder>(path, errors);
        if (!level || level->prefab.path.compare(0, folder.size(), folder) != 0) continue;
        const game::LevelBakeResult result = game::BakeLevelAt(path);
        for (const std::string& line : result.problems) add(line);
        if (result.Baked() && !game::CommittedTemplateMatches(result)) {
            add(engine::Resources::FileLabel(path) +
                ": prefab: does not match what level-bake makes of the objects list (run make level-bake)");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"asset-check: validate the game's content"};
    std::string assets = STYLESPRINT_ASSETS;
    bool quiet = false;
    cli.add_option("--assets", assets, "content root")->capture_default_str();
    cli.add_flag("--quiet", quiet, "print only the problems");
    CLI11_PARSE(cli, argc, argv);

    // Problems are printed once below; the loaders' own log lines would repeat them.
    spdlog::set_level(spdlog::level::off);
    engine::Resources::SetRoot(assets);
    engine::RegisterEngineModule();
    game::RegisterGameModule();

    engine::AssetCatalog::Report report = engine::AssetCatalog::CheckAll();
    CheckBakedLevels(report);
    for (std::string& line : game::CheckLevelLocations()) report.problems.push_back(std::move(line));
    for (std::string& line : game::CheckMetaContent()) report.problems.push_back(std::move(line));
    for (std::string& line : game::CheckShippedPetContent()) report.problems.push_back(std::move(line));
    for (std::string& line : game::CheckToolkitViews()) report.problems.push_back(std::move(line));
    for (const std::string& line : report.problems) std::printf("%s\n", line.c_str());
    if (!quiet) {
        std::fprintf(stderr, "asset-check: %zu assets under %s, %zu problems\n", report.assets, assets.c_str(),
                     report.problems.size());
    }
    return report.problems.empty() ? 0 : 1;
}
