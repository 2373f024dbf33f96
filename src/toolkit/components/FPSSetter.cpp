/*
 * Exposes `fps` to the field visitor and applies it once, in Awake; later changes have no effect.
 */
#include "toolkit/components/FPSSetter.h"

#include "platform/assets/Reflection.h"
#include "platform/runtime/Application.h"

namespace game {

void FPSSetter::Fields(engine::FieldVisitor& v) { v.Field("fps", fps); }

void FPSSetter::Awake() { engine::Application::SetTargetFrameRate(fps); }

}  // namespace game
