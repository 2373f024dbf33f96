#include "toolkit/rateus/RateUs.h"

#include <spdlog/spdlog.h>

namespace game {

void GooglePlayRateUs::RequestReview() { spdlog::info("GooglePlayRateUs: review flow requested"); }

void NativeRateUs::SetImplementation(std::unique_ptr<IRateUs> rateUs) {
    _implementation = std::move(rateUs);
    _isReady = true;
}

}  // namespace game
