/*
 * Keeps the upgrade facts of a placed object and raises OnUpgradeReady after its appearance if a
 * further level exists; Initialize must come before PlayAppear.
 */
#include "meta/home/ObjectItem.h"

#include "core/utils/AnimateHelper.h"
#include "meta/HomeConfig.h"

namespace game::homebuild {

void ObjectItem::Fields(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("model", model);
    v.Field("markAsReward", markAsReward);
    v.Field("fillItemMarker", fillItemMarker);
}

void ObjectItem::Initialize(const ItemUpgradeData& upgradeData) {
    _upgradeData = upgradeData;
    // An id set on the template wins over the catalogue's.
    if (id == HomeItemID::None && upgradeData.data) id = upgradeData.data->id;
}

void ObjectItem::PlayAppear() {
    engine::GameObject* target = model.Get() ? model.Get() : &gameObject();
    // The object may be destroyed during the animation, so the callback goes through a Ref.
    engine::Ref<ObjectItem> self(this);
    AnimateHelper::AppearBumpScale(target->transform(), AppearDuration, [self] {
        ObjectItem* item = self.Get();
        if (!item || !item->_upgradeData.data) return;
        if (item->_upgradeData.data->CanUpgrade(item->_upgradeData.upgradeIndex)) item->OnUpgradeReady.Raise(*item);
    });
}

}  // namespace game::homebuild
