// FaultNotice: a strip at the bottom of the screen that tells the player, for a few seconds, that
// something went wrong that they would otherwise never learn of (progress that cannot be saved, a
// level file that cannot be read). It lives in the persistent scene, made on first use.
#pragma once

#include <string>

#include "core/components/SingletonComponent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class FaultNotice : public SingletonComponent<FaultNotice> {
public:
    static constexpr const char* TemplatePath = "Templates/UI/FaultNotice";
    static constexpr float ShowSeconds = 5.f;

    engine::Ref<engine::Text> message;
    engine::Ref<engine::CanvasGroup> group;

    // Shows `text` on the notice, making the notice first when the game has none yet. Returns
    // false when there is no world or the template cannot be made (the caller has logged it).
    static bool Tell(std::string text);

    void Show(std::string text);
    const std::string& Shown() const { return _shown; }
    bool Visible() const { return _left > 0.f; }

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void SetAlpha(float alpha);

    std::string _shown;
    float _left = 0.f;
};

}  // namespace game
