// Obstacle: a road object that a runner must not touch. The runner finds it through the
// "Obstacle" tag of its trigger (on this object or a child) and reacts by its type: a Kill
// obstacle ends the run (the runner spawns `collideFX` and plays the haptic), a Customizer one
// changes the look of whoever touches it, an Unset one is a prop.
#pragma once

#include "core/data/EnumNames.h"
#include "core/data/GameEnums.h"
#include "platform/object/Component.h"

namespace game {

// Kinds of the road's templates: ObstacleBomb is Kill (collideFX BombExplosion); the hammers,
// saws, poop, skunk and the dirt zombie are Customizer; the conveyor is Unset.
enum class ObstacleType { Unset = 0, Kill = 1, Customizer = 2 };

class Obstacle : public engine::Component {
public:
    ObstacleType obstacleType = ObstacleType::Unset;
    FxEnum collideFX = FxEnum::BombExplosion;

    // The obstacle has done its work: it leaves the road (its object is deactivated).
    void OnKill();

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game

GAME_ENUM_NAMES(game::ObstacleType, GAME_ENUM_VALUE(Unset), GAME_ENUM_VALUE(Kill), GAME_ENUM_VALUE(Customizer));
