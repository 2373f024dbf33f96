// CustomizablesConfigurer: on a level's root, the list of the heroine's gates and of the rival's,
// in running order. The level bake fills both lists; at run time the rival plans her path from
// the rival's gates through the two queries.
#pragma once

#include <vector>

#include "appearance/gates/ClothCustomizer.h"
#include "appearance/gates/Customizer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace game {

class CustomizablesConfigurer : public engine::Component {
public:
    std::vector<engine::Ref<Customizer>> playerCustomizers, opponentCustomizers;

    // The rival's cloth gates whose Right() equals `right`, in list order (no 3D items).
    std::vector<ClothCustomizer*> GetOpponentClothesBy(bool right) const;
    // The rival's other gates (body, aspect, 3D items) whose Right() equals `right`, in list order.
    std::vector<Customizer*> GetOpponentCustomizersBy(bool right) const;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
