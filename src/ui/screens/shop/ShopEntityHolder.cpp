/*
 * Swaps the model standing on the shop's preview stage. SpawnEntity clears the old model,
 * instantiates the template that fits the category under the stage's holder, and hooks the new
 * model's skin provider so that later outfit changes are moved onto the preview's layer. One
 * entity and one subscription are held at a time, and both are replaced on each call.
 */
#include "ui/screens/shop/ShopEntityHolder.h"

#include <spdlog/spdlog.h>

#include "appearance/clothes/SkinProvider.h"
#include "platform/object/Transform.h"
#include "platform/ui/UiModelView.h"

namespace game::ui {

void ShopEntityHolder::Fields(engine::FieldVisitor& v) {
    v.Field("heroineTemplate", heroineTemplate);
    v.Field("partnerTemplate", partnerTemplate);
    v.Field("view", view);
}

void ShopEntityHolder::OnDestroy() { _skinUpdate.Reset(); }

void ShopEntityHolder::SpawnEntity(ShopCategory category) {
    // Dropped before the checks, so that even an early return below leaves no handler tied to the
    // former model.
    _skinUpdate.Reset();
    engine::UiModelView* stage = view.Get();
    if (!stage) {
        spdlog::error("ShopEntityHolder on {}: no preview (field view)", gameObject().name());
        return;
    }
    stage->ClearModels();
    _currentEntity = nullptr;
    // Ken alone uses the partner template; any other category shows the heroine.
    const engine::TemplateRef& ref = category == ShopCategory::Ken ? partnerTemplate : heroineTemplate;
    const engine::ObjectTemplate* tmpl = ref.Get();
    if (!tmpl) {
        spdlog::error("ShopEntityHolder on {}: the preview template '{}' does not load", gameObject().name(), ref.path);
        return;
    }
    engine::GameObject* entity = engine::Instantiate(*tmpl, &stage->Holder()->transform());
    if (!entity) return;
    entity->transform().SetLocalPosition(engine::Vector3(0.f));
    _currentEntity = entity;
    if (SkinProvider* skin = entity->GetComponent<SkinProvider>()) {
        // The preview always shows the choice, the default one too, and dances it at once.
        skin->checkIfDefault = false;
        skin->instantAnimate = true;
        engine::Ref<engine::UiModelView> stageRef(stage);
        engine::Ref<SkinProvider> skinRef(skin);
        // The handler tests both references on each call, because the stage or the model may be
        // gone when an update arrives.
        _skinUpdate = skin->OnSkinUpdate.Subscribe([stageRef, skinRef](ShopCategory updated) {
            if (updated != ShopCategory::Ken || !stageRef || !skinRef) return;
            // A new outfit is spawned on the world's layer; the preview's camera sees only its own.
            engine::Transform* holder = skinRef->Holder() ? skinRef->Holder() : &skinRef->transform();
            engine::UiModelView::SetLayerRecursively(holder->gameObject(), engine::UiModelView::StageLayer);
        });
    } else {
        spdlog::warn("ShopEntityHolder on {}: '{}' has no SkinProvider; the choice will not show", gameObject().name(),
                     ref.path);
    }
    stage->Adopt(*entity);
}

}  // namespace game::ui
