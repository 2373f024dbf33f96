// PetInGameUI: the in-game screen's panel on pet levels. At the finish it counts the heroine's
// score (the egg's growth, or the dressed pet's full marks) up from 0 % and then says that the
// display is over, which lets the game loop decide the level.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Text.h"

namespace game {
class IRatingSystem;
}

namespace game::ui {

class PetInGameUI : public engine::Component {
public:
    static constexpr float CountSeconds = 1.f;

    engine::Event<> OnFinishProgressDisplay;
    engine::Ref<engine::Text> progressText;
    // The panel behind the text, shown with it; unset: the text alone.
    engine::Ref<engine::GameObject> background;

    // Hidden, at "0%".
    void Setup();
    // Shows the text and counts it to the heroine's rating total.
    void DisplayProgress();
    void SetRatingSystem(IRatingSystem* rating) { _ratingSystem = rating; }

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    IRatingSystem* _ratingSystem = nullptr;
    engine::Subscription _finish;
    engine::TweenHandle _count;
};

}  // namespace game::ui
