// Where the portrait game sits in windows of different shapes: whole in portrait windows,
// centred at full height with bars in wide ones.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/window/Letterbox.h"

namespace engine {
namespace {

struct FitCase {
    const char* name;
    int width, height;
    PixelRect expected;
};

TEST(LetterboxTest, AWindowWiderThanPortraitShowsTheGameCentredWithSideBars) {
    const FitCase cases[] = {
        {"the default portrait window", 540, 960, {0, 0, 540, 960}},
        {"a phone's exact portrait", 1080, 1920, {0, 0, 1080, 1920}},
        {"a taller phone is used whole", 540, 1170, {0, 0, 540, 1170}},
        {"a landscape desktop window", 1000, 560, {342, 0, 315, 560}},
        {"a square window", 800, 800, {175, 0, 450, 800}},
        {"slightly wider than portrait", 600, 960, {30, 0, 540, 960}},
        {"an odd bar is split with the extra pixel on the right", 1001, 560, {343, 0, 315, 560}},
        {"a window minimised to nothing", 0, 0, {0, 0, 1, 1}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelRect area = Letterbox::Fit(c.width, c.height);
        EXPECT_EQ(area, c.expected) << area.x << "," << area.y << " " << area.width << "x" << area.height;
        // The game is never cut: it lies inside the window.
        EXPECT_GE(area.x, 0);
        EXPECT_LE(area.x + area.width, std::max(c.width, 1));
    }
}

}  // namespace
}  // namespace engine
