// PetContentCheck: pet content that loads field by field but would not play: a pet whose
// template has no Pet on its root (nothing to ride or stand at home), a pet without an egg or a
// stand, two records for one pet, a pet without clothes in the pets' outfits storage, an egg
// that could never grow (largest growth of 1 or less) and a pass limit outside 0..100.
#pragma once

#include <string>
#include <vector>

namespace game {

struct OutfitsStorage;
struct PetsStorage;

// One `file: field: problem` line each; null skips that part.
std::vector<std::string> CheckPetContent(const PetsStorage* pets, const OutfitsStorage* petOutfits,
                                         const std::string& file);
// On the shipped assets.
std::vector<std::string> CheckShippedPetContent();

}  // namespace game
