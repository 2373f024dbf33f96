// Haptic pulses reach the backend and are counted by kind; switched off, nothing goes through.
#include <gtest/gtest.h>

#include <vector>

#include "platform/haptics/Haptics.h"

using namespace engine;

namespace {

// Sends pulses through the static Haptics calls and checks two results side by side: the counts
// kept per kind and the kinds a fake backend writes down. The Recorder appends to the fixture's
// vector by reference, so the vector must outlive it. The reset in TearDown runs before the
// fixture's members are destroyed.
class Recorder final : public IHapticsBackend {
public:
    explicit Recorder(std::vector<HapticKind>& out) : _out(out) {}
    void Pulse(HapticKind kind) override { _out.push_back(kind); }

private:
    std::vector<HapticKind>& _out;
};

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haptics::ResetForTests();
        Haptics::SetBackend(std::make_unique<Recorder>(pulses));
    }
    void TearDown() override { Haptics::ResetForTests(); }
    std::vector<HapticKind> pulses;
};

TEST_F(HapticsTest, PulsesAreCountedByKindAndReachTheBackend) {
    Haptics::Selection();
    Haptics::MediumImpact();
    Haptics::MediumImpact();
    EXPECT_EQ(Haptics::Count(HapticKind::Selection), 1);
    EXPECT_EQ(Haptics::Count(HapticKind::MediumImpact), 2);
    EXPECT_EQ(pulses,
              (std::vector<HapticKind>{HapticKind::Selection, HapticKind::MediumImpact, HapticKind::MediumImpact}));
}

TEST_F(HapticsTest, SwitchedOffNothingIsCountedOrSent) {
    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::enabled());
    Haptics::Selection();
    Haptics::MediumImpact();
    EXPECT_EQ(Haptics::Count(HapticKind::Selection), 0);
    EXPECT_EQ(Haptics::Count(HapticKind::MediumImpact), 0);
    EXPECT_TRUE(pulses.empty());

    // Pulses made while off are dropped, not saved up: had they been kept, Selection would now
    // read 2 and the vector would hold 3 entries.
    Haptics::SetEnabled(true);
    Haptics::Selection();
    EXPECT_EQ(Haptics::Count(HapticKind::Selection), 1);
    EXPECT_EQ(pulses.size(), 1u);
}

}  // namespace
