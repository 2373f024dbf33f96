// The typewriter: a tween that reveals a text one character at a time. The setter receives the
// prefix shown so far (whole UTF-8 characters, never a split one), from empty to the full text,
// with the characters spread evenly over the tween's eased progress.
#pragma once

#include <functional>
#include <string>

#include "platform/tween/TweenHandle.h"

namespace engine {
namespace Tweens {

TweenHandle Typewriter(std::function<void(const std::string&)> setter, std::string text, float duration);

// The first `count` UTF-8 characters of `text` (all of it when it has fewer).
std::string Utf8Prefix(const std::string& text, size_t count);
// How many UTF-8 characters `text` has (stray continuation bytes count as nothing).
size_t Utf8Length(const std::string& text);

}  // namespace Tweens
}  // namespace engine
