// UserConsentUI: the consent view, made from the template the SDK settings name. It asks whether
// the game may share data with its ad and analytics partners: continue says yes, decline says no
// (both close the view), and the privacy-policy button opens the policy in the system browser
// (through the platform's URL opener, which refuses anything but a plain http(s) link). The view
// survives scene loads; removing it unwires its buttons.
#pragma once

#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace engine {
class Button;
}

namespace game {

class UserConsentUI final : public engine::Component {
public:
    // Called with true for continue, false for decline.
    using Callback = std::function<void(bool accepted)>;

    engine::Ref<engine::Button> _continue;
    engine::Ref<engine::Button> _decline;
    engine::Ref<engine::Button> _privacyPolicy;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    // While up it takes the keyboard from the game (engine::Keyboard::Block).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Stores the link and the callback and wires the buttons.
    void SetUp(std::string link, Callback callback);

    // What the buttons do (also for tests and the autoplayer's reading of the view).
    void Continue() { Close(true); }
    void Decline() { Close(false); }
    void OpenPrivacyPolicy() const;

    const std::string& link() const { return _link; }

private:
    void Close(bool accepted);

    std::string _link;
    Callback _callback;
    engine::Subscriptions _buttons;
    bool _closed = false;
};

}  // namespace game
