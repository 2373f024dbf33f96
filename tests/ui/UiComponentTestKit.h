// Shared set-up of the UI component tests: the engine's UI test fixture (world, UI system,
// canvases, pointer helpers) plus a fresh tween manager and clock, stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiTestSupport.h"

namespace ui_test {

class UiComponentTest : public engine::test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::TweenManager::Main().Reset();
        engine::Time::Reset();
    }
    void TearDown() override {
        engine::TweenManager::Main().Reset();
        UiTest::TearDown();
    }
    // `count` frames of `dt` seconds on the clock and the tweens.
    static void Frames(int count, float dt = 0.05f) {
        for (int i = 0; i < count; ++i) {
            engine::Time::AdvanceFrame(dt);
            engine::TweenManager::Main().Update(dt, dt);
        }
    }
};

}  // namespace ui_test
