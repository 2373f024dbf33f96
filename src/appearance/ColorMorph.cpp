/*
 * Tints a body by writing colours into the materials of its renderers, and plays a short blink
 * over them. DoMorph sets the lasting skin colour and BlickBody a passing one; the timeline id in
 * _tweenId lets the first see that the second is running. Two lists are kept apart: bodyRenderers
 * take the skin colour, while _blickRenderers also hold what AddToBlick brought in. Awake fetches
 * the service that the lookups in Start ask first.
 */
#include "appearance/ColorMorph.h"

#include "platform/assets/Resources.h"

#include "appearance/SkinColorsData.h"
#include "core/data/AssetPaths.h"
#include "core/data/IStaticDataService.h"
#include "core/services/AllServices.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

void ColorMorph::Awake() { _staticDataService = AllServices::Container().Single<IStaticDataService>(); }

void ColorMorph::Start() {
    _currentColorType = SkinColorType::Default;
    _currentColor = LookUp(SkinColorType::Default);
    _rightColor = LookUp(SkinColorType::Right);
    _wrongColor = LookUp(SkinColorType::Wrong);
    // Two entities blink independently, so each needs its own timeline id.
    _tweenId = "BodyColor" + std::to_string(gameObject().Id().index);
    // The body joins the blink list once, here. Renderers that AddToMorph brings later blink only
    // if they are passed to AddToBlick too.
    _blickRenderers.insert(_blickRenderers.end(), bodyRenderers.begin(), bodyRenderers.end());
}

Color ColorMorph::LookUp(SkinColorType type) const {
    const SkinColorsData* data = _staticDataService ? _staticDataService->ForSkinColors() : nullptr;
    // A scene started on its own (showcase, test road) has no game services: read the asset.
    if (!data) data = engine::Resources::Load<SkinColorsData>(AssetPath::SkinColorsData);
    if (!data) {
        spdlog::warn("ColorMorph: no skin colours available");
        return {0, 0, 0, 0};
    }
    return data->GetColor(type);
}

void ColorMorph::AddToMorph(const std::vector<Renderer*>& renderers, bool removePrevious) {
    if (removePrevious) bodyRenderers.clear();
    for (Renderer* r : renderers) bodyRenderers.emplace_back(r);
}

void ColorMorph::AddToBlick(const std::vector<Renderer*>& renderers) {
    for (Renderer* r : renderers) _blickRenderers.emplace_back(r);
}

void ColorMorph::DoMorph(SkinColorType colorType, bool& changed) {
    if (colorType == _currentColorType) {
        changed = false;
        return;
    }
    const Color color = LookUp(colorType);
    if (Tweens::IsTweening(_tweenId)) {
        // The blink restores the body's colour when it ends; recolouring now would be undone.
        Ref<ColorMorph> self(this);
        // The wait is a full blink counted from now, so it outlasts the restore: a recolour
        // arriving 0.05 s into the 0.2 s blink is applied at about 0.25 s.
        Tweens::DelayedCall(BlinkLength, [self, color] {
            if (self) self->ChangeColor(color);
        });
    } else {
        ChangeColor(color);
    }
    // Type and colour are recorded at once even if the materials change later, so a second request
    // for the same colour during the wait reports no change.
    _currentColorType = colorType;
    _currentColor = color;
    changed = true;
}

void ColorMorph::ChangeColor(const Color& color) {
    for (const Ref<Renderer>& ref : bodyRenderers) {
        Renderer* r = ref.Get();
        if (!r) continue;
        for (const MaterialPtr& m : r->materials()) {
            if (m) m->color = color;
        }
    }
}

void ColorMorph::BlickBody(const Color& color) {
    if (Tweens::IsTweening(_tweenId)) return;
    SequenceHandle sequence = Tweens::Sequence();
    sequence.SetId(_tweenId);
    const Color skin = _currentColor;
    std::vector<std::pair<MaterialPtr, Color>> remembered;
    for (const Ref<Renderer>& ref : _blickRenderers) {
        Renderer* r = ref.Get();
        if (!r) break;
        for (const MaterialPtr& m : r->materials()) {
            if (!m) continue;
            // Clothes have colours of their own, so each material's colour is saved before it is
            // set to the skin colour from which the blink starts.
            remembered.emplace_back(m, m->color);
            m->color = skin;
            auto get = [m] { return m->color; };
            auto set = [m](Color c) { m->color = c; };
            // The first half runs from 0 to 0.1 s towards the blink colour, the second from 0.1 to
            // 0.2 s back to skin.
            sequence.Insert(0.f, Tweens::ColorTo(get, set, color, TweenDuration));
            sequence.Insert(TweenDuration, Tweens::ColorTo(get, set, skin, TweenDuration));
        }
    }
    // Appended after both halves. It holds its own copy of the saved colours, since the local list
    // is gone by then.
    sequence.AppendCallback([remembered] {
        for (const auto& [m, c] : remembered) m->color = c;
    });
}

// Switches whole game objects, so other components on them stop and start with the renderer.
void ColorMorph::ToggleRenderers(bool activate) {
    for (const Ref<Renderer>& ref : bodyRenderers) {
        if (Renderer* r = ref.Get()) r->gameObject().SetActive(activate);
    }
}

}  // namespace game
