// The soft currency. The balance is the `money` field of the progress's MetaData record: once
// LoadProgress has handed the service that record it reads and writes it there, so the progress
// tree always holds the live balance. Every change leaves a whole number (halves go to even).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/progress/PlayerProgress.h"
#include "core/services/AllServices.h"
#include "platform/runtime/Event.h"
#include "toolkit/events/EventsObserver.h"

namespace game {

class IMoneyService : public IService, public virtual ISavedProgress {
public:
    // The new balance, after every Add and every Use that spent something.
    engine::Event<float> OnMoneyUpdate;
    // The balance before a delayed addition (AddWithEffect); the home-build screen plays its
    // coin effect on it.
    engine::Event<float> OnAddWithEffect;
    virtual float Money() const = 0;
    // Writes the balance as given: no rounding, no event (debug tools, tests).
    virtual void SetMoney(float money) = 0;
    // Spends `amount` when it is at most the balance; otherwise nothing happens (callers ask
    // EnoughMoney first).
    virtual void Use(float amount) = 0;
    // A negative amount lowers the balance.
    virtual void Add(float amount) = 0;
    // Raises OnAddWithEffect with the balance now and Adds `amount` 1.5 s of real time later,
    // whatever the time scale. The sum is owed from the start: leaving the level (which kills
    // the delayed call) or saving first pays it at once, never twice.
    virtual void AddWithEffect(float amount) = 0;
    // Pays every AddWithEffect sum still waiting for its delay.
    virtual void PayPendingAdditions() = 0;
    // Sums AddWithEffect still owes.
    virtual float PendingAdditions() const = 0;
    virtual bool EnoughMoney(float amount) const = 0;
};

class MoneyService final : public IMoneyService {
public:
    // Real seconds between AddWithEffect and its addition.
    static constexpr float AddWithEffectDelay = 1.5f;
    // What the app-open ad reward adds, whatever its payload says.
    static constexpr float AppOpenReward = 3.f;

    // Subscribes to the toolkit's app-open reward-received event; the destructor unsubscribes.
    MoneyService();
    ~MoneyService() override;
    MoneyService(const MoneyService&) = delete;
    MoneyService& operator=(const MoneyService&) = delete;

    float Money() const override { return _metaData->money; }
    void SetMoney(float money) override { _metaData->money = money; }
    void Use(float amount) override;
    void Add(float amount) override;
    void AddWithEffect(float amount) override;
    void PayPendingAdditions() override;
    float PendingAdditions() const override;
    bool EnoughMoney(float amount) const override { return amount <= _metaData->money; }

    // Keeps `progress.metaData` as the balance's home. The progress tree outlives the service's
    // use of it (it is never replaced once loaded).
    void LoadProgress(PlayerProgress& progress) override { _metaData = &progress.metaData; }
    // A sum still on its delay is paid before the balance is written, so a save never loses it.
    void UpdateProgress(PlayerProgress& progress) override {
        PayPendingAdditions();
        progress.metaData.money = _metaData->money;
    }

    // The app-open ad's reward-received notification ("AppOpenRewardRecieved", raised by the gift
    // page of the return-to-app loading screen): when its payload holds the key "coins" the player
    // gets AppOpenReward (the value under the key is not read).
    void OnAppOpenRewardReceived(const std::map<std::string, std::string>& payload);
    void OnAppOpenRewardEvent(const EventPayload& payload);

    // round(balance + delta) as the balance always holds it: the sum in single precision,
    // rounded as a double to the nearest integer with halves to even, through a 32-bit integer.
    // Sums beyond the 32-bit range are clamped to it (with a warning); a sum that is not a number
    // gives nullopt (with a warning), and the caller leaves the balance as it was.
    static std::optional<float> RoundedSum(float balance, float delta);

private:
    // Until LoadProgress, calls land here so they are safe (and simply not saved).
    MetaData _localMetaData;
    MetaData* _metaData = &_localMetaData;
    // Delayed additions hold a weak copy, so one that fires after the service is gone does nothing.
    std::shared_ptr<MoneyService*> _alive;
    // AddWithEffect sums not yet paid, by their call's number.
    std::vector<std::pair<int, float>> _pendingAdditions;
    int _nextAddition = 0;
    void PayPendingAddition(int number);
};

}  // namespace game
