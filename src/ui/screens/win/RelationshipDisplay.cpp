/*
 * Shows relationship progress and a short dialogue, then raises OnComplete once. On an opponent
 * level the status bar fills first; a full bar moves to the next stage and its dialogue, while a
 * partly filled one leads to an alternative dialogue or the end. Free-choice and pet levels go
 * straight to their dialogue. Continue and the ad bonus both lead towards Complete. The stage
 * index and fill change in memory along the way and reach the service only through SaveStatus.
 */
#include "ui/screens/win/RelationshipDisplay.h"

#include <algorithm>

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "core/data/MetaTypes.h"
#include "core/levels/ILevelLoadService.h"
#include "core/sound/SoundsService.h"
#include "core/utils/MathHelper.h"
#include "meta/RelationshipService.h"
#include "platform/haptics/Haptics.h"
#include "platform/text/StringTable.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "ui/components/ProgressBar.h"
#include "ui/components/RewardedOffer.h"
#include "ui/screens/LevelScreensModule.h"

namespace game::ui {

namespace {
void RelationshipSetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
void RelationshipSetActive(engine::Button* button, bool active) {
    if (button) button->gameObject().SetActive(active);
}
// The ladder's lines are string-table keys in the content; an empty line stays empty.
std::string RelationshipPhrase(const std::string& key) { return key.empty() ? std::string() : engine::Localize(key); }
}  // namespace

// The enum's name serves twice: as the end of the table key and, split into words, as the fallback
// text. A value without a name gives an empty string.
std::string RelationshipDisplay::StageName(RelationshipType stage) {
    const char* name = engine::EnumInfoOf<RelationshipType>()->NameOf(static_cast<int64_t>(stage));
    const std::string words = StringHelper::SplitInWords(name ? name : "");
    return name ? engine::LocalizeOr(std::string("Relationship.Stage.") + name, words) : words;
}

void RelationshipDisplay::Fields(engine::FieldVisitor& v) {
    v.Field("statusPanel", statusPanel);
    v.Field("statusText", statusText);
    v.Field("progressBar", progressBar);
    v.Field("unlockedPanel", unlockedPanel);
    v.Field("dialogPanel", dialogPanel);
    v.Field("manText", manText);
    v.Field("rvPlayerText", rvPlayerText);
    v.Field("continuePlayerText", continuePlayerText);
    v.Field("bonusRVText", bonusRVText);
    v.Field("dialogContinueBtn", dialogContinueBtn);
    v.Field("heartContinueBtn", heartContinueBtn);
    v.Field("rvDialogBtn", rvDialogBtn);
}

// Has to come before SetUp, which picks the stage from this level once and otherwise falls back to
// CurrentLevelMeta.
void RelationshipDisplay::SetLevel(const LevelMetaData& levelMeta) {
    _levelMeta = levelMeta;
    _levelSet = true;
}

void RelationshipDisplay::Start() { SetUp(); }

void RelationshipDisplay::SetUp() {
    // Both Start and Show come here, in either order. The flag keeps the second call from
    // subscribing the buttons twice or resetting the panels.
    if (_setUp) return;
    _setUp = true;
    if (!_levelSet) SetLevel(CurrentLevelMeta());
    _relationshipService = AllServices::Container().Single<IRelationshipService>();
    _data = _relationshipService ? _relationshipService->Data() : nullptr;
    if (!_data) spdlog::error("RelationshipDisplay: no relationship data; the display only completes");
    if (_relationshipService) {
        const RelationshipSaveData saved = _relationshipService->SaveData();
        _currentStageIndex = saved.stageIndex;
        // The rest of the code counts on a fill between 0 and 1, so a saved value outside that
        // range is pulled in.
        _fillAmount = std::clamp(saved.fill, 0.f, 1.f);
    }
    if (_data) {
        // The first match wins; only a level that is none of the special kinds takes its stage
        // from the saved place on the ladder.
        const RelationShipStage* stage = nullptr;
        if (_levelMeta.levelType == LevelType::PetGrow) {
            stage = &_data->eggGrownStage;
        } else if (_levelMeta.levelType == LevelType::PetCustomize) {
            stage = &_data->petCustomizeStage;
        } else if (_levelMeta.IsFreeChoiceLevel()) {
            stage = &_data->freeLevelStage;
        } else {
            stage = _data->GetStage(_currentStageIndex);
        }
        // A special stage counts only if it is filled in, while the ladder's current stage is
        // accepted even when it is not. If neither holds, _stageSet stays as it was and Show
        // completes instead of opening an empty dialogue.
        if (stage && (stage->IsSet() || stage == _data->GetStage(_currentStageIndex))) {
            _stage = *stage;
            _stageSet = true;
        }
        _percentStep = _data->progressStep;
    }
    if (ProgressBar* bar = progressBar.Get()) bar->UpdateBar(_fillAmount);
    RelationshipSetActive(statusPanel.Get(), false);
    RelationshipSetActive(unlockedPanel.Get(), false);
    RelationshipSetActive(dialogPanel.Get(), false);
    if (engine::Button* b = dialogContinueBtn.Get()) _buttons += b->onClick.Subscribe([this] { ContinueClick(); });
    if (engine::Button* b = heartContinueBtn.Get()) _buttons += b->onClick.Subscribe([this] { ContinueClick(); });
    if (engine::Button* b = rvDialogBtn.Get()) {
        _buttons += b->onClick.Subscribe([this] { BonusClick(); });
        if (!RewardedOffer::CanShow(RewardedOffer::RelationshipStatusAdd)) b->interactable = false;
    }
}

void RelationshipDisplay::OnDestroy() {
    _buttons.Clear();
    for (auto& timer : _timers) timer.Kill();
    _typing.Kill();
}

void RelationshipDisplay::Later(float seconds, std::function<void()> action) {
    engine::Ref<RelationshipDisplay> self(this);
    // Finished timers are dropped on each call, so the list holds little more than the waits still
    // running.
    std::erase_if(_timers, [](const engine::TweenHandle& t) { return !t.IsActive(); });
    _timers.push_back(engine::Tweens::DelayedCall(seconds, [self, action = std::move(action)] {
        // The check lets actions capture the display directly: they are skipped once it is gone.
        if (self) action();
    }));
}

void RelationshipDisplay::Show() {
    SetUp();
    if (_levelMeta.IsOpponentLevel()) {
        ShowStatus();
    } else if (_levelMeta.IsFreeChoiceLevel() || _levelMeta.IsPetLevel()) {
        if (_stageSet) {
            ShowDialog();
        } else {
            // A level without its dialogue has nothing to say: move on rather than wait forever.
            Complete();
        }
    }
}

void RelationshipDisplay::ShowStatus() {
    if (!_stageSet || !_data) {
        Complete();
        return;
    }
    if (ProgressBar* bar = progressBar.Get()) bar->UpdateBar(_fillAmount);
    if (engine::Text* text = statusText.Get()) text->SetText(StageName(_stage.stage));
    RelationshipSetActive(statusPanel.Get(), true);
    // Remembers that the bar was part of this showing, so that Continue and the bonus bring it
    // back and the bonus may be offered at all.
    _resetStatusPanel = true;
    // On the last stage there is nothing left to fill: the name stays up without a bar and the
    // display completes at once.
    if (_data->IsLastStage(_currentStageIndex)) {
        if (ProgressBar* bar = progressBar.Get()) bar->gameObject().SetActive(false);
        Complete();
        return;
    }
    FillOnce(_percentStep, [this] { FillEnded(); });
}

// The step is in percent while _fillAmount runs from 0 to 1, and the step is cut at the top. From
// 0.9 with a step of 25, start is 90, only 10 is added and the fill ends at 1. The new value is
// stored before the bar moves, so a save during the animation already includes it.
void RelationshipDisplay::FillOnce(float p, std::function<void()> then) {
    engine::GameObject* status = statusPanel.Get();
    // With the panel hidden nothing is filled and `then` is not called, so a caller has to show
    // the panel first.
    if (!status || !status->activeSelf()) return;
    const float start = _fillAmount * 100.f;
    _fillAmount += std::min(p, 100.f - start) / 100.f;
    _currentMaxFill = _fillAmount >= 1.f;
    if (ProgressBar* bar = progressBar.Get()) {
        engine::Ref<RelationshipDisplay> self(this);
        bar->UpdateBar(_fillAmount, FillDuration, FillDelay, [self, then = std::move(then)] {
            if (self && then) then();
        });
    } else {
        // Without a bar the same total time passes, so the steps that follow keep their pace.
        Later(FillDelay + FillDuration, std::move(then));
    }
}

void RelationshipDisplay::FillEnded() {
    if (!_currentMaxFill) {
        AlternativeStage();
        return;
    }
    Later(CompleteDelay, [this] { CompleteStage(); });
}

void RelationshipDisplay::CompleteStage() {
    if (!_data || _fillAmount < 1.f || !_data->GetStage(_currentStageIndex + 1)) return;
    // Index, fill and stage change together before any panel does, so a save during the animations
    // below records the new stage at 0.
    _currentStageIndex += 1;
    _fillAmount = 0.f;
    _currentMaxFill = false;
    _stage = *_data->GetStage(_currentStageIndex);
    RelationshipSetActive(statusPanel.Get(), false);
    RelationshipSetActive(unlockedPanel.Get(), true);
    Later(UnlockedDuration, [this] {
        RelationshipSetActive(unlockedPanel.Get(), false);
        if (ProgressBar* bar = progressBar.Get()) bar->UpdateBar(0.f);
        if (engine::Text* text = statusText.Get()) text->SetText(StageName(_stage.stage));
        RelationshipSetActive(statusPanel.Get(), true);
        if (auto* sounds = AllServices::Container().Single<ISoundsService>())
            sounds->PlaySound(SoundID::CuteAchieve, SoundsService::DefaultVolume);
        Later(NewStageDuration, [this] { ShowDialog(); });
    });
}

// The way home takes precedence over a coming egg level. A dialogue found here replaces the
// current stage and sets a flag, so that the next Continue ends the display instead of looking for
// another one.
void RelationshipDisplay::AlternativeStage() {
    const RelationShipStage* candidate = nullptr;
    auto* levelLoad = AllServices::Container().Single<ILevelLoadService>();
    if (_data && levelLoad) {
        if (levelLoad->HasToOpenHome()) {
            candidate = &_data->toHomeStage;
        } else if (levelLoad->NextLevelType() == LevelType::PetGrow) {
            candidate = &_data->toEggGrowStage;
        }
    }
    if (candidate && candidate->IsSet()) {
        _stage = *candidate;
        _stageSet = true;
        _showedAlternativeStage = true;
        ShowDialog();
        return;
    }
    RelationshipSetActive(dialogPanel.Get(), false);
    Complete();
}

// The bonus needs a bar that was shown and still has room, a stage other than None and a later
// stage to work towards, and it is granted once per display.
bool RelationshipDisplay::BonusCanFill() const {
    return _data && _resetStatusPanel && !_bonusTaken && _stage.stage != RelationshipType::None &&
           !_data->IsLastStage(_currentStageIndex) && _fillAmount < 1.f;
}

void RelationshipDisplay::ShowDialog() {
    if (_stage.stage == RelationshipType::None) {
        // A stage of type None may have no reply line; the heart button then stands in for the
        // button that carries the text.
        const bool reply = !_stage.womanPhrase.empty();
        RelationshipSetActive(dialogContinueBtn.Get(), reply);
        RelationshipSetActive(heartContinueBtn.Get(), !reply);
    }
    RelationshipSetActive(rvDialogBtn.Get(), BonusCanFill());
    if (engine::Text* man = manText.Get()) {
        // A second dialogue can open while the first line is still being typed, and two tweens
        // would write to the same text.
        _typing.Kill();
        _typing =
            engine::UiTweens::Typewriter(*man, RelationshipPhrase(_stage.manPhrase), TypeDuration).SetUpdate(true);
    }
    const std::string reply = RelationshipPhrase(_stage.womanPhrase);
    if (engine::Text* text = rvPlayerText.Get()) text->SetText(reply);
    if (engine::Text* text = continuePlayerText.Get()) text->SetText(reply);
    if (engine::Text* bonus = bonusRVText.Get(); bonus && _data)
        bonus->SetText(fmt::format("+{}%", _data->bonusRVStep));
    RelationshipSetActive(dialogPanel.Get(), true);
    RelationshipSetActive(statusPanel.Get(), false);
    OnActivateDialog.Raise();
}

void RelationshipDisplay::ContinueClick() {
    if (_completed) return;
    // Restored before AlternativeStage, because a further dialogue hides the panel again, while a
    // display that ends here leaves it visible.
    if (_resetStatusPanel) RelationshipSetActive(statusPanel.Get(), true);
    PlayClickEffect();
    if (_showedAlternativeStage) {
        RelationshipSetActive(dialogPanel.Get(), false);
        Complete();
    } else {
        AlternativeStage();
    }
}

void RelationshipDisplay::BonusClick() {
    if (_completed || !BonusCanFill()) return;
    engine::Haptics::Selection();
    if (auto* sounds = AllServices::Container().Single<ISoundsService>())
        sounds->PlaySound(SoundID::Click, SoundsService::DefaultVolume);
    engine::Ref<RelationshipDisplay> self(this);
    // An ad that does not complete leaves the dialogue open.
    RewardedOffer::Show(RewardedOffer::RelationshipStatusAdd, [self] {
        RelationshipDisplay* display = self.Get();
        // Checked again because the display may have completed, or taken the bonus, while the ad
        // was running.
        if (!display || display->_completed || display->_bonusTaken) return;
        display->_bonusTaken = true;
        // The panel has to be active before FillOnce, which does nothing otherwise.
        if (display->_resetStatusPanel) RelationshipSetActive(display->statusPanel.Get(), true);
        RelationshipSetActive(display->dialogPanel.Get(), false);
        if (display->_data) {
            // Ends with Complete, not FillEnded, so a bonus that fills the bar does not change the
            // stage now. Once that fill of 1 is saved, the next status showing adds 0, finds the
            // bar full and moves on from there.
            display->FillOnce(display->_data->bonusRVStep, [display] { display->Complete(); });
        }
        // The bar was not shown after all: nothing to fill, but the display still ends.
        if (!display->statusPanel.Get() || !display->statusPanel->activeSelf()) display->Complete();
    });
}

void RelationshipDisplay::Complete() {
    // Several paths can end the display, so the flag makes sure that listeners hear of it once.
    if (_completed) return;
    _completed = true;
    OnComplete.Raise();
}

// Stores the fill as a fraction from 0 to 1, the form SetUp reads back. Without the service
// nothing is written.
void RelationshipDisplay::SaveStatus() {
    if (!_relationshipService) return;
    RelationshipSaveData data;
    data.stageIndex = _currentStageIndex;
    data.fill = _fillAmount;
    _relationshipService->UpdateProgressData(data);
}

}  // namespace game::ui
