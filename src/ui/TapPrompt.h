// TapPrompt: a banner with a title and a hint that waits for one tap anywhere on the screen. The
// screen flow uses it to stand in for the level's screens (start, win, lose) until they exist:
// the tap is the screen's main button. It lives in the persistent scene and survives level loads.
#pragma once

#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "core/components/SingletonComponent.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// What the prompt stands in for; autoplay reads it to know which button it is pressing.
enum class PromptKind { None = 0, Guide = 1, Start = 2, Win = 3, LoseDie = 4, LoseRating = 5, Home = 6 };

class TapPrompt : public SingletonComponent<TapPrompt> {
public:
    // Taps are ignored this long after the prompt appears, so a press meant for the run or a
    // double tap does not skip it.
    static constexpr float ArmDelay = 0.4f;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> hint;
    engine::Ref<engine::CanvasGroup> group;

    // Shows the banner; the first armed tap hides it and calls `onTap` once.
    void Show(PromptKind kind, std::string titleText, std::string hintText, std::function<void()> onTap);
    void Hide();

    PromptKind kind() const { return _kind; }
    bool Armed() const { return _kind != PromptKind::None && _shownFor >= ArmDelay; }

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void SetVisible(bool visible);

    PromptKind _kind = PromptKind::None;
    float _shownFor = 0.f;
    std::function<void()> _onTap;
};

}  // namespace game
