// SkinProvider: shows the shop's choice on an entity: a partner's whole-body skin (bound to
// the entity's skeleton like a cloth) or the win dance. Follows the shop's selection while it
// lives; with checkIfDefault the default selection leaves the entity's own look untouched.
#pragma once

#include <vector>

#include "appearance/clothes/IWinDancer.h"
#include "appearance/clothes/SkinItem.h"
#include "core/data/MetaTypes.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Event.h"

namespace game {

class IShopService;
class ShopItemConfig;

class SkinProvider : public engine::Component {
public:
    // Raised after every handled update (the shop's preview listens).
    engine::Event<ShopCategory> OnSkinUpdate;

    bool initializeOnStart = true;
    bool checkIfDefault = true;
    ShopCategory category = ShopCategory::DanceAnimation;
    // Where a skin model is instantiated; this object when unset.
    engine::Ref<engine::Transform> holder;
    // The skeleton root the skin binds to.
    engine::Ref<engine::Transform> root;
    engine::Ref<SkinItem> currentSkin;
    // The entity's own clothes, hidden while a skin is worn so they never show through it
    // (Ken's trousers under beach shorts), and shown again when the skin comes off.
    std::vector<engine::Ref<engine::Renderer>> ownLook;
    engine::Ref<IWinDancer> animator;
    // Dance the chosen win dance at once.
    bool instantAnimate = false;

    engine::Transform* Holder() const { return holder.Get(); }

    // Applies the shop's selection (see checkIfDefault).
    void Initialize();
    void ChangeSkin(ShopCategory shopCategory, int index);
    void ChangeSkin(const ShopItemConfig* config) { UpdateSkin(config); }
    // Ignored (no event) for an item of another category.
    void UpdateSkin(const ShopItemConfig* config);

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    IShopService* _shopService = nullptr;
    engine::Subscription _onSelect;
};

}  // namespace game
