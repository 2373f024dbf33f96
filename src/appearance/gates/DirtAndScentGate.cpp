#include "appearance/gates/DirtAndScentGate.h"

#include "platform/object/GameObject.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer3D.h"

namespace game {

void AspectCustomizer::Fields(engine::FieldVisitor& v) {
    Customizer::Fields(v);
    v.Field("aspectType", aspectType);
    v.Field("wall", wall);
    v.Field("label", label);
}

const char* AspectCustomizer::Label(AspectType type) {
    switch (type) {
        case AspectType::Clean: return "WASH";
        case AspectType::Dirt: return "MUD";
        case AspectType::Stink: return "STINK";
        case AspectType::Scent: return "PERFUME";
        case AspectType::Unset: break;
    }
    return "";
}

void AspectCustomizer::Start() {
    ShowSparkles();
    PaintWall(wall.Get(), right);
    if (engine::TextRenderer3D* text = label.Get()) text->SetText(Label(aspectType));
}

}  // namespace game
