// UI particles: a burst emits its count, draws a quad per live particle inside the canvas, and
// reports once, when the last particle has died (a burst of none reports at once).
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/UiParticles.h"

using namespace engine;

namespace {

// Drives a UiParticles component by hand with Simulate() and follows one burst from Play() to its
// single OnStopped report. Frame() is called only where the drawn quads are checked, so particle
// time depends on the Simulate() steps alone.
class UiParticlesTest : public test::UiTest {};

TEST_F(UiParticlesTest, ABurstDrawsItsParticlesAndReportsOnceWhenTheLastHasDied) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Box(canvas, {0.f, 0.f}, {100.f, 100.f}, "Coins");
    auto* coins = rt->gameObject().AddComponent<UiParticles>();
    coins->count = 12;
    coins->emitDuration = 0.2f;
    coins->lifetime = 0.5f;
    int stopped = 0;
    subs += coins->OnStopped.Subscribe([&] { ++stopped; });
    coins->Play();
    coins->Simulate(0.1f);
    EXPECT_GT(coins->particleCount(), 0u);
    EXPECT_LT(coins->particleCount(), 12u) << "emitted over its emit time";
    coins->Simulate(0.1f);
    EXPECT_EQ(coins->particleCount(), 12u);
    Frame();
    EXPECT_EQ(list.quads().size(), 12u);
    // The last particle can be born at 0.2 s and live 0.5 s, so the burst is over by about 0.7 s;
    // six more steps reach 0.8 s. The bound keeps a burst that never ends from hanging the test.
    for (int i = 0; i < 6 && coins->isPlaying(); ++i) {
        EXPECT_EQ(stopped, 0);
        coins->Simulate(0.1f);
    }
    EXPECT_FALSE(coins->isPlaying());
    EXPECT_EQ(stopped, 1);
    coins->Simulate(0.1f);
    EXPECT_EQ(stopped, 1) << "reported once per burst";
    Frame();
    EXPECT_TRUE(list.quads().empty());
}

TEST_F(UiParticlesTest, ABurstOfNoneReportsAtOnceAndClearReportsNothing) {
    Canvas* canvas = MakeCanvas();
    auto* coins = Box(canvas, {0.f, 0.f}, {10.f, 10.f})->gameObject().AddComponent<UiParticles>();
    int stopped = 0;
    subs += coins->OnStopped.Subscribe([&] { ++stopped; });
    coins->count = 0;
    coins->Play();
    EXPECT_EQ(stopped, 1);
    coins->count = 5;
    coins->Play();
    coins->Clear();
    // Five seconds would outlast a burst, so the count staying at 1 shows that the cleared one
    // never reports.
    coins->Simulate(5.f);
    EXPECT_EQ(stopped, 1);
}

}  // namespace
