// ExpandableSettings: switches bound to the settings service and the panel's slide (see
// ExpandableSettings.h).
#include "ui/screens/ExpandableSettings.h"

#include "core/services/AllServices.h"
#include "core/settings/LanguageSetting.h"
#include "core/settings/SettingsService.h"
#include "core/sound/SoundsService.h"
#include "platform/haptics/Haptics.h"
#include "platform/object/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "toolkit/consent/ConsentFlow.h"

namespace game::ui {

namespace {

void ClickEffect() {
    engine::Haptics::Selection();
    // The sound service is optional; without it only the haptic tick is given.
    if (auto* sounds = AllServices::Container().Single<ISoundsService>()) sounds->PlaySound(SoundID::Click, 1.f);
}

}  // namespace

void SettingOption::Fields(engine::FieldVisitor& v) {
    v.Field("toggle", toggle);
    v.Field("iconImg", iconImg);
    v.Field("onIcon", onIcon);
    v.Field("offIcon", offIcon);
}

void SettingOption::ApplyIcon(bool on) const {
    if (engine::Image* icon = iconImg.Get()) icon->sprite = on ? onIcon : offIcon;
}

void ExpandableSettings::Fields(engine::FieldVisitor& v) {
    v.Field("settingsBtn", settingsBtn);
    v.Field("panelRectTr", panelRectTr);
    v.Field("soundSetting", soundSetting);
    v.Field("musicSetting", musicSetting);
    v.Field("hapticSetting", hapticSetting);
    v.Field("languageBtn", languageBtn);
    v.Field("privacyBtn", privacyBtn);
}

SettingOption& ExpandableSettings::Option(Kind kind) {
    switch (kind) {
        case Kind::Sound: return soundSetting;
        case Kind::Music: return musicSetting;
        // Haptics leaves the switch for the shared return, so every path yields a reference to a
        // real option.
        case Kind::Haptics: break;
    }
    return hapticSetting;
}

void ExpandableSettings::Start() {
    if (engine::Button* button = settingsBtn.Get()) {
        _subscriptions += button->onClick.Subscribe([this] { SwitchExpanded(); });
    }
    if (engine::Button* language = languageBtn.Get()) {
        _subscriptions += language->onClick.Subscribe([this] { NextLanguage(); });
    }
    if (engine::Button* button = privacyBtn.Get()) {
        _subscriptions += button->onClick.Subscribe([this] { AskConsentAgain(); });
    }
    auto* settings = AllServices::Container().Single<ISettingsService>();
    for (Kind kind : {Kind::Sound, Kind::Music, Kind::Haptics}) {
        engine::Toggle* toggle = Option(kind).toggle.Get();
        // The starting value comes from the settings service if there is one, else from the toggle
        // as authored, else it is on. A toggle authored on while the service says music is off
        // therefore starts off.
        bool on = toggle ? toggle->isOn : true;
        if (settings) {
            on = kind == Kind::Sound   ? settings->AudioOn()
                 : kind == Kind::Music ? settings->MusicOn()
                                       : settings->HapticsOn();
        }
        if (toggle) {
            // Set without notifying, and before subscribing, so that loading the value is not
            // taken for a tap and plays no click.
            toggle->SetIsOnWithoutNotify(on);
            _subscriptions += toggle->onValueChanged.Subscribe([this, kind](bool value) { Apply(kind, value, true); });
        }
        // Runs even without a toggle, to bring the icon in line. It also writes the value just
        // read back to the service, silently.
        Apply(kind, on, false);
    }
    _isExpanded = false;
    if (engine::RectTransform* panel = panelRectTr.Get()) {
        // The panel starts collapsed, with its bottom anchor up at 1, and switched off. This
        // matches _isExpanded being false, so the first tap opens it.
        panel->anchorMin.y = 1.f;
        panel->gameObject().SetActive(false);
    }
}

void ExpandableSettings::OnDestroy() {
    // The button and toggle handlers capture this component, so they must be gone before it is.
    _subscriptions.Clear();
    _panelTween.Kill();
}

void ExpandableSettings::Apply(Kind kind, bool on, bool click) {
    // The icon follows the switch even when there is no settings service to store the value.
    Option(kind).ApplyIcon(on);
    if (auto* settings = AllServices::Container().Single<ISettingsService>()) {
        switch (kind) {
            case Kind::Sound: settings->SetSound(on); break;
            case Kind::Music: settings->SetMusic(on); break;
            case Kind::Haptics: settings->SetHaptics(on); break;
        }
    }
    if (click) ClickEffect();
}

void ExpandableSettings::NextLanguage() {
    ClickEffect();
    LanguageSetting::ChooseNext(engine::PreferenceStore::Main());
}

void ExpandableSettings::SwitchExpanded() {
    _isExpanded = !_isExpanded;
    ClickEffect();
    engine::RectTransform* panel = panelRectTr.Get();
    if (!panel) return;
    // Opening switches the panel on before the slide so that the movement is seen. Closing leaves
    // it on and lets the end of the slide switch it off.
    if (_isExpanded) panel->gameObject().SetActive(true);
    MoveBottomAnchor(_isExpanded ? 0.f : 1.f, !_isExpanded);
}

void ExpandableSettings::MoveBottomAnchor(float to, bool hideAtEnd) {
    // Without this, a quick second tap would leave two slides writing the same anchor, and an
    // earlier closing slide could switch off a panel that has just been reopened.
    _panelTween.Kill();
    // The callbacks hold a checked reference to the panel and not this component, so a panel
    // destroyed during the slide is simply skipped.
    engine::Ref<engine::RectTransform> panel(panelRectTr.Get());
    // The slide starts from the anchor's current value. Reversed at 0.4 while opening, it runs
    // from 0.4 back to 1 without a jump, still taking the full ExpandDuration.
    _panelTween = engine::Tweens::To([panel] { return panel ? panel->anchorMin.y : 1.f; },
                                     [panel](float y) {
                                         if (panel) panel->anchorMin.y = y;
                                     },
                                     to, ExpandDuration)
                      .SetTarget(panel.Get())
                      .SetUpdate(/*unscaled=*/true)
                      // The pause overlay's drop-down opens while the game's clocks stand still.
                      .SetRealTime(true);
    if (hideAtEnd) {
        _panelTween.OnComplete([panel] {
            if (panel) panel->gameObject().SetActive(false);
        });
    }
}

void ExpandableSettings::AskConsentAgain() {
    ClickEffect();
    // With no current consent flow, the tap gives only the click effect.
    if (ConsentFlow* consent = ConsentFlow::Current()) consent->Ask();
}

}  // namespace game::ui
