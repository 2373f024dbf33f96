// Adapters for SDKs this build does not carry: each finishes at once and writes its start line.
#pragma once

#include "platform/runtime/Event.h"
#include "toolkit/startup/ISDKInit.h"

namespace game {

// #Cls turns the class name into the string that Name() returns, so renaming a class changes that
// string too. The closing semicolon comes from the line using the macro, and each class still
// needs its two methods defined in the .cpp file.
#define GAME_STUB_SDK_INIT(Cls)                            \
    class Cls final : public ISDKInit {                    \
    public:                                                \
        engine::Task InitializeAsync() override;           \
        void DebugInitilize() override;                    \
        const char* Name() const override { return #Cls; } \
    }

GAME_STUB_SDK_INIT(DevToDevInit);
GAME_STUB_SDK_INIT(FirebaseCrashlytics);
GAME_STUB_SDK_INIT(FirebaseImpressionHandler);
GAME_STUB_SDK_INIT(AndroidTune);
GAME_STUB_SDK_INIT(BrondelInit);
GAME_STUB_SDK_INIT(IOSAttInit);
GAME_STUB_SDK_INIT(DummyAdsInit);

#undef GAME_STUB_SDK_INIT

// Written out in full because it has static members, which the macro has no place for.
class FirebaseInit final : public ISDKInit {
public:
    engine::Task InitializeAsync() override;
    void DebugInitilize() override;
    const char* Name() const override { return "FirebaseInit"; }

    static inline bool IsInited = false;
    static engine::Event<> OnInitComplete;
};

}  // namespace game
