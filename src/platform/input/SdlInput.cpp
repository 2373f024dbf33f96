// SdlInput: the mapping from SDL mouse, touch and focus events to Input's feed.
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"

namespace engine {

namespace {

// Translates SDL events into pointer calls, flipping y and scaling to the units the caller asks
// for. Mouse buttons map straight to button indices, while touch goes through g_primary, which
// remembers the one finger that drives button 0 from its press until its release or a loss of
// focus. The result tells whether the event was passed on.
struct PrimaryFinger {
    bool down = false;
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
};
PrimaryFinger g_primary;

int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // Extra buttons, such as the side ones, give -1 and their events are left unfed.
        default: return -1;
    }
}

// The keys the game reads; others are not fed. Alt+Enter is the window's full-screen switch, so
// it does not press the screen's main button as well.
bool KeyOfSdlEvent(const SDL_KeyboardEvent& event, Key& key) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE: key = Key::Escape; return true;
        case SDLK_AC_BACK: key = Key::Back; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = Key::Enter; return (event.keysym.mod & KMOD_ALT) == 0 || event.type == SDL_KEYUP;
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_a: key = Key::A; return true;
        case SDLK_d: key = Key::D; return true;
        default: return false;
    }
}

}  // namespace

bool FeedSdlEvent(const SDL_Event& event, int windowWidth, int windowHeight, float pixelScale, float originX,
                  float originY) {
    const float width = static_cast<float>(windowWidth);
    const float height = static_cast<float>(windowHeight);
    const auto mouseX = [&](int x) { return static_cast<float>(x) * pixelScale - originX; };
    const auto mouseY = [&](int y) { return (height - static_cast<float>(y)) * pixelScale - originY; };
    const auto touchX = [&](float x) { return x * width * pixelScale - originX; };
    const auto touchY = [&](float y) { return (1.f - y) * height * pixelScale - originY; };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;  // the touch events carry it
            const int button = ButtonIndex(event.button.button);
            if (button < 0) return false;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::FeedPointerDown(mouseX(event.button.x), mouseY(event.button.y), button);
            } else {
                Input::FeedPointerUp(mouseX(event.button.x), mouseY(event.button.y), button);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            Input::FeedPointerMove(mouseX(event.motion.x), mouseY(event.motion.y));
            return true;
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || g_primary.down) return false;
            g_primary = {true, event.tfinger.touchId, event.tfinger.fingerId};
            Input::FeedPointerDown(touchX(event.tfinger.x), touchY(event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool primary = g_primary.down && event.tfinger.touchId == g_primary.touch &&
                                 event.tfinger.fingerId == g_primary.finger;
            if (!primary) return false;
            if (event.type == SDL_FINGERMOTION) {
                Input::FeedPointerMove(touchX(event.tfinger.x), touchY(event.tfinger.y));
            } else {
                g_primary.down = false;
                Input::FeedPointerUp(touchX(event.tfinger.x), touchY(event.tfinger.y));
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key{};
            if (!KeyOfSdlEvent(event.key, key)) return false;
            Keyboard::FeedKey(key, event.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            g_primary.down = false;
            Input::State().ReleaseAll();
            Keyboard::State().ReleaseAll();
            return true;
        default: return false;
    }
}

}  // namespace engine
