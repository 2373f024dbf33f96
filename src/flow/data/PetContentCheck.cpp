/*
 * Checks the pet storage record by record and returns the problems as text lines, leaving the data
 * as they are. CheckPetContent first tests the two storage-wide numbers, then walks petData,
 * resolving each record's templates and building the main one to look for its Pet. One record can
 * yield several lines, since a failed test does not stop the later ones. CheckShippedPetContent
 * runs the same checks on the shipped storages.
 */
#include "flow/data/PetContentCheck.h"

#include <set>

#include "appearance/OutfitsStorage.h"
#include "appearance/PetsStorage.h"
#include "appearance/pets/Pet.h"
#include "core/data/AssetPaths.h"
#include "platform/assets/AssetErrors.h"
#include "platform/assets/Reflection.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"

namespace game {

namespace {
// Falls back to the number when the enum has no name for the id, so a message can still point at a
// bad value.
std::string PetCheckName(PetID id) {
    const engine::EnumInfo* names = engine::EnumInfoOf<PetID>();
    const char* name = names ? names->NameOf(static_cast<int64_t>(id)) : nullptr;
    return name ? name : std::to_string(static_cast<int>(id));
}

// Whether the template builds with a Pet on its root (built in a scratch world).
bool PetCheckHasPet(const engine::ObjectTemplate& tmpl) {
    // Has to be created before Instantiate, so that the trial object is built here; the result is
    // reduced to a bool before the world is destroyed.
    engine::World scratch;  // current while it lives
    engine::GameObject* go = engine::Instantiate(tmpl);
    return go && go->GetComponent<Pet>();
}
}  // namespace

std::vector<std::string> CheckPetContent(const PetsStorage* pets, const OutfitsStorage* petOutfits,
                                         const std::string& file) {
    std::vector<std::string> problems;
    if (!pets) return problems;
    // Written as a negated comparison so that NaN is reported too; a plain `<= 1` would let it
    // through.
    if (!(pets->maxGrowth > 1.f)) {
        problems.push_back(engine::ErrorLine(file, "maxGrowth",
                                             "expected more than 1 (the egg's largest scale), got " +
                                                 std::to_string(pets->maxGrowth) + ": an egg could never grow"));
    }
    if (!(pets->passLimit >= 0.f && pets->passLimit <= 100.f)) {
        problems.push_back(engine::ErrorLine(file, "passLimit",
                                             "expected a score from 0 to 100, got " + std::to_string(pets->passLimit)));
    }
    std::set<PetID> seen;
    for (size_t i = 0; i < pets->petData.size(); ++i) {
        const PetData& pet = pets->petData[i];
        const std::string at = "petData[" + std::to_string(i) + "]";
        const std::string name = PetCheckName(pet.id);
        if (pet.id == PetID::Unset)
            problems.push_back(engine::ErrorLine(file, at + ".id", "expected a pet, got Unset"));
        // insert reports false for an id already in the set: with records A, B, A the line names
        // petData[2], not petData[0].
        if (!seen.insert(pet.id).second) {
            problems.push_back(
                engine::ErrorLine(file, at + ".id", name + " has an earlier record; this one is never used"));
        }
        const engine::ObjectTemplate* prefab = pet.prefab.Get();
        if (!prefab) {
            problems.push_back(engine::ErrorLine(file, at + ".prefab", "expected the template of " + name));
        } else if (!PetCheckHasPet(*prefab)) {
            problems.push_back(
                engine::ErrorLine(file, at + ".prefab", "'" + pet.prefab.path + "' has no Pet on its root"));
        }
        if (!pet.eggPrefab.Get()) {
            problems.push_back(
                engine::ErrorLine(file, at + ".eggPrefab", "expected the template of " + name + "'s egg"));
        }
        if (!pet.homeHolderPrefab.Get()) {
            problems.push_back(
                engine::ErrorLine(file, at + ".homeHolderPrefab", "expected the template of " + name + "'s stand"));
        }
        // Unset is left out because it was already reported above and can have no clothes of its
        // own.
        if (petOutfits && pet.id != PetID::Unset && !petOutfits->GetPetSet(pet.id)) {
            problems.push_back(
                engine::ErrorLine(file, at + ".id", name + " has no outfit set in the pets' outfits storage"));
        }
    }
    return problems;
}

std::vector<std::string> CheckShippedPetContent() {
    std::vector<std::string> ignored;  // load problems are the assets' own checks
    return CheckPetContent(engine::Resources::TryLoad<PetsStorage>(AssetPath::PetsStorage, ignored),
                           engine::Resources::TryLoad<OutfitsStorage>(AssetPath::PetsOutfitsStorage, ignored),
                           engine::Resources::FileLabel(AssetPath::PetsStorage));
}

}  // namespace game
