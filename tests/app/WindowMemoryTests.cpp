// The window opens where the player left it: the remembered size, position and full screen are
// taken back from the preference store, and values that are missing, out of range or not numbers
// leave the defaults standing instead of opening a window nobody can see.
#include "app/WindowMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "platform/prefs/PreferenceStore.h"
#include "platform/window/SdlWindowBackend.h"

namespace {

struct StoredWindow {
    const char* name;
    const char* x;  // the stored texts ("" : not stored)
    const char* y;
    const char* width;
    const char* height;
    const char* fullscreen;
    int expectedX, expectedY, expectedWidth, expectedHeight;  // expectedX < -1e6: no position
    bool expectedFullscreen;
};
void PrintTo(const StoredWindow& c, std::ostream* os) { *os << c.name; }

constexpr int kNoPosition = -100000000;

class WindowMemoryTest : public ::testing::TestWithParam<StoredWindow> {};

TEST_P(WindowMemoryTest, RecallTakesBackOnlyUsableValues) {
    const StoredWindow c = GetParam();
    engine::PreferenceStore prefs;
    // Numbers are stored as numbers, anything else as the text a broken store might hold.
    const auto store = [&prefs](const char* key, const char* value) {
        if (!*value) return;
        char* end = nullptr;
        const long long number = std::strtoll(value, &end, 10);
        if (*end == '\0') {
            prefs.SetInt(key, number);
        } else {
            prefs.SetString(key, value);
        }
    };
    store("Window.X", c.x);
    store("Window.Y", c.y);
    store("Window.Width", c.width);
    store("Window.Height", c.height);
    store("Window.Fullscreen", c.fullscreen);
    engine::WindowSettings settings;
    app::WindowMemory::Recall(prefs, settings);
    EXPECT_EQ(settings.width, c.expectedWidth);
    EXPECT_EQ(settings.height, c.expectedHeight);
    EXPECT_EQ(settings.fullscreen, c.expectedFullscreen);
    if (c.expectedX == kNoPosition) {
        EXPECT_FALSE(settings.x.has_value());
    } else {
        ASSERT_TRUE(settings.x && settings.y);
        EXPECT_EQ(*settings.x, c.expectedX);
        EXPECT_EQ(*settings.y, c.expectedY);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stored, WindowMemoryTest,
    ::testing::Values(StoredWindow{"Nothing", "", "", "", "", "", kNoPosition, 0, 540, 960, false},
                      StoredWindow{"AWholeWindow", "120", "-40", "1000", "700", "1", 120, -40, 1000, 700, true},
                      StoredWindow{"TooSmall", "0", "0", "20", "700", "0", 0, 0, 540, 960, false},
                      StoredWindow{"TooLarge", "0", "0", "1000", "99999999999", "0", 0, 0, 540, 960, false},
                      StoredWindow{"NotNumbers", "left", "top", "wide", "tall", "yes", kNoPosition, 0, 540, 960, false},
                      StoredWindow{"FarOffTheDesktop", "9000000", "10", "800", "600", "", kNoPosition, 0, 800, 600,
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
