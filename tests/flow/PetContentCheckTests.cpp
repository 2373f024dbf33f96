// The pets' content check: the faults it names on a small storage, and the shipped pets clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appearance/OutfitsStorage.h"
#include "appearance/PetsStorage.h"
#include "flow/GameModule.h"
#include "flow/data/PetContentCheck.h"
#include "flow/data/StaticDataService.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"

namespace game::testing {
namespace {

// Runs the pets' check on three records derived from one sound dog, then on the shipped pets. Both
// tests register the engine and game modules and set the content root first, because the check
// looks into real templates, for instance for a Pet on the prefab's root. The messages are
// compared as an ordered list: the storage's own fields, then the records by index.
TEST(PetContentCheckTest, NamesPetsThatCouldNotPlay) {
    engine::RegisterEngineModule();
    RegisterGameModule();
    engine::Resources::SetRoot(STYLESPRINT_ASSETS);
    PetsStorage pets;
    // Exactly the bound: the limit must be more than 1, so 1 itself is reported.
    pets.maxGrowth = 1.f;
    pets.passLimit = 130.f;
    PetData dog;
    dog.id = PetID::Dog;
    dog.prefab.path = "Templates/Pets/Dog";
    dog.eggPrefab.path = "Templates/Pets/Egg Dog";
    dog.homeHolderPrefab.path = "Templates/Pets/Stand";
    PetData stand = dog;  // a stand is no pet, and the dog is listed twice
    stand.prefab.path = "Templates/Pets/Stand";
    stand.eggPrefab.path = "";
    // Copied from the dog and not from the damaged stand, so the missing outfit set is the wolf's
    // only fault.
    PetData wolf = dog;
    wolf.id = PetID::Wolf;
    pets.petData = {dog, stand, wolf};
    OutfitsStorage outfits;  // only the dog has clothes
    // The entry is tied to a pet by the path of its outfit file, and no entry names the wolf.
    outfits.clothes.push_back({{}, {}});
    outfits.clothes.back().pet.path = "Gameplay/Pets/Outfits/Dog Outfit";

    EXPECT_EQ(CheckPetContent(&pets, &outfits, "pets.json"),
              (std::vector<std::string>{
                  "pets.json: maxGrowth: expected more than 1 (the egg's largest scale), got 1.000000: an egg could "
                  "never grow",
                  "pets.json: passLimit: expected a score from 0 to 100, got 130.000000",
                  "pets.json: petData[1].id: Dog has an earlier record; this one is never used",
                  "pets.json: petData[1].prefab: 'Templates/Pets/Stand' has no Pet on its root",
                  "pets.json: petData[1].eggPrefab: expected the template of Dog's egg",
                  "pets.json: petData[2].id: Wolf has no outfit set in the pets' outfits storage",
              }));
    // Absent storages give an empty list, neither a message nor a crash.
    EXPECT_TRUE(CheckPetContent(nullptr, nullptr, "pets.json").empty());
    engine::Resources::SetRoot("");
}

TEST(PetContentCheckTest, TheShippedPetsAreClean) {
    engine::RegisterEngineModule();
    RegisterGameModule();
    engine::Resources::SetRoot(STYLESPRINT_ASSETS);
    for (const std::string& line : CheckShippedPetContent()) ADD_FAILURE() << line;
    engine::Resources::SetRoot("");
}

}  // namespace
}  // namespace game::testing
