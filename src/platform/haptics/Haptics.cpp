// Haptics: the switch, the counters and the backend in use.
#include "platform/haptics/Haptics.h"

#include <array>

#include "platform/haptics/DesktopHaptics.h"

namespace engine {

namespace {

// Has to match the number of HapticKind values, since it sizes the counters and bounds Index().
constexpr size_t kKinds = 2;

struct HapticsState {
    bool enabled = true;
    std::array<int64_t, kKinds> counts{};
    std::unique_ptr<IHapticsBackend> backend = std::make_unique<DesktopHaptics>();
};

// The state is built on first use, so a call made during static initialization already finds a
// backend.
HapticsState& HapticsShared() {
    static HapticsState state;
    return state;
}

// A value outside the enum falls back to slot 0, which keeps the array access in bounds but counts
// it with Selection.
size_t Index(HapticKind kind) { return static_cast<size_t>(kind) < kKinds ? static_cast<size_t>(kind) : 0; }

}  // namespace

const char* HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection: return "selection";
        case HapticKind::MediumImpact: return "medium impact";
    }
    return "unknown";
}

void Haptics::Pulse(HapticKind kind) {
    HapticsState& s = HapticsShared();
    // Returning here skips both the counter and the backend.
    if (!s.enabled) return;
    ++s.counts[Index(kind)];
    s.backend->Pulse(kind);
}

void Haptics::SetEnabled(bool enabled) { HapticsShared().enabled = enabled; }

bool Haptics::enabled() { return HapticsShared().enabled; }

int64_t Haptics::Count(HapticKind kind) { return HapticsShared().counts[Index(kind)]; }

void Haptics::SetBackend(std::unique_ptr<IHapticsBackend> backend) {
    // Null becomes a new desktop backend, so Pulse can use the pointer without a check.
    HapticsShared().backend = backend ? std::move(backend) : std::make_unique<DesktopHaptics>();
}

void Haptics::ResetForTests() {
    HapticsState& s = HapticsShared();
    s.enabled = true;
    s.counts = {};
    SetBackend(nullptr);
}

}  // namespace engine
