// ISDKInit: one vendor SDK adapter. InitializeAsync starts the SDK and finishes when it is ready
// for use; DebugInitilize writes the adapter's start line. An adapter does not throw: a step
// that fails is logged and reported by Failed(), and the start-up goes on without it.
#pragma once

#include <string>

#include "platform/runtime/Coroutine.h"

namespace game {

class ISDKInit {
public:
    virtual ~ISDKInit() = default;
    virtual engine::Task InitializeAsync() = 0;
    virtual void DebugInitilize() = 0;
    virtual const char* Name() const = 0;

    bool Failed() const { return !_failure.empty(); }
    const std::string& Failure() const { return _failure; }

protected:
    void Fail(std::string why) { _failure = std::move(why); }

private:
    std::string _failure;
};

}  // namespace game
