// Frame-loop hook of the tween manager.
#include "platform/tween/TweenSystem.h"

#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"

namespace engine {

TweenSystem::TweenSystem() : _manager(TweenManager::Main()) {}

void TweenSystem::AfterUpdate() { _manager.Update(Time::deltaTime(), Time::unscaledDeltaTime(), Time::realDeltaTime()); }

}  // namespace engine
