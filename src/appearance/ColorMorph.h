// ColorMorph: the entity's skin colour and the short right/wrong blink of its body (and of
// blinkable clothes) when a gate is taken. Colours come from the skin colours asset.
#pragma once

#include <string>
#include <vector>

#include "core/data/AppearanceTypes.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Renderer.h"

namespace game {

class IStaticDataService;

class ColorMorph : public engine::Component {
public:
    // Length of each half of the blink.
    static constexpr float TweenDuration = 0.1f;
    // A recolour that arrives during a blink waits this long: the length of a blink.
    static constexpr float BlinkLength = 2.f * TweenDuration;

    // Skin renderers that take the skin colour.
    std::vector<engine::Ref<engine::Renderer>> bodyRenderers;

    const std::vector<engine::Ref<engine::Renderer>>& BodyRenderers() const { return bodyRenderers; }
    SkinColorType CurrentColor() const { return _currentColorType; }
    const engine::Color& CurrentSkinColor() const { return _currentColor; }
    const std::string& TweenId() const { return _tweenId; }

    void AddToMorph(const std::vector<engine::Renderer*>& renderers, bool removePrevious);
    void AddToBlick(const std::vector<engine::Renderer*>& renderers);

    // `changed` is false (and nothing happens) when `colorType` is already the current one.
    void DoMorph(SkinColorType colorType, bool& changed);
    void BlickBody(const engine::Color& color);
    void DoBlick(bool isRight) { BlickBody(isRight ? _rightColor : _wrongColor); }
    // Sets the colour of every material of every body renderer.
    void ChangeColor(const engine::Color& color);
    void ToggleRenderers(bool activate);
    bool IsColor(SkinColorType type) const { return type == _currentColorType; }

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override { v.Field("bodyRenderers", bodyRenderers); }

private:
    engine::Color LookUp(SkinColorType type) const;

    std::vector<engine::Ref<engine::Renderer>> _blickRenderers;
    SkinColorType _currentColorType = SkinColorType::Default;
    engine::Color _currentColor{0, 0, 0, 0};
    engine::Color _rightColor{0, 0, 0, 0};
    engine::Color _wrongColor{0, 0, 0, 0};
    std::string _tweenId = "BodyColor";
    IStaticDataService* _staticDataService = nullptr;
};

}  // namespace game
