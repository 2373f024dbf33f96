// ViewsStorage: telling which screen a template makes without building it (see ViewsStorage.h).
#include "ui/framework/ViewsStorage.h"

#include <memory>

#include "platform/object/ComponentRegistry.h"
#include "platform/object/TemplateNode.h"
#include "ui/framework/AnimatedScreen.h"

namespace game::ui {

namespace {

// Placed templates may nest; a cycle is the template loader's to report, this only stops.
constexpr int kMaxPlacedDepth = 8;

std::string KeyOfNode(const engine::TemplateNode& node, int depth) {
    for (const engine::TemplateNode::ComponentEntry& entry : node.components) {
        std::unique_ptr<engine::Component> probe = engine::ComponentRegistry::Create(entry.type);
        if (auto* screen = dynamic_cast<AnimatedScreen*>(probe.get())) return screen->ScreenKey();
    }
    if (node.templatePath.empty() || depth >= kMaxPlacedDepth) return {};
    const auto* placed = engine::Resources::Load<engine::ObjectTemplate>(node.templatePath);
    if (!placed || !placed->compiled) return {};
    return KeyOfNode(placed->compiled->root, depth + 1);
}

}  // namespace

std::string ViewsStorage::ScreenKeyOf(const engine::ObjectTemplate& screenTemplate) {
    if (!screenTemplate.compiled) return {};
    return KeyOfNode(screenTemplate.compiled->root, 0);
}

}  // namespace game::ui
