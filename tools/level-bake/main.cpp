// level-bake: bakes each level's objects list and track into its road template (the level's
// `prefab`, under Templates/Levels/), the templates the game instantiates. With --check it writes
// nothing and exits 1 when a committed template differs from what it would write.
//
//     level-bake                       every level of the level list
//     level-bake "Level 03" --check    one level ("Gameplay/Level Builder/Level 03" also works)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "flow/GameModule.h"
#include "level-bake/LevelBaker.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"

namespace {

// "Level 03", "Level 03.json" and "Gameplay/Level Builder/Level 03" all name the same level.
std::string LevelPath(std::string name) {
    const std::string suffix = ".json";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.resize(name.size() - suffix.size());
    }
    if (name.find('/') == std::string::npos) name = "Gameplay/Level Builder/" + name;
    return name;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.close();
        if (!out) return false;
    }
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"level-bake: bake the levels' objects lists into their road templates"};
    std::string assets = STYLESPRINT_ASSETS;
    bool check = false;
    std::vector<std::string> names;
    cli.add_option("--assets", assets, "content root")->capture_default_str();
    cli.add_flag("--check", check, "write nothing; exit 1 when a committed template differs");
    cli.add_option("levels", names, "levels to bake (default: every level of the level list)");
    CLI11_PARSE(cli, argc, argv);

    // Problems are printed below, one line each; the loaders' own log lines would repeat them.
    spdlog::set_level(spdlog::level::off);
    engine::Resources::SetRoot(assets);
    engine::RegisterEngineModule();
    game::RegisterGameModule();

    std::vector<std::string> levels;
    for (const std::string& name : names) levels.push_back(LevelPath(name));
    if (names.empty()) levels = game::ListedLevels();
    if (levels.empty()) {
        std::fprintf(stderr, "level-bake: no levels (is %s/Gameplay/Level Builder/_LevelsStorage.json there?)\n",
                     assets.c_str());
        return 1;
    }

    size_t problems = 0, written = 0, unchanged = 0, differing = 0;
    for (const std::string& levelPath : levels) {
        const game::LevelBakeResult result = game::BakeLevelAt(levelPath);
        for (const std::string& line : result.problems) std::printf("%s\n", line.c_str());
        problems += result.problems.size();
        if (!result.Baked()) {
            std::printf("%s: not baked\n", engine::Resources::FileLabel(levelPath).c_str());
            continue;
        }
        const std::string label = engine::Resources::FileLabel(result.templatePath);
        if (game::CommittedTemplateMatches(result)) {
            ++unchanged;
            // Same content; the file is rewritten only to settle its formatting.
            const std::filesystem::path file = engine::Resources::FilePath(result.templatePath);
            const std::string text = game::LevelTemplateText(result.json);
            if (!check && ReadFile(file) != text && !WriteFile(file, text)) {
                std::printf("%s: cannot write\n", label.c_str());
                ++problems;
            }
            continue;
        }
        if (check) {
            std::printf("%s: differs from what level-bake makes of %s (run make level-bake)\n", label.c_str(),
                        engine::Resources::FileLabel(levelPath).c_str());
            ++differing;
            continue;
        }
        if (WriteFile(engine::Resources::FilePath(result.templatePath), game::LevelTemplateText(result.json))) {
            std::printf("%s: written\n", label.c_str());
            ++written;
        } else {
            std::printf("%s: cannot write\n", label.c_str());
            ++problems;
        }
    }
    std::fprintf(stderr, "level-bake: %zu levels, %zu written, %zu unchanged, %zu differing, %zu problems\n",
                 levels.size(), written, unchanged, differing, problems);
    return problems == 0 && differing == 0 ? 0 : 1;
}
