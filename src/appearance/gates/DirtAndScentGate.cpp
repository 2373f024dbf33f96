/*
 * Colours an aspect gate's wall and writes its label at start, from right and aspectType. The
 * label is looked up in the string table, with the fixed English words of Label as the fallback.
 */
#include "appearance/gates/DirtAndScentGate.h"

#include "platform/object/GameObject.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer3D.h"
#include "platform/text/StringTable.h"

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
    if (engine::TextRenderer3D* text = label.Get()) {
        const engine::EnumInfo* info = engine::EnumInfoOf<AspectType>();
        const char* name = info ? info->NameOf(static_cast<int64_t>(aspectType)) : nullptr;
        // A value named Dirt looks up "Aspect.Dirt" and shows "MUD" if there is no such entry; a
        // value without a name skips the lookup.
        text->SetText(name ? engine::LocalizeOr(std::string("Aspect.") + name, Label(aspectType)) : Label(aspectType));
    }
}

}  // namespace game
