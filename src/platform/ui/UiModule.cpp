/*
 * Ties component classes to the text keys that stand for them in data, through one run of registry
 * calls that keeps no state of its own.
 */
#include "platform/ui/UiModule.h"

#include "platform/object/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiModelView.h"
#include "platform/ui/UiParticles.h"

namespace engine {

// The keys are written out by hand, so a class can be renamed without touching data, while
// changing a string here breaks the templates that use it. A new component needs its include above
// and its own line here.
void RegisterUiComponents() {
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<SafeArea>("SafeArea");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<UiParticles>("UiParticles");
    ComponentRegistry::Register<UiModelView>("UiModelView");
    ComponentRegistry::Register<Joystick>("Joystick");
}

}  // namespace engine
