// RelationshipDisplay: the win screen's panel of the relationship with Ken. On a two-road
// regular level it shows the current stage and its bar, adds the win's step, celebrates a new
// stage and then plays the new stage's dialogue (Ken's line typed out, her reply on the
// buttons); on a one-road level or a pet level it shows only that level's dialogue. The special
// dialogues (the house opening next, an egg to grow next) follow a bar that did not fill.
// OnComplete ends the display in every case; the rewarded bonus is offered only in a dialogue
// whose bar can still fill (a ladder stage below the last), so its ad always has an effect.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/LevelsStorage.h"
#include "meta/RelationshipData.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {
class IRelationshipService;
class ProgressBar;
}  // namespace game

namespace game::ui {

class RelationshipDisplay : public engine::Component {
public:
    static constexpr float FillDuration = 1.f;
    static constexpr float FillDelay = 1.f;
    static constexpr float CompleteDelay = 0.5f;
    static constexpr float UnlockedDuration = 2.f;
    static constexpr float NewStageDuration = 2.f;
    static constexpr float TypeDuration = 1.f;

    engine::Event<> OnComplete;
    engine::Event<> OnActivateDialog;

    engine::Ref<engine::GameObject> statusPanel;
    engine::Ref<engine::Text> statusText;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::GameObject> unlockedPanel;
    engine::Ref<engine::GameObject> dialogPanel;
    engine::Ref<engine::Text> manText;
    engine::Ref<engine::Text> rvPlayerText;
    engine::Ref<engine::Text> continuePlayerText;
    engine::Ref<engine::Text> bonusRVText;
    engine::Ref<engine::Button> dialogContinueBtn;
    engine::Ref<engine::Button> heartContinueBtn;
    engine::Ref<engine::Button> rvDialogBtn;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // The level whose stage is shown; unset, the scene's level at Start.
    void SetLevel(const LevelMetaData& levelMeta);

    void Show();
    // Stores the shown stage index and fill in the progress.
    void SaveStatus();
    void Hide() { SaveStatus(); }

    int currentStageIndex() const { return _currentStageIndex; }
    float fillAmount() const { return _fillAmount; }
    const RelationShipStage* shownStage() const { return _stageSet ? &_stage : nullptr; }
    bool completed() const { return _completed; }
    // The stage's name as the status shows it: "GoodFriends" reads "Good Friends ".
    static std::string StageName(RelationshipType stage);

private:
    void SetUp();
    void ShowStatus();
    // Adds p percent to the bar while the status is shown, then `then`; otherwise nothing.
    void FillOnce(float p, std::function<void()> then);
    void FillEnded();
    void CompleteStage();
    void AlternativeStage();
    void ShowDialog();
    void ContinueClick();
    void BonusClick();
    void Complete();
    bool BonusCanFill() const;
    void Later(float seconds, std::function<void()> action);

    RelationShipStage _stage;
    bool _stageSet = false;
    int _currentStageIndex = 0;
    float _fillAmount = 0.f;
    bool _currentMaxFill = false;
    float _percentStep = 15.f;
    bool _resetStatusPanel = false;
    bool _showedAlternativeStage = false;
    bool _setUp = false;
    bool _completed = false;
    bool _bonusTaken = false;
    const RelationshipData* _data = nullptr;
    LevelMetaData _levelMeta;
    bool _levelSet = false;
    IRelationshipService* _relationshipService = nullptr;
    engine::Subscriptions _buttons;
    std::vector<engine::TweenHandle> _timers;
    engine::TweenHandle _typing;
};

}  // namespace game::ui
