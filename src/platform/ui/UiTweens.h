// UiTweens: tweens of UI components, targeting the component (a destroyed one stops its
// tweens silently; kill with Tweens::KillTarget). Canvas-group fades, image fills and the
// typewriter on a label.
#pragma once

#include <string>

#include "platform/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Image;
class Text;

namespace UiTweens {

// The group's alpha from its value when the tween starts to `alpha`.
TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
// The image's fill amount to `amount`.
TweenHandle Fill(Image& image, float amount, float duration);
// Types `text` into the label over `duration`, one character (not byte) at a time, from empty.
TweenHandle Typewriter(Text& label, std::string text, float duration);

}  // namespace UiTweens
}  // namespace engine
