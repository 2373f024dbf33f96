// Shared fixture of the tween tests: a clean main manager and default settings per test, and a
// manual clock that steps whole frames of a fixed length.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace engine::test {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        TweenManager::Main().Reset();
        TweenSettings::RestoreDefaults();
    }
    void TearDown() override {
        TweenManager::Main().Reset();
        TweenSettings::RestoreDefaults();
    }

    // `frames` updates of `dt` seconds, scaled and unscaled alike.
    static void Step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) TweenManager::Main().Update(dt, dt);
    }

    // A float tween on `value` with a linear ease, so progress reads directly.
    static TweenHandle Linear(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    std::vector<std::string> log;
    auto Logger(std::string entry) {
        return [this, entry = std::move(entry)] { log.push_back(entry); };
    }
};

}  // namespace engine::test
