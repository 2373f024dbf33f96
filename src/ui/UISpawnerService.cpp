#include "ui/UISpawnerService.h"

#include <spdlog/spdlog.h>

#include "core/bootstrap/EventBus.h"
#include "core/bootstrap/GameSceneControl.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/tween/Tweens.h"
#include "ui/TapPrompt.h"

namespace game {

namespace {
constexpr const char* kPromptTemplate = "Templates/UI/TapPrompt";
}

UISpawnerService::UISpawnerService(ILevelLoadService* levelLoad) : _levelLoad(levelLoad) {
    _finishSubscription = EventBus::OnFinish.Subscribe([this] { OnLevelFinished(); });
}

UISpawnerService::~UISpawnerService() = default;

void UISpawnerService::Note(const char* screen) { spdlog::debug("UISpawnerService: {} not shown: no screen yet", screen); }

void UISpawnerService::Prompt(PromptKind kind, std::string title, std::string hint, std::function<void()> onTap) {
    TapPrompt* prompt = TapPrompt::Instance();
    if (!prompt && engine::World::CurrentOrNull()) {
        if (engine::GameObject* go = engine::Instantiate(std::string(kPromptTemplate))) {
            engine::DontDestroyOnLoad(go);
            prompt = go->GetComponent<TapPrompt>();
        }
    }
    if (!prompt) {
        spdlog::error("UISpawnerService: {}: no TapPrompt; the level cannot be driven by taps", kPromptTemplate);
        return;
    }
    prompt->Show(kind, std::move(title), std::move(hint), std::move(onTap));
}

void UISpawnerService::HidePrompt() {
    if (TapPrompt* prompt = TapPrompt::Instance()) prompt->Hide();
}

void UISpawnerService::ShowGuideScreen() {
    Prompt(PromptKind::Guide, "Hold to run", "Drag to steer through the gates. Tap to begin",
           [this] { OnGuideScreenHide.Raise(); });
}

void UISpawnerService::ShowMainMenuScreen() {
    const int level = _levelLoad ? _levelLoad->LevelLoopIndex() : 1;
    Prompt(PromptKind::Start, "LEVEL " + std::to_string(level), "Tap to start", [this] { StartGameTriggered.Raise(); });
}

void UISpawnerService::OnWin() {
    Prompt(PromptKind::Win, "You win!", "Tap to continue", [this] { OnContinueReady.Raise(); });
}

void UISpawnerService::OnLose(LoseCause cause) {
    const bool died = cause == LoseCause::Die;
    Prompt(died ? PromptKind::LoseDie : PromptKind::LoseRating, died ? "Ouch!" : "Not this time",
           died ? "Tap to retry" : "Your rival's look won. Tap to retry", [this] {
               if (_levelLoad) _levelLoad->Restart();
           });
}

void UISpawnerService::ShowHomeBuildScreen() {
    Prompt(PromptKind::Home, "Home", "Tap to go back to the runway", [this] {
        if (_levelLoad) _levelLoad->NextLevel(true);
    });
}

void UISpawnerService::OnLevelFinished() {
    GameSceneControl* scene = GameSceneControl::Instance();
    // A free-choice level is won without a rating; every other level waits for its display.
    if (!scene || scene->LevelMeta().IsFreeChoiceLevel()) return;
    engine::Tweens::DelayedCall(RatingDisplaySeconds, [this] { OnRatingFinished.Raise(); }, /*unscaled=*/true);
}

}  // namespace game
