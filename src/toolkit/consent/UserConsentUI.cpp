/*
 * Runs the consent view from wiring to answer. SetUp stores the link and callback and subscribes
 * the buttons; Continue and Decline both end in Close, which reports one answer and requests the
 * view's destruction. The keyboard block is taken and released under this object's pointer.
 */
#include "toolkit/consent/UserConsentUI.h"

#include <spdlog/spdlog.h>

#include "platform/input/Keyboard.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Button.h"

namespace game {

void UserConsentUI::Fields(engine::FieldVisitor& v) {
    v.Field("_continue", _continue);
    v.Field("_decline", _decline);
    v.Field("_privacyPolicy", _privacyPolicy);
}

void UserConsentUI::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void UserConsentUI::OnEnable() { engine::Keyboard::Block(this); }

void UserConsentUI::OnDisable() { engine::Keyboard::Unblock(this); }

void UserConsentUI::OnDestroy() {
    // Repeats the release from OnDisable, so the block cannot outlast the object it is keyed by.
    engine::Keyboard::Unblock(this);
    _buttons.Clear();
}

void UserConsentUI::SetUp(std::string link, Callback callback) {
    _link = std::move(link);
    _callback = std::move(callback);
    // Old subscriptions go first, so a second SetUp does not make one click act twice.
    _buttons.Clear();
    if (engine::Button* b = _continue.Get()) _buttons += b->onClick.Subscribe([this] { Continue(); });
    if (engine::Button* b = _decline.Get()) _buttons += b->onClick.Subscribe([this] { Decline(); });
    if (engine::Button* b = _privacyPolicy.Get()) _buttons += b->onClick.Subscribe([this] { OpenPrivacyPolicy(); });
}

void UserConsentUI::OpenPrivacyPolicy() const {
    if (_link.empty()) {
        spdlog::warn("UserConsentUI: no privacy-policy link is set (SDK settings, _privacyPolicyLink)");
        return;
    }
    engine::Application::OpenURL(_link);
}

void UserConsentUI::Close(bool accepted) {
    // The first answer wins: Decline after Continue stops here.
    if (_closed) return;
    _closed = true;
    _buttons.Clear();
    // The callback may show the view again (a change of mind in the settings): take it first.
    Callback callback = std::move(_callback);
    engine::Destroy(&gameObject());
    // The callback is a local by now, so calling it after Destroy reads no member.
    if (callback) callback(accepted);
}

}  // namespace game
