// FeedbackDemo: a small scene component that shows the feedback services at work. Dragging the
// pointer steers a marker over the ground (the drag since the press sets its speed), and every
// press plays the click sound and spawns the next effect of a list at the marker.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/GameEnums.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace game {

class ISoundsService;
class IFXService;
class IInputService;
class ISettingsService;
class SoundsService;

class FeedbackDemo : public engine::Component {
public:
    engine::Ref<engine::GameObject> marker;
    float speed = 0.02f;   // world units per second per pixel of drag
    float bounds = 4.f;    // the marker stays within +-bounds on x and z
    float playTime = 2.f;  // seconds each spawned effect plays
    std::vector<FxEnum> effects;
    // Plays a short scripted drag and a few taps first, so a run without a pointer shows it working.
    bool autoplay = true;

    FeedbackDemo();
    ~FeedbackDemo() override;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("marker", marker);
        v.Field("speed", speed);
        v.Field("bounds", bounds);
        v.Field("playTime", playTime);
        v.Field("effects", effects);
        v.Field("autoplay", autoplay);
    }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Click();

    ISoundsService* _sounds = nullptr;
    IFXService* _fx = nullptr;
    IInputService* _input = nullptr;
    std::unique_ptr<ISettingsService> _ownSettings;
    std::unique_ptr<SoundsService> _ownSounds;
    std::unique_ptr<IFXService> _ownFx;
    std::unique_ptr<IInputService> _ownInput;
    static constexpr int64_t IntroFrames = 90;
    engine::ScriptedPointer _script;
    size_t _nextEffect = 0;
};

}  // namespace game
