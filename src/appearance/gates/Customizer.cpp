/*
 * Holds the behaviour the gates share: being taken, hidden and reported to listeners, plus the
 * drawing helpers for sprites, walls and sparkles. Select raises OnSelect at contact, while
 * ReadyToCollect raises OnCollectReady when a derived gate decides the moment has come. The
 * helpers accept a missing renderer or particle system and do nothing.
 */
#include "appearance/gates/Customizer.h"

#include "appearance/gates/GateIcons.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Sprites.h"

namespace game {

using namespace engine;

namespace {
bool IsRenderTexture(const std::string& name) {
    return name == "White" || name == "SoftDisc" || name == "Circle" || name == "Ring" || name == "Checker";
}
}  // namespace

void Customizer::Fields(FieldVisitor& v) {
    v.Field("actionType", actionType);
    v.Field("right", right);
    v.Field("immediatelyCustomize", immediatelyCustomize);
    v.Field("deactivateOnSelect", deactivateOnSelect);
    v.Field("collectFX", collectFX);
    v.Field("fXPoint", fXPoint);
    v.Field("sparkles", sparkles);
}

void Customizer::ShowSparkles() {
    if (ParticleSystem* twinkle = sparkles.Get()) twinkle->gameObject().SetActive(right);
}

Vector3 Customizer::FXPoint() const { return fXPoint ? fXPoint->position() : Vector3(0.f); }

void Customizer::Select(Transform* collector) {
    spdlog::debug("gate {} taken by {} ({})", gameObject().name(), collector ? collector->gameObject().name() : "-",
                  right ? "right" : "wrong");
    // The gate is already inactive when OnSelect listeners run, so they must not count on it being
    // active.
    if (deactivateOnSelect) gameObject().SetActive(false);
    OnSelect.Raise(*this);
}

void Customizer::Destroy() { gameObject().SetActive(false); }

void Customizer::ReadyToCollect() { OnCollectReady.Raise(); }

void Customizer::ShowSprite(SpriteRenderer* renderer, const std::string& sprite, const Color& tint) {
    if (!renderer) return;
    // The tint is set before the name is looked at, so an empty or unknown name still recolours
    // the renderer.
    renderer->color = tint;
    if (sprite.empty()) return;
    if (IsRenderTexture(sprite)) {
        renderer->textureName = sprite;
        renderer->SetTexture(0);
        return;
    }
    // Gate icons take precedence over UI sprites of the same name; if neither has it, the old
    // texture stays.
    TextureId texture = GateIcons::Texture(sprite);
    if (texture == 0) {
        if (const SpriteInfo* info = Sprites::Find(sprite)) texture = info->texture;
    }
    if (texture != 0) renderer->SetTexture(texture);
}

void Customizer::PaintWall(SpriteRenderer* wall, bool isRight) {
    if (!wall) return;
    const float alpha = wall->color.a;
    Color color = isRight ? RightWallColor : WrongWallColor;
    // A wall with alpha 0.5 keeps 0.5, but one with alpha 0 would stay invisible and so takes the
    // constant's 0.8.
    color.a = alpha > 0.f ? alpha : color.a;
    wall->color = color;
}

}  // namespace game
