// The money service: rounding of every change, the change events, the delayed addition of
// AddWithEffect on real time, and the app-open ad reward rule.
#include "meta/MoneyService.h"

#include "toolkit/events/EventsNameCreator.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/tween/Tweens.h"

namespace game {

namespace {

// Nearest integer, an exact half going to the even neighbour. Written out rather than left to
// std::nearbyint so that a changed floating-point rounding mode cannot change the balance.
double RoundHalfToEven(double value) {
    // Holds for negatives too, since floor goes down: 2.5 has 2 below it, which is even, so it
    // gives 2; 3.5 gives 4; -2.5 has -3 below it, which is odd, so it gives -2.
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1.0;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace

namespace {

// Built on first use and then shared, so the destructor unsubscribes under the same name the
// constructor used.
const std::string& MoneyAppOpenRewardEvent() {
    static const std::string name = EventsNameCreator::GetName(AdTypes::AppOpen, AdActionsEnum::RewardRecieved);
    return name;
}

}  // namespace

MoneyService::MoneyService() : _alive(std::make_shared<MoneyService*>(this)) {
    EventsObserver::Instance().SubscribeToEvent(MoneyAppOpenRewardEvent(),
                                                EventHandler::Of<&MoneyService::OnAppOpenRewardEvent>(this));
}

MoneyService::~MoneyService() {
    EventsObserver::Instance().UnsubscribeFromEvent(MoneyAppOpenRewardEvent(),
                                                    EventHandler::Of<&MoneyService::OnAppOpenRewardEvent>(this));
}

void MoneyService::OnAppOpenRewardEvent(const EventPayload& payload) {
    if (payload.contains("coins")) Add(AppOpenReward);
}

std::optional<float> MoneyService::RoundedSum(float balance, float delta) {
    const float sum = balance + delta;
    // An infinite sum passes this check and is clamped to the range further down.
    if (std::isnan(sum)) {
        spdlog::warn("Money: {} + {} is not a number; the balance stays {}", balance, delta, balance);
        return std::nullopt;
    }
    const double rounded = RoundHalfToEven(static_cast<double>(sum));
    constexpr double lowest = static_cast<double>(std::numeric_limits<int32_t>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<int32_t>::max());
    int32_t whole = 0;
    // The range is checked before the cast, because converting an out-of-range double to int32_t
    // is undefined behaviour.
    if (rounded < lowest) {
        spdlog::warn("Money: {} is below the balance's range; kept at {}", sum, lowest);
        whole = std::numeric_limits<int32_t>::min();
    } else if (rounded > highest) {
        spdlog::warn("Money: {} is above the balance's range; kept at {}", sum, highest);
        whole = std::numeric_limits<int32_t>::max();
    } else {
        whole = static_cast<int32_t>(rounded);
    }
    // The float nearest the upper limit 2147483647 is 2147483648, so a balance clamped there reads
    // one higher.
    return static_cast<float>(whole);
}

void MoneyService::Use(float amount) {
    // The comparison is negated so that a NaN amount also returns here; an amount equal to the
    // balance is spent. From 10, spending 2.5 leaves 7.5, stored as 8.
    if (!(amount <= _metaData->money)) return;
    const std::optional<float> balance = RoundedSum(_metaData->money, -amount);
    if (!balance) return;
    _metaData->money = *balance;
    OnMoneyUpdate.Raise(_metaData->money);
}

// The event is raised even when rounding cancels the change: 10 plus 0.5 goes back to 10.
void MoneyService::Add(float amount) {
    const std::optional<float> balance = RoundedSum(_metaData->money, amount);
    if (!balance) return;
    _metaData->money = *balance;
    OnMoneyUpdate.Raise(_metaData->money);
}

void MoneyService::AddWithEffect(float amount) {
    OnAddWithEffect.Raise(_metaData->money);
    // The number, not the amount, identifies the debt, as two equal sums can wait at once.
    const int number = _nextAddition++;
    _pendingAdditions.emplace_back(number, amount);
    std::weak_ptr<MoneyService*> alive = _alive;
    engine::Tweens::DelayedCall(
        AddWithEffectDelay,
        [alive, number] {
            if (const std::shared_ptr<MoneyService*> service = alive.lock()) (*service)->PayPendingAddition(number);
        },
        /*unscaled=*/true);
}

// Finds the debt by number and erases it before Add, whose listeners may call back and change the
// list. A number already settled by PayPendingAdditions is not found, so the late call pays
// nothing.
void MoneyService::PayPendingAddition(int number) {
    for (auto it = _pendingAdditions.begin(); it != _pendingAdditions.end(); ++it) {
        if (it->first != number) continue;
        const float amount = it->second;
        _pendingAdditions.erase(it);
        Add(amount);
        return;
    }
}

void MoneyService::PayPendingAdditions() {
    // Taken out first: Add raises OnMoneyUpdate, whose listeners may call back in.
    std::vector<std::pair<int, float>> owed;
    owed.swap(_pendingAdditions);
    // Each sum is rounded on its own: two debts of 0.5 on a balance of 10 leave 10, while a single
    // 1 would give 11.
    for (const auto& [number, amount] : owed) Add(amount);
}

float MoneyService::PendingAdditions() const {
    float sum = 0.f;
    for (const auto& addition : _pendingAdditions) sum += addition.second;
    return sum;
}

void MoneyService::OnAppOpenRewardReceived(const std::map<std::string, std::string>& payload) {
    if (payload.contains("coins")) Add(AppOpenReward);
}

}  // namespace game
