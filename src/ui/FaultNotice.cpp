/*
 * Shows a short text through one shared notice and fades it out by a countdown. Tell finds or
 * makes the notice and hands it the text; Show sets the countdown and makes the group visible, and
 * Update hides it once the time is used up.
 */
#include "ui/FaultNotice.h"

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

bool FaultNotice::Tell(std::string text) {
    FaultNotice* notice = Instance();
    if (!notice && engine::World::CurrentOrNull()) {
        if (engine::GameObject* go = engine::Instantiate(std::string(TemplatePath))) {
            engine::DontDestroyOnLoad(go);
            notice = go->GetComponent<FaultNotice>();
        }
    }
    if (!notice) {
        spdlog::error("FaultNotice: {}: cannot show \"{}\"", TemplatePath, text);
        return false;
    }
    notice->Show(std::move(text));
    return true;
}

void FaultNotice::Awake() {
    SingletonComponent<FaultNotice>::Awake();
    SetAlpha(0.f);
}

void FaultNotice::Show(std::string text) {
    // The label takes the text before the move below empties it.
    if (engine::Text* t = message.Get()) t->SetText(text);
    _shown = std::move(text);
    // A second text during the countdown replaces the first and gets the full five seconds.
    _left = ShowSeconds;
    SetAlpha(1.f);
}

void FaultNotice::Update() {
    if (_left <= 0.f) return;
    _left -= engine::Time::unscaledDeltaTime();
    if (_left <= 0.f) SetAlpha(0.f);
}

void FaultNotice::SetAlpha(float alpha) {
    if (engine::CanvasGroup* g = group.Get()) {
        g->alpha = alpha;
        g->blocksRaycasts = false;  // a notice never takes the player's taps
    }
}

void FaultNotice::Fields(engine::FieldVisitor& v) {
    v.Field("message", message);
    v.Field("group", group);
}

}  // namespace game
