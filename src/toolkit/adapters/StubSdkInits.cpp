/*
 * Supplies the bodies of adapters that have no SDK to start. Each InitializeAsync finishes without
 * awaiting anything or calling Fail, and the debug methods log a line, apart from two that are
 * empty.
 */
#include "toolkit/adapters/StubSdkInits.h"

#include <spdlog/spdlog.h>

namespace game {

// The header only declares this static event, so it needs one definition here; IsInited is inline
// and needs none.
engine::Event<> FirebaseInit::OnInitComplete;

// The co_return makes the body a coroutine, which is what produces the Task.
engine::Task DevToDevInit::InitializeAsync() { co_return; }
void DevToDevInit::DebugInitilize() { spdlog::info("[SDKes] DevToDevInit Initilize"); }

engine::Task FirebaseInit::InitializeAsync() { co_return; }
void FirebaseInit::DebugInitilize() { spdlog::info("[SDKes] FirebaseApp Initilize"); }

engine::Task FirebaseCrashlytics::InitializeAsync() { co_return; }
void FirebaseCrashlytics::DebugInitilize() { spdlog::info("[SDKes] FirebaseCrashlytics Initilize"); }

engine::Task FirebaseImpressionHandler::InitializeAsync() { co_return; }
void FirebaseImpressionHandler::DebugInitilize() { spdlog::info("[SDKes] Firebase Analytics Initilize"); }

engine::Task AndroidTune::InitializeAsync() { co_return; }
void AndroidTune::DebugInitilize() { spdlog::info("[SDKes] AndroidTune initialized"); }

engine::Task BrondelInit::InitializeAsync() { co_return; }
void BrondelInit::DebugInitilize() { spdlog::info("[SDKes] Brondel Initilize"); }

engine::Task IOSAttInit::InitializeAsync() { co_return; }
// Writes no line, and neither does DummyAdsInit.
void IOSAttInit::DebugInitilize() {}

engine::Task DummyAdsInit::InitializeAsync() { co_return; }
void DummyAdsInit::DebugInitilize() {}

}  // namespace game
