/*
 * Splits the rival's gate list by dynamic type and side, so a gate lands in at most one of the two
 * results, which hold borrowed pointers.
 */
#include "appearance/gates/CustomizablesConfigurer.h"

#include "platform/object/GameObject.h"

namespace game {

void CustomizablesConfigurer::Fields(engine::FieldVisitor& v) {
    v.Field("playerCustomizers", playerCustomizers);
    v.Field("opponentCustomizers", opponentCustomizers);
}

std::vector<ClothCustomizer*> CustomizablesConfigurer::GetOpponentClothesBy(bool right) const {
    std::vector<ClothCustomizer*> out;
    for (const engine::Ref<Customizer>& entry : opponentCustomizers) {
        auto* cloth = dynamic_cast<ClothCustomizer*>(entry.Get());
        // The cast gives null for an empty reference as well as for another kind of gate.
        if (cloth && cloth->Right() == right) out.push_back(cloth);
    }
    return out;
}

std::vector<Customizer*> CustomizablesConfigurer::GetOpponentCustomizersBy(bool right) const {
    std::vector<Customizer*> out;
    for (const engine::Ref<Customizer>& entry : opponentCustomizers) {
        Customizer* gate = entry.Get();
        // The null test comes first because Right() is called through the pointer.
        if (gate && gate->Right() == right && !dynamic_cast<ClothCustomizer*>(gate)) out.push_back(gate);
    }
    return out;
}

}  // namespace game
