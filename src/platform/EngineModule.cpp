#include "platform/EngineModule.h"

#include "platform/object/ObjectTemplate.h"

namespace engine {

void RegisterEngineModule() { RegisterObjectAssetKinds(); }

}  // namespace engine
