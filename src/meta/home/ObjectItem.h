// ObjectItem: sits on every furniture template. It keeps what the upgrade offer needs to know
// and, when the object has just been placed, plays its appearance and then offers the next
// level of the item when there is one.
#pragma once

#include "core/data/MetaTypes.h"
#include "meta/home/ItemUpgradeData.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace game::homebuild {

class ObjectItem : public engine::Component {
public:
    static constexpr float AppearDuration = 0.5f;

    engine::Event<ObjectItem&> OnUpgradeReady;

    HomeItemID id = HomeItemID::None;       // the key it is registered under (the item's when unset)
    engine::Ref<engine::GameObject> model;  // what the appearance scales; the object itself when unset
    bool markAsReward = false;              // authoring notes only
    engine::Ref<engine::GameObject> fillItemMarker;

    void Initialize(const ItemUpgradeData& upgradeData);
    // Scales the model up from nothing; when the item has a further level, offers it afterwards.
    void PlayAppear();

    const ItemUpgradeData& UpgradeData() const { return _upgradeData; }

    void Fields(engine::FieldVisitor& v) override;

private:
    ItemUpgradeData _upgradeData;
};

}  // namespace game::homebuild
