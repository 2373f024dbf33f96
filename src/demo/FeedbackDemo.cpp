// FeedbackDemo: marker steering by the input service, click sound and effects on each press.
#include "demo/FeedbackDemo.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/data/AssetPaths.h"
#include "core/fx/FXService.h"
#include "core/input/InputService.h"
#include "core/settings/SettingsService.h"
#include "core/sound/SoundsService.h"
#include "platform/input/Input.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/runtime/Time.h"

namespace game {

FeedbackDemo::FeedbackDemo() = default;
FeedbackDemo::~FeedbackDemo() = default;

void FeedbackDemo::Start() {
    // The scene is started on its own, without the game's boot, so the demo brings the services it
    // shows (the registry may hold services wired to objects of another world).
    auto settings = std::make_unique<SettingsService>();
    PlayerProgress fresh;
    settings->LoadProgress(fresh);
    if (const SoundsData* data = engine::Resources::Load<SoundsData>(AssetPath::SoundsData)) {
        _ownSounds = std::make_unique<SoundsService>(*data, settings.get());
    }
    _ownSettings = std::move(settings);
    _sounds = _ownSounds.get();
    if (const FxSettings* data = engine::Resources::Load<FxSettings>(AssetPath::FxSettings)) {
        auto fx = std::make_unique<FXService>(*data);
        fx->PoolStartFXs();
        _ownFx = std::move(fx);
    }
    _fx = _ownFx.get();
    InputHandler* handler = engine::FindObjectOfType<InputHandler>();
    // Created after this component, so it measures the pointer after the scripted intro fed it.
    if (!handler) handler = engine::World::Current().CreateGameObject("InputHandler")->AddComponent<InputHandler>();
    _ownInput = std::make_unique<InputService>(handler);
    _input = _ownInput.get();

    if (_sounds) _sounds->ChangeBGM(SoundID::HomeBGM, SoundsService::MusicVolume);
    if (!_sounds || !_fx) spdlog::warn("FeedbackDemo: sounds or effects are missing; the demo shows less");

    if (autoplay) {
        // Frames count from the first Update: a drag to the right and away, then three taps.
        _script.PressAt(5, {400.f, 300.f}).DragTo(6, 40, {650.f, 420.f}).ReleaseAt(55);
        for (int64_t frame : {62, 72, 82}) _script.PressAt(frame, {500.f, 300.f}).ReleaseAt(frame + 2);
    }
}

void FeedbackDemo::Update() {
    if (autoplay && _script.frame() <= IntroFrames) _script.Step();
}

void FeedbackDemo::LateUpdate() {
    engine::GameObject* target = marker.Get();
    if (!target || !_input) return;
    if (InputHandler::InputOn()) {
        const engine::Vector2 delta = _input->Delta();
        engine::Transform& t = target->transform();
        engine::Vector3 p = t.position() + engine::Vector3(delta.x, 0.f, delta.y) * (speed * engine::Time::deltaTime());
        p.x = std::clamp(p.x, -bounds, bounds);
        p.z = std::clamp(p.z, -bounds, bounds);
        t.SetPosition(p);
    }
    if (engine::Input::GetMouseButtonDown(0)) Click();
}

void FeedbackDemo::OnDestroy() {
    // The music outlives scenes; the demo's own music must not outlive the demo.
    if (_ownSounds && _ownSounds->Music()) engine::Destroy(&_ownSounds->Music()->gameObject());
}

void FeedbackDemo::Click() {
    if (_sounds) _sounds->PlaySound(SoundID::Click, SoundsService::DefaultVolume);
    if (!_fx || effects.empty()) return;
    const FxEnum fx = effects[_nextEffect % effects.size()];
    ++_nextEffect;
    const engine::Vector3 at = marker->transform().position();
    spdlog::debug("FeedbackDemo: effect {} at ({:.2f}, {:.2f}, {:.2f})", static_cast<int>(fx), at.x, at.y, at.z);
    _fx->SpawnFX(fx, at, playTime);
}

}  // namespace game
