// ExpandableSettings: the main menu's settings drop-down. The gear button opens and closes a
// panel of three switches (sound, music, vibration), the language row and a "Privacy" entry;
// each switch shows its on or off icon and writes its setting through the settings service; the
// language row moves to the next language with a table (LanguageSetting), and the keyed labels
// follow at once. The panel opens by moving its bottom anchor from 1 (collapsed) to 0 over 0.5 s,
// and closes the same way back. The "Privacy" entry asks the player again whether the game may
// share data with its ad and analytics partners; the new answer takes effect at once.
#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

namespace game {
class ISettingsService;
}

namespace game::ui {

// One switch of the drop-down: the toggle and the icon it swaps (sprite names).
struct SettingOption {
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> iconImg;
    std::string onIcon;
    std::string offIcon;

    void Fields(engine::FieldVisitor& v);
    // Icon for `on`.
    void ApplyIcon(bool on) const;
};

class ExpandableSettings : public engine::Component {
public:
    static constexpr float ExpandDuration = 0.5f;

    engine::Ref<engine::Button> settingsBtn;
    engine::Ref<engine::RectTransform> panelRectTr;
    SettingOption soundSetting;
    SettingOption musicSetting;
    SettingOption hapticSetting;
    engine::Ref<engine::Button> languageBtn;  // unset: no language row
    engine::Ref<engine::Button> privacyBtn;  // may be unset

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // The gear: flips the panel open or closed.
    void SwitchExpanded();
    // The language row: the next language.
    void NextLanguage();
    bool isExpanded() const { return _isExpanded; }
    // The "Privacy" entry: shows the consent view of the running toolkit.
    void AskConsentAgain();

private:
    enum class Kind { Sound, Music, Haptics };
    // Writes the setting of `kind` and shows its icon; `click` adds the click effect.
    void Apply(Kind kind, bool on, bool click);
    SettingOption& Option(Kind kind);
    void MoveBottomAnchor(float to, bool hideAtEnd);

    bool _isExpanded = false;
    engine::TweenHandle _panelTween;
    engine::Subscriptions _subscriptions;
};

}  // namespace game::ui
