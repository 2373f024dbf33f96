// The store-review front: NativeRateUs over an IRateUs back-end (NoInternetRateUs until the
// start-up sets GooglePlayRateUs).
#pragma once

#include <memory>

#include "toolkit/startup/IReadyCheck.h"

namespace game {

class IRateUs {
public:
    virtual ~IRateUs() = default;
    virtual void RequestReview() = 0;
};

class NoInternetRateUs final : public IRateUs {
public:
    void RequestReview() override {}
};

// The store's in-app review flow; this desktop build has no store, so a request is only logged.
class GooglePlayRateUs final : public IRateUs {
public:
    void RequestReview() override;
};

class NativeRateUs final : public IReadyCheck {
public:
    explicit NativeRateUs(std::unique_ptr<IRateUs> implementation) : _implementation(std::move(implementation)) {}
    bool IsReady() const override { return _isReady; }
    void SetImplementation(std::unique_ptr<IRateUs> rateUs);
    void ShowNativeRateUs() { _implementation->RequestReview(); }
    const IRateUs* Implementation() const { return _implementation.get(); }

private:
    std::unique_ptr<IRateUs> _implementation;
    bool _isReady = false;
};

}  // namespace game
