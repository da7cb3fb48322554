/*
 * Chooses a purchase by how soon it pays for itself. Best applies each possible purchase to a copy
 * of the state through Next, compares DayRate before and after, and keeps the shortest payback;
 * Decide lets that choice through once the funds cover it. Nothing is remembered between calls, so
 * the same state gives the same answer.
 */
#include "simulator/ModelPlayer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "model/GetStrengthWithUpgrade.h"
#include "model/OfflineCredit.h"

namespace {

constexpr double kDay = 24.0 * 3600.0;

// The record of a level, or none past the table's end.
const UpgradeData* LevelOf(const std::vector<UpgradeData>& table, int level) {
    if (level < 1 || level > static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(level - 1)];
}

}  // namespace

double ModelPlayer::DayRate(const ShopState& s) const {
    const UpgradeData* speed = LevelOf(catalogs_.upgrades.liftSpeed, s.liftSpeedLevel);
    const UpgradeData* offline = LevelOf(catalogs_.upgrades.offlineIncome, s.offlineIncomeLevel);
    // The divisions by the speed's value need it above 0, and the weight must lie inside the
    // ladder; otherwise the rate is 0.
    if (!speed || speed->value <= 0.0f || s.weight >= catalogs_.weights.weight.size()) return 0.0;
    const double perLift = GetStrengthWithUpgrade(catalogs_.weights.weight[s.weight].strengthToLift,
                                                  s.earningLevel, catalogs_.upgrades);
    // The speed's value is the seconds an automatic lift takes: 0.5 with 5 taps a second makes 5 +
    // 2 = 7 lifts a second.
    const double playing = (tapsPerSecond_ + 1.0 / speed->value) * perLift;
    // The game's own credit for a day's time away, spread over the day.
    const double away = OfflineCredit(offline ? offline->value : 0.0f, static_cast<float>(perLift),
                                      (1.0 - playShare_) * kDay, speed->value);
    // `playing` is a rate during play, so it is weighted by the play share. `away` is already the
    // total of a day's time away, so it is divided by the whole day.
    return playShare_ * playing + away / kDay;
}

// An upgrade's level goes up in `s` even when false comes back, so callers pass a copy.
bool ModelPlayer::Next(ShopState& s, Purchase item, float& price) const {
    const UpgradeData* record = nullptr;
    switch (item) {
        case Purchase::Weight:
            if (s.weight + 1 >= catalogs_.weights.weight.size()) return false;
            price = catalogs_.weights.weight[++s.weight].unlockMoney;
            return true;
        case Purchase::LiftSpeed:
            record = LevelOf(catalogs_.upgrades.liftSpeed, ++s.liftSpeedLevel);
            break;
        case Purchase::Earning:
            record = LevelOf(catalogs_.upgrades.earning, ++s.earningLevel);
            break;
        case Purchase::OfflineIncome:
            record = LevelOf(catalogs_.upgrades.offlineIncome, ++s.offlineIncomeLevel);
            break;
    }
    if (!record) return false;
    price = record->price;
    return true;
}

std::optional<ModelPlayer::Choice> ModelPlayer::Best(const ShopState& state) const {
    const double rate = DayRate(state);
    const double funds = static_cast<double>(state.money) + state.strength;
    std::optional<Choice> best;
    double fastest = std::numeric_limits<double>::infinity();
    for (Purchase item :
         {Purchase::Weight, Purchase::LiftSpeed, Purchase::Earning, Purchase::OfflineIncome}) {
        ShopState after = state;
        float price = 0.0f;
        if (!Next(after, item, price)) continue;
        const double gain = DayRate(after) - rate;
        // Skipping purchases without a gain also keeps the division by `gain` below sound.
        if (gain <= 0.0) continue;
        // With price 100, funds 40, rate 2 and gain 0.5, saving takes 60 / 2 = 30 s and earning
        // back 100 / 0.5 = 200 s, a payback of 230 s. The floor of 1e-9 keeps a rate of 0 from
        // dividing by zero.
        const double saving = std::max(0.0, price - funds) / std::max(rate, 1e-9);
        const double payback = saving + price / gain;
        if (payback < fastest) {
            fastest = payback;
            best = Choice{item, price};
        }
    }
    return best;
}

std::optional<ModelPlayer::Choice> ModelPlayer::Decide(const ShopState& state) const {
    const std::optional<Choice> best = Best(state);
    // There is no falling back to a cheaper purchase: the player saves until the best one can be
    // paid.
    if (!best || static_cast<double>(state.money) + state.strength < best->price) return {};
    return best;
}
