/*
 * Shows the pet level's score at the finish. Start looks up the rating system unless
 * SetRatingSystem has already given one, hides the widgets and subscribes to EventBus::OnFinish,
 * which leads to DisplayProgress. The end of the count is passed on as OnFinishProgressDisplay.
 */
#include "ui/screens/PetInGameUI.h"

#include "appearance/rating/RatingSystem.h"
#include "core/events/EventBus.h"
#include "core/services/AllServices.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"
#include "ui/components/UIHelper.h"

namespace game::ui {

using namespace engine;

void PetInGameUI::Fields(FieldVisitor& v) {
    v.Field("progressText", progressText);
    v.Field("background", background);
}

void PetInGameUI::Setup() {
    if (Text* text = progressText.Get()) {
        text->SetText("0%");
        text->gameObject().SetActive(false);
    }
    if (GameObject* bg = background.Get()) bg->SetActive(false);
}

void PetInGameUI::Start() {
    if (!_ratingSystem) _ratingSystem = AllServices::Container().Single<IRatingSystem>();
    Setup();
    _finish = EventBus::OnFinish.Subscribe([this] { DisplayProgress(); });
}

void PetInGameUI::OnDestroy() {
    _finish.Reset();
    // The count writes to the text and may still be running when the panel goes.
    Tweens::Kill(_count);
}

void PetInGameUI::DisplayProgress() {
    // With no rating system the count runs from 0 to 0, so the finish event still follows.
    const float total = _ratingSystem ? _ratingSystem->PlayerRating().total : 0.f;
    if (!_ratingSystem) spdlog::error("PetInGameUI: no rating system; the pet's score shows 0");
    Text* text = progressText.Get();
    // With no text there is nothing to count, but the event must still be raised because the game
    // loop decides the level on it.
    if (!text) {
        OnFinishProgressDisplay.Raise();
        return;
    }
    if (GameObject* bg = background.Get()) bg->SetActive(true);
    text->gameObject().SetActive(true);
    Ref<PetInGameUI> self(this);
    _count = UIHelper::TweenPercentText(
        *text, 0.f, total,
        [self] {
            if (self) self->OnFinishProgressDisplay.Raise();
        },
        CountSeconds, 0.f);
}

}  // namespace game::ui
