// UiScreenManager: the life of managed screens from template to destruction, key look-ups and
// the dialog helper (see UiScreenManager.h).
#include "ui/framework/UiScreenManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "ui/framework/ScreenKeyRouter.h"
#include "ui/framework/ScreenKeys.h"
#include "ui/framework/UiEventSystem.h"
#include "ui/framework/ViewsSorter.h"

namespace game::ui {

void UiScreenManager::Awake() {
    // A second manager must leave before the resets below, since they would empty the sorter and
    // the touch blockers that the first manager's screens are using. Its whole game object goes,
    // not just this component.
    if (UiScreenManager* first = s_instance.Get(); first && first != this) {
        spdlog::info("Duplicate UiScreenManager found. Duplicate of singleton has been deleted");
        engine::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    // The UI pointer dispatch (UiInput) is part of the engine and always present, so there is
    // no dispatcher to look for or to create here.
    ViewsSorter::Initialize();
    UiEventSystem::Initialize();
}

void UiScreenManager::Update() {
    if (!ScreenKeyRouter::AnyKeyPressed()) return;
    // The list is refilled before each Route, so pointers left over from an earlier frame are
    // never followed.
    ActiveScreens(_keyScreens);
    ScreenKeyRouter::Route(_keyScreens);
}

void UiScreenManager::OnDestroy() {
    // A duplicate is destroyed too, and it must not unregister the first manager. Clearing the
    // list drops the hide-end subscriptions, whose handlers hold this manager's pointer.
    if (s_instance.Get() == this) s_instance.Reset();
    _activeScreens.clear();
}

AnimatedScreen* UiScreenManager::ShowScreen(const std::string& key, ViewPayload data) {
    // Screens that died without a hide-end, for example with their scene, leave entries with a
    // null reference; they are swept out here.
    std::erase_if(_activeScreens, [](const LiveScreen& live) { return !live.screen; });
    if (AnimatedScreen* previous = FindActive(key)) {
        // The old screen is ended before the template is looked up, so a key whose template is
        // missing or cannot be built ends up with no live screen at all.
        previous->HideImmediately();
        spdlog::warn(
            "[Module.Ui] Trying to show already active AnimatedScreen with type {}. The previous has been hidden.",
            key);
    }

    const engine::ObjectTemplate* screenTemplate = FindTemplate(key);
    if (!screenTemplate) {
        spdlog::info("[Module.Ui] Prefab with key = {} not found. Make sure prefab exists in ViewsStorage", key);
        spdlog::warn("[Module.Ui] AnimatedScreen prefab missing for type {}", key);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*screenTemplate);
    if (!go) {
        spdlog::error("[Module.Ui] The template of screen {} could not be built", key);
        return nullptr;
    }
    go->SetActive(false);
    auto* screen = go->GetComponent<AnimatedScreen>();
    if (!screen) {
        spdlog::error("[Module.Ui] The template of screen {} has no AnimatedScreen on its root", key);
        engine::Destroy(go);
        return nullptr;
    }

    LiveScreen live;
    live.screen = screen;
    live.key = key;
    // Subscribed and listed before Show, so a hide that ends early still finds its entry. The
    // subscription is stored in that entry and goes away with it.
    live.cleanup = screen->OnHideEnd.Subscribe([this](AnimatedView& view) {
        if (auto* ended = dynamic_cast<AnimatedScreen*>(&view)) OnScreenHideEnded(*ended);
    });
    _activeScreens.push_back(std::move(live));

    // The payload comes before Initialize so that set-up can use it, and the sorter numbers the
    // screen before Show so that its animation starts at the right depth. With two views already
    // stacked, the new one gets order 30 and z -30.
    screen->SetData(std::move(data));
    screen->Initialize();
    ViewsSorter::OnViewShowed(*screen);
    screen->Show();
    return screen;
}

AnimatedScreen* UiScreenManager::ShowDialogScreen(DialogScreenType type) {
    const DialogScreenSettings* settings = DialogSettings();
    const DialogScreenSettings::Data* record = settings ? settings->Find(type) : nullptr;
    // Missing settings and a missing record end the same way: the dialog is still shown, with an
    // empty payload.
    if (!record) {
        spdlog::info("[Module.Ui] No data found for {}={} in {}", "DialogScreenType", DialogScreenTypeName(type),
                     dialogPopupSettings.path);
        return ShowScreen(ModuleScreenKey::Dialog);
    }
    return ShowScreen(ModuleScreenKey::Dialog, *record);
}

void UiScreenManager::HideScreen(const std::string& key, ViewCallback callback) {
    if (AnimatedScreen* screen = FindActive(key)) screen->Hide(std::move(callback));
}

void UiScreenManager::HideScreenImmediately(const std::string& key) {
    if (AnimatedScreen* screen = FindActive(key)) screen->HideImmediately();
}

void UiScreenManager::HideAllScreensImmediately(const std::vector<std::string>& exceptKeys) {
    // Works in two passes because ending a screen erases its entry from _activeScreens, which
    // would break a loop running over it. With Win, Dialog and Loading live and Loading excepted,
    // Win and Dialog are collected first and then ended in that order.
    std::vector<engine::Ref<AnimatedScreen>> ending;
    for (const LiveScreen& live : _activeScreens) {
        if (!live.screen) continue;
        if (std::find(exceptKeys.begin(), exceptKeys.end(), live.key) != exceptKeys.end()) continue;
        ending.push_back(live.screen);
    }
    for (const engine::Ref<AnimatedScreen>& screen : ending) {
        // Ending one screen may take another with it, so each is checked again: the reference may
        // have become null, or its destruction may already be requested.
        if (AnimatedScreen* s = screen.Get(); s && !s->IsDestroyRequested()) s->HideImmediately();
    }
}

bool UiScreenManager::IsScreenActive(const std::string& key) const { return FindActive(key) != nullptr; }

std::vector<AnimatedScreen*> UiScreenManager::ActiveScreens() const {
    std::vector<AnimatedScreen*> screens;
    ActiveScreens(screens);
    return screens;
}

void UiScreenManager::ActiveScreens(std::vector<AnimatedScreen*>& out) const {
    out.clear();
    for (const LiveScreen& live : _activeScreens) {
        if (AnimatedScreen* s = live.screen.Get()) out.push_back(s);
    }
}

AnimatedScreen* UiScreenManager::FindActive(const std::string& key) const {
    for (const LiveScreen& live : _activeScreens) {
        if (live.key != key) continue;
        // A dead entry with the same key does not stop the search, as a live one may follow it.
        if (AnimatedScreen* s = live.screen.Get()) return s;
    }
    return nullptr;
}

const ViewsStorage* UiScreenManager::Storage() {
    // The default path is filled in only when none is set, so an asset chosen in the scene takes
    // precedence.
    if (viewsStorage.Empty()) viewsStorage.path = ViewsStorage::AssetPath;
    return viewsStorage.Get();
}

const DialogScreenSettings* UiScreenManager::DialogSettings() {
    if (dialogPopupSettings.Empty()) dialogPopupSettings.path = DialogScreenSettings::AssetPath;
    return dialogPopupSettings.Get();
}

const engine::ObjectTemplate* UiScreenManager::FindTemplate(const std::string& key) {
    const ViewsStorage* storage = Storage();
    if (!storage) return nullptr;
    const uint64_t generation = engine::Resources::Generation();
    // Working out a key creates probe components, so the keys are cached. The generation is
    // compared as well as the pointer, because reloaded assets could sit at the same address.
    if (storage != _keyedStorage || generation != _keyedGeneration) {
        _templateKeys.clear();
        for (const engine::TemplateRef& entry : storage->animatorScreens) {
            const engine::ObjectTemplate* screenTemplate = entry.Get();
            // An entry that fails to load still gets an empty key, which keeps both lists in step:
            // if entry 1 of three is missing, the key at index 2 still belongs to entry 2.
            _templateKeys.push_back(screenTemplate ? ViewsStorage::ScreenKeyOf(*screenTemplate) : std::string());
        }
        _keyedStorage = storage;
        _keyedGeneration = generation;
    }
    for (size_t i = 0; i < _templateKeys.size(); ++i) {
        if (_templateKeys[i] == key) return storage->animatorScreens[i].Get();
    }
    return nullptr;
}

void UiScreenManager::OnScreenHideEnded(AnimatedScreen& screen) {
    // The order matters. The sorter and the list let go while the screen still exists, so code run
    // by Deinitialize no longer finds it by key and can show that key anew. Destruction is
    // requested last, as every step before it uses the screen.
    ViewsSorter::OnViewHided(screen);
    // Erasing drops the subscription that is running now; the event list allows that.
    std::erase_if(_activeScreens, [&](const LiveScreen& live) { return live.screen.Get() == &screen; });
    screen.Deinitialize();
    engine::Destroy(&screen.gameObject());
}

}  // namespace game::ui
