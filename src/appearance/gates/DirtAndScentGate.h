// AspectCustomizer: a gate that cleans the runner or makes her dirty, smelly or scented. Its
// wall shows whether it is a right or a wrong gate and its label what it does.
#pragma once

#include "appearance/gates/Customizer.h"

namespace engine {
class SpriteRenderer;
class TextRenderer3D;
}  // namespace engine

namespace game {

class AspectCustomizer : public Customizer, public IAspectCustomizer {
public:
    AspectType aspectType = AspectType::Unset;
    engine::Ref<engine::SpriteRenderer> wall;
    engine::Ref<engine::TextRenderer3D> label;

    AspectType GetAspectType() const override { return aspectType; }
    // What the label says: "WASH", "MUD", "STINK", "PERFUME"; "" when unset.
    static const char* Label(AspectType type);

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
