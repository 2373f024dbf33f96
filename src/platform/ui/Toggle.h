// Toggle: an on/off switch. A click flips isOn and raises onValueChanged(isOn); the checkmark
// graphic is shown exactly while on (through its alpha multiplier, so its colour stays as
// authored). SetIsOnWithoutNotify changes the state silently (settings screens load with it).
#pragma once

#include "platform/runtime/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    bool isOn = true;
    Ref<Graphic> graphic;  // the checkmark

    Event<bool> onValueChanged;

    void Fields(FieldVisitor& v) override {
        Selectable::Fields(v);
        v.Field("isOn", isOn);
        v.Field("graphic", graphic);
    }
    void Awake() override {
        Selectable::Awake();
        ApplyMark();
    }
    void LateUpdate() override {
        Selectable::LateUpdate();
        ApplyMark();
    }

    void SetIsOn(bool on) {
        if (on == isOn) return;
        isOn = on;
        ApplyMark();
        onValueChanged.Raise(isOn);
    }
    void SetIsOnWithoutNotify(bool on) {
        isOn = on;
        ApplyMark();
    }

protected:
    void OnClicked() override { SetIsOn(!isOn); }

private:
    void ApplyMark() {
        if (Graphic* g = graphic.Get()) g->SetAlphaMultiplier(isOn ? 1.f : 0.f);
    }
};

}  // namespace engine
