// AssetCatalog: which kind of asset each content file is, by folder, and a check of the whole
// content tree. Modules register the folders (or single files) they own with a checker; the
// asset checker and the game's start-up walk every file under the root and check it.
//
//     AssetCatalog::Register<ObjectTemplate>("Templates/");
//     AssetCatalog::Register<GameplaySettings>("Gameplay/_GlobalSettings/Gameplay Settings");
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"

namespace engine {

class AssetCatalog {
public:
    using Checker = std::function<std::vector<std::string>(const std::string& path)>;

    // `pattern` ending in '/' claims every file under that folder; otherwise one resource path.
    static void Register(const std::string& pattern, const std::string& kind, Checker checker);
    template <class T>
    static void Register(const std::string& pattern) {
        Register(pattern, AssetKind<T>::Name(), [](const std::string& path) { return Resources::Validate<T>(path); });
    }

    // The kind that claims `path` (the most specific pattern wins), or "" when none does.
    static std::string KindOf(const std::string& path);

    struct Report {
        size_t assets = 0;
        std::vector<std::string> problems;
    };
    // Checks every .json file under the content root; files no pattern claims are problems too,
    // so a misplaced or misspelt file is caught rather than silently ignored. Every .glb model
    // under the root must load without problems.
    static Report CheckAll();
    // Resource paths of every .glb model under the content root ("Models/Characters/Ken.glb"), sorted.
    static std::vector<std::string> ListModels();

    static void ClearForTests();
};

}  // namespace engine
