// The frame loop run by a frame source: frame after frame until the limit or a quit, with the
// source free to drive the frames itself (a browser calls them once per display refresh).
#include <gtest/gtest.h>

#include "platform/object/World.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"

using namespace engine;

namespace {

class CountingBackend final : public IFrameBackend {
public:
    bool drivesItself = false;
    int quitAfterPolls = -1;  // asks to quit during this poll (1-based); negative: never
    int polls = 0, presents = 0, drives = 0, callbacks = 0;

    void PollEvents() override {
        ++polls;
        if (polls == quitAfterPolls) Application::RequestQuit();
    }
    double Now() override { return 0.0; }
    void Present() override { ++presents; }
    bool FixedFrameTime() const override { return true; }
    void DriveFrames(const std::function<bool()>& frame) override {
        ++drives;
        if (!drivesItself) return IFrameBackend::DriveFrames(frame);
        // A browser's way: a callback per refresh until one says the run is over.
        while (callbacks < 1000) {
            ++callbacks;
            if (!frame()) return;
        }
    }
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetForTests(); }
    void TearDown() override { Application::ResetForTests(); }
};

TEST_F(FrameLoopTest, RunsFramesThroughTheSourcesDriverUntilTheLimitOrAQuit) {
    struct Case {
        const char* what;
        bool drivesItself;
        int64_t maxFrames;
        int quitAfterPolls;
        int64_t frames;
    };
    const Case cases[] = {
        {"a plain loop to the limit", false, 5, -1, 5},
        {"the source's own driver to the limit", true, 5, -1, 5},
        {"a plain loop until a quit during the events", false, -1, 3, 2},
        {"the source's own driver until a quit during the events", true, -1, 3, 2},
        {"no frame at a limit of zero", true, 0, -1, 0},
    };
    for (const Case& c : cases) {
        Application::ResetForTests();
        int quits = 0;
        Subscription quitting = Application::OnQuitting.Subscribe([&quits] { ++quits; });
        World world;
        FrameLoop loop(world);
        CountingBackend backend;
        backend.drivesItself = c.drivesItself;
        backend.quitAfterPolls = c.quitAfterPolls;

        EXPECT_EQ(loop.Run(backend, c.maxFrames), c.frames) << c.what;
        EXPECT_EQ(backend.drives, 1) << c.what;
        EXPECT_EQ(backend.presents, c.frames) << c.what;
        EXPECT_EQ(quits, 1) << c.what;
        if (c.drivesItself) {
            // The driver stops at the first callback that says so, and calls none after it.
            EXPECT_EQ(backend.callbacks, c.quitAfterPolls > 0 ? c.quitAfterPolls : c.maxFrames + 1) << c.what;
        }
    }
}

}  // namespace
