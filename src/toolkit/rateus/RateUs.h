// The store-review front: NativeRateUs over an IRateUs back-end (NoInternetRateUs until the
// start-up sets GooglePlayRateUs). NativeRateUs listens for "RequestNativeShow", which the rate-us
// prompt raises after a five-star rating, and asks its back-end for the store's review flow.
#pragma once

#include <memory>
#include <string>

#include "toolkit/events/EventsObserver.h"
#include "toolkit/startup/IReadyCheck.h"

namespace game {

class IRateUs {
public:
    virtual ~IRateUs() = default;
    virtual void ShowRateUS() = 0;
};

// The back-ends of other builds and of the time before the start-up has chosen one: they do
// nothing, so a five-star rating then asks for no review.
class NoInternetRateUs final : public IRateUs {
public:
    void ShowRateUS() override {}
};
class DummyRateUs final : public IRateUs {
public:
    void ShowRateUS() override {}
};
class IOSRateUs final : public IRateUs {
public:
    void ShowRateUS() override {}
};
class BrondelRateUs final : public IRateUs {
public:
    void ShowRateUS() override {}
};

// The store's review flow. This desktop build has no in-app review client: the flow is the
// game's store page (the rate-us settings' StorePageUrl), opened in the system browser through
// the platform's URL opener, which takes only plain http(s) links and never runs a shell. A
// missing page or a refused link ends the attempt quietly (the toolkit's logger hears why).
class GooglePlayRateUs final : public IRateUs {
public:
    explicit GooglePlayRateUs(std::string storePageUrl) : _storePageUrl(std::move(storePageUrl)) {}
    void ShowRateUS() override;
    const std::string& storePageUrl() const { return _storePageUrl; }

private:
    std::string _storePageUrl;
};

class NativeRateUs final : public IReadyCheck {
public:
    explicit NativeRateUs(std::unique_ptr<IRateUs> implementation);
    ~NativeRateUs() override;
    NativeRateUs(const NativeRateUs&) = delete;
    NativeRateUs& operator=(const NativeRateUs&) = delete;

    bool IsReady() const override { return _isReady; }
    void SetImplementation(std::unique_ptr<IRateUs> rateUs);
    void ShowNativeRateUs();
    const IRateUs* Implementation() const { return _rateUsImplementation.get(); }

private:
    void OnRequestNativeShow(const EventPayload&) { ShowNativeRateUs(); }

    std::unique_ptr<IRateUs> _rateUsImplementation;
    bool _isReady = false;
};

}  // namespace game
