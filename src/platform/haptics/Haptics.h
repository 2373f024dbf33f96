// Haptics: short vibration pulses with one global switch. Game code calls Haptics::Selection()
// (a light tick, for taps and choices) or Haptics::MediumImpact() (a bump, for hits and pickups);
// while switched off (SetEnabled(false)) every pulse is dropped. Count() tells how many pulses
// went through, for tests and the developer panel.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

enum class HapticKind { Selection, MediumImpact };

// Where pulses go: the desktop backend (a debug log line) or a phone's vibration motor.
class IHapticsBackend {
public:
    virtual ~IHapticsBackend() = default;
    virtual void Pulse(HapticKind kind) = 0;
};

class Haptics {
public:
    static void Selection() { Pulse(HapticKind::Selection); }
    static void MediumImpact() { Pulse(HapticKind::MediumImpact); }
    static void Pulse(HapticKind kind);

    // On by default.
    static void SetEnabled(bool enabled);
    static bool enabled();

    // Pulses of `kind` that went through (not those dropped while switched off).
    static int64_t Count(HapticKind kind);

    // Replaces the backend; null restores the desktop one.
    static void SetBackend(std::unique_ptr<IHapticsBackend> backend);
    // Enabled, counts at zero, desktop backend.
    static void ResetForTests();
};

const char* HapticKindName(HapticKind kind);

}  // namespace engine
