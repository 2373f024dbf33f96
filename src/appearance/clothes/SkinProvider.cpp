/*
 * Puts the shop's choice for one category on an entity. Awake finds the shop and subscribes to its
 * selections, and Start may apply the selection already made; both routes end in UpdateSkin, which
 * skips other categories, swaps the skin model or passes on the dance, then raises OnSkinUpdate.
 * `currentSkin` decides whether the entity's own look is visible.
 */
#include "appearance/clothes/SkinProvider.h"

#include "core/services/AllServices.h"
#include "meta/ShopService.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/runtime/Log.h"

namespace game {

using namespace engine;

void SkinProvider::Fields(FieldVisitor& v) {
    v.Field("initializeOnStart", initializeOnStart);
    v.Field("checkIfDefault", checkIfDefault);
    v.Field("category", category);
    v.Field("holder", holder);
    v.Field("root", root);
    v.Field("currentSkin", currentSkin);
    v.Field("ownLook", ownLook);
    v.Field("animator", animator);
    v.Field("instantAnimate", instantAnimate);
}

void SkinProvider::Awake() {
    _shopService = AllServices::Container().Single<IShopService>();
    if (!_shopService) return;
    Ref<SkinProvider> self(this);
    _onSelect = _shopService->OnSelectItem.Subscribe([self](ShopCategory c, int index) {
        if (self) self->ChangeSkin(c, index);
    });
}

void SkinProvider::Start() {
    if (initializeOnStart) Initialize();
}

void SkinProvider::Initialize() {
    if (!_shopService) {
        spdlog::warn("SkinProvider on {}: no shop service; the look stays as it is", gameObject().name());
        return;
    }
    // With checkIfDefault set, a selected index of 0 ends here: no model is touched and no event
    // is raised. Index 2, or 0 with the flag off, goes on to UpdateSkin.
    if (!checkIfDefault || _shopService->GetSelectedIndex(category) != 0) {
        UpdateSkin(_shopService->GetSelectedItem(category));
    }
}

void SkinProvider::ChangeSkin(ShopCategory shopCategory, int index) {
    if (_shopService) UpdateSkin(_shopService->GetItem(shopCategory, index));
}

void SkinProvider::UpdateSkin(const ShopItemConfig* config) {
    if (!config || config->Category() != category) return;
    if (category == ShopCategory::Ken) {
        // The old skin is let go before the new one is tried, so a missing template or one without
        // a SkinItem leaves `currentSkin` null and the own look comes back below.
        if (SkinItem* old = currentSkin.Get()) old->DestroyItems();
        currentSkin = nullptr;
        if (const ObjectTemplate* tmpl = config->data.prefab.Get()) {
            InstantiateOptions options;
            options.parent = holder ? holder.Get() : &transform();
            options.worldPositionStays = false;
            GameObject* instance = Instantiate(*tmpl, options);
            if (instance) instance->transform().SetLocalPosition(Vector3(0.f));
            SkinItem* skin = instance ? instance->GetComponent<SkinItem>() : nullptr;
            if (skin) {
                currentSkin = skin;
                skin->Setup(root ? root.Get() : &transform());
            } else {
                spdlog::warn("SkinProvider on {}: skin \"{}\" has no SkinItem", gameObject().name(),
                             config->data.prefab.path);
                if (instance) engine::Destroy(instance);
            }
        } else if (!config->data.prefab.Empty()) {
            spdlog::warn("SkinProvider on {}: shop item {} has no model template \"{}\"", gameObject().name(),
                         config->data.id, config->data.prefab.path);
        }  // an item without a model is the entity's own look
        for (const Ref<Renderer>& own : ownLook) {
            if (own) own->SetEnabled(!currentSkin);
        }
    } else if (category == ShopCategory::DanceAnimation) {
        if (IWinDancer* anim = animator.Get()) {
            // The dance index is the item's id, not its place in the shop list, and has to be set
            // before PlayWinDance.
            anim->SetWinDanceIndex(config->data.id);
            if (instantAnimate) anim->PlayWinDance();
        }
    }
    // Reached even when no model was found or no animator is set.
    OnSkinUpdate.Raise(config->Category());
}

}  // namespace game
