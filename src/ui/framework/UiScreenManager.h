// UiScreenManager: the one component that creates, stacks and ends the game's screens. A screen
// is made from the views-storage template whose AnimatedScreen has the asked key, given its
// payload, initialised, stacked on top (ViewsSorter) and shown; once its hide has ended it is
// removed, deinitialised and destroyed. Showing a key that is live first ends the old screen, so
// at most one screen per key is alive. Put one in the first scene; it survives scene loads.
//
//     auto* win = UiScreenManager::Instance()->ShowScreen(ScreenKeys::WinScreen);
//     UiScreenManager::Instance()->HideScreen("Win", [](AnimatedView&) { ... });
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Event.h"
#include "ui/framework/AnimatedScreen.h"
#include "ui/framework/DialogScreenSettings.h"
#include "ui/framework/ViewsStorage.h"

namespace game::ui {

class UiScreenManager : public engine::Component {
public:
    engine::Ref<engine::Camera> uiCamera;  // the camera the UI is drawn through (camera stack)
    // Unset: loaded from their AssetPath on first use.
    engine::AssetRef<ViewsStorage> viewsStorage;
    engine::AssetRef<DialogScreenSettings> dialogPopupSettings;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("uiCamera", uiCamera);
        v.Field("viewsStorage", viewsStorage);
        v.Field("dialogPopupSettings", dialogPopupSettings);
    }

    // The live manager, or null.
    static UiScreenManager* Instance() { return s_instance.Get(); }
    engine::Camera* UiCamera() const { return uiCamera.Get(); }

    // Creates and shows the screen whose template has `key`; null (logged) when there is none.
    AnimatedScreen* ShowScreen(const std::string& key, ViewPayload data = {});
    // Shows "Dialog" with the settings record of `type` as payload (empty when there is none).
    AnimatedScreen* ShowDialogScreen(DialogScreenType type);
    // Plays the hide of the live screen with `key`; `callback` runs once its hide has ended.
    // Nothing happens (and the callback never runs) when no such screen is live.
    void HideScreen(const std::string& key, ViewCallback callback = nullptr);
    // Ends the live screen with `key` at once, without animation.
    void HideScreenImmediately(const std::string& key);
    // Ends at once every live screen whose key is not in `exceptKeys` (empty: all), in show order.
    void HideAllScreensImmediately(const std::vector<std::string>& exceptKeys = {});

    // True while a screen with `key` is alive, including during its hide animation.
    bool IsScreenActive(const std::string& key) const;
    // The first live screen with `key` when it is a T, else null.
    template <class T>
    T* GetActiveScreen(const std::string& key) const {
        return dynamic_cast<T*>(FindActive(key));
    }
    // The first live screen that is a T, else null.
    template <class T>
    T* GetActiveScreen() const {
        for (AnimatedScreen* screen : ActiveScreens()) {
            if (T* t = dynamic_cast<T*>(screen)) return t;
        }
        return nullptr;
    }
    // The live screens in show order.
    std::vector<AnimatedScreen*> ActiveScreens() const;
    // The same into `out` (cleared first), for callers that look every frame and keep the list.
    void ActiveScreens(std::vector<AnimatedScreen*>& out) const;

    void Awake() override;
    // Offers the frame's Esc / Back and Enter to the topmost screen (ScreenKeyRouter).
    void Update() override;
    void OnDestroy() override;

private:
    struct LiveScreen {
        engine::Ref<AnimatedScreen> screen;
        std::string key;
        engine::Subscription cleanup;
    };

    AnimatedScreen* FindActive(const std::string& key) const;
    const ViewsStorage* Storage();
    const DialogScreenSettings* DialogSettings();
    // The template of the first catalogue entry whose screen has `key`, or null.
    const engine::ObjectTemplate* FindTemplate(const std::string& key);
    void OnScreenHideEnded(AnimatedScreen& screen);

    static inline engine::Ref<UiScreenManager> s_instance;

    std::vector<LiveScreen> _activeScreens;
    std::vector<AnimatedScreen*> _keyScreens;  // kept between frames: the key routing allocates nothing
    // Keys of the catalogue's templates, worked out once per loaded catalogue.
    const ViewsStorage* _keyedStorage = nullptr;
    uint64_t _keyedGeneration = 0;
    std::vector<std::string> _templateKeys;
};

}  // namespace game::ui
