/*
 * Reveals a text through a float tween that runs to 1 and is linear unless given another ease.
 * Each step turns the progress into a character count and passes the matching prefix to the
 * caller's setter, but only when the count has changed. Both lambdas share one heap-allocated
 * state, which lives as long as either of them.
 */
#include "platform/tween/TextTween.h"

#include <cmath>
#include <memory>

#include "platform/tween/Tweens.h"

namespace engine::Tweens {

namespace {
bool IsUtf8Continuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }
}  // namespace

size_t Utf8Length(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) {
        if (!IsUtf8Continuation(c)) ++count;
    }
    return count;
}

std::string Utf8Prefix(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsUtf8Continuation(static_cast<unsigned char>(text[i]))) continue;
        // Byte i begins the first character left out, so the cut never splits one: 2 characters of
        // "aéb" end at byte 3.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

TweenHandle Typewriter(std::function<void(const std::string&)> setter, std::string text, float duration) {
    struct State {
        std::function<void(const std::string&)> setter;
        std::string text;
        size_t length = 0;
        size_t shown = static_cast<size_t>(-1);
        float progress = 0.f;
    };
    auto state = std::make_shared<State>();
    state->setter = std::move(setter);
    state->text = std::move(text);
    state->length = Utf8Length(state->text);
    // Shows the empty text at once, before the tween first updates.
    if (state->setter) state->setter(std::string());
    state->shown = 0;
    return To([state] { return state->progress; },
              [state](float p) {
                  state->progress = p;
                  // The small addition keeps a product such as 2.99999 from flooring to 2.
                  const auto count = static_cast<size_t>(std::floor(p * static_cast<float>(state->length) + 1e-4f));
                  const size_t clamped = count > state->length ? state->length : count;
                  if (clamped == state->shown) return;
                  state->shown = clamped;
                  if (state->setter) state->setter(Utf8Prefix(state->text, clamped));
              },
              1.f, duration)
        .SetEase(Ease::Linear);
}

}  // namespace engine::Tweens
