#include "meta/MoneyService.h"

namespace game {

void MoneyService::Use(float amount) {
    _money -= amount;
    OnMoneyUpdate.Raise(_money);
}

void MoneyService::Add(float amount) {
    _money += amount;
    OnMoneyUpdate.Raise(_money);
}

void MoneyService::AddWithEffect(float amount) {
    Add(amount);
    OnAddWithEffect.Raise(amount);
}

}  // namespace game
