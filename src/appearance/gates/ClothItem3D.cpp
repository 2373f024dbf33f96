/*
 * Puts a cloth's 3D model on the road and, once taken, sends it to the runner. Start reads the
 * level, finds the cloth through FindCloth and Storage, and swaps the template's model for the
 * real one under the holder. Select then moves the whole holder, and ReadyToCollect ends the
 * flight by telling the listeners and clearing up. The _taken flag is never reset, so an item can
 * be collected once.
 */
#include "appearance/gates/ClothItem3D.h"

#include "appearance/clothes/SkinItem.h"
#include "core/data/IStaticDataService.h"
#include "core/levels/ILevelScene.h"
#include "core/services/AllServices.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

void ClothItem3D::Fields(FieldVisitor& v) {
    Customizer::Fields(v);
    v.Field("outfitType", outfitType);
    v.Field("clothCategory", clothCategory);
    v.Field("indexInCategory", indexInCategory);
    v.Field("holder", holder);
    v.Field("collider", collider);
    v.Field("outfitsStorage", outfitsStorage);
}

const OutfitsStorage* ClothItem3D::Storage() const {
    // A storage set on the item wins over the static data, whatever the level's type.
    if (!outfitsStorage.Empty()) return outfitsStorage.Get();
    const auto* data = AllServices::Container().Single<IStaticDataService>();
    return data ? data->ForOutfitsStorage(_levelMeta.levelType) : nullptr;
}

const ClothItemData* ClothItem3D::FindCloth() const {
    const OutfitsStorage* storage = Storage();
    if (!storage) return nullptr;
    if (_levelMeta.levelType == LevelType::PetCustomize) {
        const PetOutfitSet* set = storage->GetPetSet(_levelMeta.petID);
        return set ? set->GetCloth(clothCategory, indexInCategory) : nullptr;
    }
    const EntityOutfitSet* set = storage->GetEntitySet(outfitType);
    // Off pet levels indexInCategory is ignored: even with an index of 3, the lookup asks for
    // cloth 0 of the category.
    return set ? set->GetCloth(clothCategory, 0) : nullptr;
}

void ClothItem3D::Start() {
    // Must come before FindCloth, which picks both the storage and the set by _levelMeta; without
    // a current scene the value from SetLevelMeta stands.
    if (const ILevelScene* scene = ILevelScene::Current()) _levelMeta = scene->LevelMeta();
    const ClothItemData* cloth = FindCloth();
    if (!cloth) {
        spdlog::info("ClothItem3D: {}: no {} cloth for this level; the item is hidden", gameObject().name(),
                     static_cast<int>(clothCategory));
        gameObject().SetActive(false);
        return;
    }
    Transform* parent = holder.Get();
    const ObjectTemplate* model = cloth->prefab.Empty() ? nullptr : cloth->prefab.Get();
    if (!parent || !model) return;  // the template's own stand-in model stays
    GameObject* built = Instantiate(*model, parent);
    if (!built) return;
    built->transform().SetLocalPosition(cloth->position3D);
    built->transform().SetLocalScale(cloth->scale3D);
    if (auto* skin = built->GetComponent<ClothSkinItem>()) skin->SetupPhysics(false);
    // The stand-in the template carries under the holder makes way for the real model.
    for (size_t i = 0; i < parent->childCount(); ++i) {
        Transform* child = parent->GetChild(i);
        if (child != &built->transform()) child->gameObject().SetActive(false);
    }
}

void ClothItem3D::Select(Transform* collector) {
    // A second contact during the flight would raise OnSelect again and start a competing jump.
    if (_taken) return;
    _taken = true;
    if (Collider* c = collider.Get()) c->SetEnabled(false);
    OnSelect.Raise(*this);
    Transform* model = holder.Get();
    // The callbacks run half a second later, when the item may be gone, so they hold a Ref and
    // test it instead of capturing this.
    Ref<ClothItem3D> self(this);
    // With no holder to move, the same delay still leads to ReadyToCollect, so the customization
    // comes at the usual time.
    if (!model) {
        Tweens::DelayedCall(
            JumpDuration,
            [self] {
                if (self) self->ReadyToCollect();
            },
            false);
        return;
    }
    // Reparenting comes before the jump because LandingPoint is local to the new parent; keeping
    // the world position lets the flight start from where the model stands.
    if (collector) model->SetParent(collector, /*worldPositionStays=*/true);
    Tweens::Scale(*model, Vector3(1.f), JumpDuration);
    Tweens::LocalJump(*model, LandingPoint, JumpPower, 1, JumpDuration).OnComplete([self] {
        if (self) self->ReadyToCollect();
    });
}

void ClothItem3D::ReadyToCollect() {
    // Listeners are told first, while the item is still active and its model still exists.
    Customizer::ReadyToCollect();
    // The holder may now hang under the collector, where hiding this object would not hide it, so
    // it is destroyed on its own.
    if (Transform* model = holder.Get()) engine::Destroy(&model->gameObject());
    gameObject().SetActive(false);
}

}  // namespace game
