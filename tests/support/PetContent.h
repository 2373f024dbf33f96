// A content root of its own for the pet tests: a small pet (a body renderer, a saddle and a
// skeleton of hips, spine and head), its egg, a stand, an icon preview, and three clothes in the
// dog's and the wolf's outfit sets (hat, scarf, bow), with the pets storage record pointing at them.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "appearance/OutfitsStorage.h"
#include "appearance/PetsStorage.h"
#include "platform/assets/Resources.h"

namespace game::testing {

// Writes a small tree of JSON assets into a temporary directory, points the global resource root
// at it, and takes both down again on destruction. Pet records are filled in memory in storage,
// while outfits are reached through outfitsRef, which names a file in the tree. The paths inside
// the records and templates are relative to that root, so the object has to stay alive while a
// test loads by them.
class PetContent {
public:
    using json = nlohmann::json;

    PetContent() {
        // The process id keeps test processes running side by side out of each other's files.
        // Within one process the path is the same every time, so only one PetContent may exist at
        // once: a second would delete the first one's tree.
        _root = std::filesystem::temp_directory_path() / ("stylesprint-pets-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind.
        std::filesystem::remove_all(_root);
        Write("Materials/Test/Fur", {{"shader", "Lit"}, {"color", "#e6b46c"}});
        const json head = {{"name", "Head"}, {"position", {0, 0.3, 0.4}}};
        // Nodes are built from the leaf up because json copies a child into its parent; a later
        // change to head wouldn't reach spine. json::array is spelled out since bare braces round
        // a single value can yield the value itself instead of a list.
        const json spine = {{"name", "Spine"}, {"position", {0, 0, 0.3}}, {"children", json::array({head})}};
        Write("Templates/Test/Pet",
              {{"name", "Pet"},
               {"components",
                json::array({{{"type", "Pet"}, {"riderHolder", "Saddle"}, {"renderers", {"Body"}}, {"root", "Hips"}}})},
               {"children",
                json::array({{{"name", "Body"},
                              {"components", json::array({{{"type", "MeshRenderer"},
                                                           {"mesh", "Box"},
                                                           {"materials", {"Materials/Test/Fur"}}}})}},
                             {{"name", "Saddle"}, {"position", {0, 0.5, 0}}},
                             {{"name", "Hips"}, {"position", {0, 0.6, -0.3}}, {"children", json::array({spine})}}})}});
        Write("Templates/Test/Egg", {{"name", "Egg"}, {"children", json::array({{{"name", "Shell"}}})}});
        Write("Templates/Test/Stand", {{"name", "Stand"}});
        Write("Templates/Test/Preview",
              {{"name", "Preview"},
               {"children",
                json::array({{{"name", "Icon"}, {"components", json::array({{{"type", "SpriteRenderer"}}})}}})}});
        Cloth("Hat", "Head");
        Cloth("Scarf", "Spine");
        Cloth("Bow", "Head");
        // The dog and the wolf wear the same three clothes.
        for (const char* pet : {"Dog", "Wolf"}) {
            const std::string name = pet;
            // The pet's name prefixes the ids, giving "Dog Hat" and "Wolf Hat", while both sets
            // share the same three prefabs.
            Write("Gameplay/Pets/" + name + " Set",
                  {{"type", name},
                   {"skinColors", {"TruePink", "TrueBlue"}},
                   {"clothes",
                    json::array(
                        {{{"id", name + " Hat"}, {"category", "HeadAccessory"}, {"prefab", "Templates/Test/Hat"}},
                         {{"id", name + " Scarf"}, {"category", "Necklace"}, {"prefab", "Templates/Test/Scarf"}},
                         {{"id", name + " Bow"}, {"category", "HeadAccessory"}, {"prefab", "Templates/Test/Bow"}}})}});
        }
        Write("Gameplay/Pets/Storage",
              {{"clothes", json::array({{{"entity", ""}, {"pet", "Gameplay/Pets/Dog Set"}},
                                        {{"entity", ""}, {"pet", "Gameplay/Pets/Wolf Set"}}})}});
        // Comes after the writes, so the tree is complete once the root names it.
        engine::Resources::SetRoot(_root);
        storage.maxGrowth = 5.f;
        storage.passLimit = 30.f;
        // The records differ only in id; icon, sound and templates are shared. Dragon has no
        // clothes set above, unlike the other two.
        for (PetID id : {PetID::Dragon, PetID::Wolf, PetID::Dog}) {
            PetData pet;
            pet.id = id;
            pet.icon = "Pets/Dog";
            pet.prefab.path = "Templates/Test/Pet";
            pet.eggPrefab.path = "Templates/Test/Egg";
            pet.homeHolderPrefab.path = "Templates/Test/Stand";
            pet.soundID = SoundID::Dog;
            storage.petData.push_back(pet);
        }
        outfitsRef.path = "Gameplay/Pets/Storage";
    }
    ~PetContent() {
        engine::Resources::SetRoot("");
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, which in a
        // destructor would end the test process.
        std::filesystem::remove_all(_root, ignored);
    }

    const OutfitsStorage* Outfits() const { return outfitsRef.Get(); }

    PetsStorage storage;
    engine::AssetRef<OutfitsStorage> outfitsRef;

private:
    // A cloth of one piece that hangs from `bone`.
    void Cloth(const std::string& name, const std::string& bone) {
        json piece = {
            {"name", name + "Piece"},
            {"components",
             json::array({{{"type", "MeshRenderer"}, {"mesh", "Box"}, {"materials", {"Materials/Test/Fur"}}}})}};
        json node = {{"name", bone}, {"children", json::array({piece})}};
        std::string path = bone + "/" + name + "Piece";
        // The head hangs below the spine, so its node gets one more level and the path grows with
        // it. Hat ends as "Skeleton/Hips/Spine/Head/HatPiece", Scarf as
        // "Skeleton/Hips/Spine/ScarfPiece". Path and nesting must change together, or
        // simpleObjects names no node.
        if (bone == "Head") {
            node = {{"name", "Spine"}, {"children", json::array({node})}};
            path = "Spine/" + path;
        }
        node = {{"name", "Hips"}, {"children", json::array({node})}};
        Write(
            "Templates/Test/" + name,
            {{"name", name},
             {"components",
              json::array(
                  {{{"type", "ClothSkinItem"}, {"skelet", "Skeleton"}, {"simpleObjects", {"Skeleton/Hips/" + path}}}})},
             {"children", json::array({{{"name", "Skeleton"}, {"children", json::array({node})}}})}});
    }
    void Write(const std::string& path, const json& j) {
        const auto file = _root / (path + ".json");
        // Also creates the root on the first write, and does nothing for folders already there, so
        // files can be written in any order.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is flushed before
        // the next step.
        std::ofstream(file) << j.dump(2);
    }

    std::filesystem::path _root;
};

}  // namespace game::testing
