// The typewriter: it starts empty, reveals whole characters (never half of a multi-byte one)
// spread over its duration and ends on the full text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TextTween.h"
#include "platform/tween/TweenManager.h"

using namespace engine;

namespace {

TEST(TextTweenTest, TypesWholeCharactersFromEmptyToTheFullText) {
    TweenManager::Main().Reset();
    std::vector<std::string> shown;
    const std::string text = "Caf\xC3\xA9 \xE2\x99\xA5!";  // "Café ♥!": 7 characters, 10 bytes
    ASSERT_EQ(Tweens::Utf8Length(text), 7u);
    Tweens::Typewriter([&](const std::string& s) { shown.push_back(s); }, text, 0.7f);
    // The setter has already run once with the empty prefix when the tween is created, before any
    // update.
    ASSERT_EQ(shown, std::vector<std::string>{""});
    // Seven characters over 0.7 s come out at one per 0.1 s frame. The eighth update runs past the
    // end.
    for (int i = 0; i < 8; ++i) TweenManager::Main().Update(0.1f, 0.1f);
    EXPECT_EQ(shown.back(), text);
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_EQ(Tweens::Utf8Length(shown[i]), Tweens::Utf8Length(shown[i - 1]) + 1) << "one character a step";
        EXPECT_EQ(text.compare(0, shown[i].size(), shown[i]), 0) << "a prefix of the text";
    }
    // The empty string plus seven prefixes: the extra update reports nothing, because the tween
    // has ended.
    EXPECT_EQ(shown.size(), 8u);
    // An entry's index equals its character count, so entry 4 is four characters in five bytes.
    EXPECT_EQ(shown[4], "Caf\xC3\xA9") << "the accent comes whole";
    TweenManager::Main().Reset();
}

TEST(TextTweenTest, PrefixesCountCharactersNotBytes) {
    struct Case {
        std::string text;
        size_t count;
        std::string prefix;
    };
    const Case cases[] = {
        {"abc", 0, ""}, {"abc", 2, "ab"}, {"abc", 9, "abc"}, {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"}, {"", 3, ""}};
    // A count past the end gives the whole text, and two characters of the accented word take
    // three bytes.
    for (const Case& c : cases) EXPECT_EQ(Tweens::Utf8Prefix(c.text, c.count), c.prefix) << c.text << " " << c.count;
}

}  // namespace
