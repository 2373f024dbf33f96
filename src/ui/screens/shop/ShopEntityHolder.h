// ShopEntityHolder: the shop's live preview: the heroine dancing the chosen win dance, or Ken
// wearing the chosen outfit, on the screen's 3D preview (a UiModelView). The preview's own skin
// provider follows the shop's selection, so a new choice shows at once.
#pragma once

#include "core/data/MetaTypes.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace engine {
class UiModelView;
}

namespace game::ui {

class ShopEntityHolder : public engine::Component {
public:
    engine::TemplateRef heroineTemplate;  // shown for the dance page
    engine::TemplateRef partnerTemplate;  // shown for Ken's page
    engine::Ref<engine::UiModelView> view;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // Replaces the preview with the entity of `category`.
    void SpawnEntity(ShopCategory category);

    engine::GameObject* current() const { return _currentEntity.Get(); }

private:
    engine::Ref<engine::GameObject> _currentEntity;
    engine::Subscription _skinUpdate;
};

}  // namespace game::ui
