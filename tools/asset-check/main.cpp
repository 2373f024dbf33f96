// asset-check: loads every asset and template under the content root through the same code the
// game uses and prints one `file: field: problem` line per fault. Exit status 1 when any.
#include <cstdio>

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include "GameModule.h"
#include "platform/EngineModule.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/Resources.h"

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

    const engine::AssetCatalog::Report report = engine::AssetCatalog::CheckAll();
    for (const std::string& line : report.problems) std::printf("%s\n", line.c_str());
    if (!quiet) {
        std::fprintf(stderr, "asset-check: %zu assets under %s, %zu problems\n", report.assets, assets.c_str(),
                     report.problems.size());
    }
    return report.problems.empty() ? 0 : 1;
}
