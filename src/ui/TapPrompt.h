// TapPrompt: a banner with a title and a hint that waits for one tap anywhere on the screen. The
// house shows it while it has no screens of its own, so a visit there always leads back to the
// runway. It lives in the persistent scene and survives level loads.
#pragma once

#include <functional>
#include <string>

#include "core/components/SingletonComponent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class TapPrompt : public SingletonComponent<TapPrompt> {
public:
    // Taps are ignored this long after the prompt appears, so a press meant for the run or a
    // double tap does not skip it.
    static constexpr float ArmDelay = 0.4f;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> hint;
    engine::Ref<engine::CanvasGroup> group;

    // Shows the banner; the first armed tap hides it and calls `onTap` once.
    void Show(std::string titleText, std::string hintText, std::function<void()> onTap);
    void Hide();

    bool Showing() const { return _showing; }
    bool Armed() const { return _showing && _shownFor >= ArmDelay; }

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void SetVisible(bool visible);

    bool _showing = false;
    float _shownFor = 0.f;
    std::function<void()> _onTap;
};

}  // namespace game
