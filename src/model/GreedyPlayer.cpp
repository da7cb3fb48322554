/*
 * Computes a run purchase by purchase. Play keeps the clock, the money and the strength, while
 * Economy rates a State and chooses the next purchase by trying each candidate on a copy. Each
 * turn of the loop either waits until the price is covered, sells and buys, or ends the session,
 * skips to the next day and chooses again. It stops once the last weight is owned or nothing is
 * left to buy.
 */
#include "model/GreedyPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "model/CalculateHeight.h"
#include "model/GetStrengthWithUpgrade.h"

namespace {

// Taps 0.2 s apart keep the 0.1 s lift gate closed half the time, so about half of the
// automatic lifts are dropped.
constexpr double kAutoLiftsKept = 0.5;
constexpr double kDay = 24 * 3600.0;

// The three upgrades follow kWeight in the order of State::levels and Lists(), so buy - kLiftSpeed
// is the index into both; kEarning gives 1.
enum Buy { kWeight, kLiftSpeed, kEarning, kOfflineIncome };

struct State {
    // A position counted from 0, unlike the levels, which count from 1 and find their record at
    // level - 1.
    std::size_t weight = 0;
    std::size_t levels[3] = {1, 1, 1};  // lift speed, earning, offline income
};

class Economy {
  public:
    Economy(const Catalogs& c, const GreedyPlayer& p) : c_(c), p_(p) {}

    // Strength per second: while playing, and averaged over a whole day with the offline
    // credit when the player is away part of it.
    double PlayRate(const State& s) const {
        // Lifts per second times strength per lift: 5 taps and an interval of 2 s make 5 + 0.5 / 2
        // = 5.25 lifts.
        return (p_.tapsPerSecond + kAutoLiftsKept / Interval(s)) * PerLift(s);
    }
    double DayRate(const State& s) const {
        if (p_.sessionSeconds <= 0) return PlayRate(s);
        return (PlayRate(s) * p_.sessionSeconds + OfflineCredit(s, kDay - p_.sessionSeconds)) /
               kDay;
    }
    double OfflineCredit(const State& s, double away) const {
        // Only whole intervals count: 100 s away at 3 s a lift credits 33 lifts, each scaled by
        // the level's value.
        return c_.upgrades.offlineIncome[s.levels[2] - 1].value * PerLift(s) *
               std::floor(away / Interval(s));
    }

    // The next purchase with the most strength per second per money; none at the end.
    std::optional<Buy> Best(const State& s, double& price) const {
        std::optional<Buy> best;
        double bestValue = -1.0;
        for (Buy buy : {kWeight, kLiftSpeed, kEarning, kOfflineIncome}) {
            // Without time away, offline income adds nothing to DayRate.
            if (buy == kOfflineIncome && p_.sessionSeconds <= 0) continue;
            State next = s;
            double cost = 0.0;
            if (!Advance(next, buy, cost)) continue;
            // The floor of 1 keeps a free purchase from dividing by zero; prices below 1 are rated
            // as if they were 1.
            const double value = (DayRate(next) - DayRate(s)) / std::max(cost, 1.0);
            // Starting from -1 lets a purchase with no gain still be chosen, and the strict
            // comparison gives a tie to the earlier candidate.
            if (value > bestValue) {
                bestValue = value;
                best = buy;
                price = cost;
            }
        }
        return best;
    }

    // Moves s one step along and reports the price; at the end of a list it returns false and
    // leaves both untouched.
    bool Advance(State& s, Buy buy, double& cost) const {
        if (buy == kWeight) {
            if (s.weight + 1 >= c_.weights.weight.size()) return false;
            cost = c_.weights.weight[++s.weight].unlockMoney;
            return true;
        }
        const std::vector<UpgradeData>& list = *Lists()[buy - kLiftSpeed];
        std::size_t& level = s.levels[buy - kLiftSpeed];
        if (level >= list.size()) return false;
        // The old level is the index of the next record: at level 1, list[1] is level 2, and the
        // level then becomes 2.
        cost = list[level++].price;
        return true;
    }

  private:
    double Interval(const State& s) const { return c_.upgrades.liftSpeed[s.levels[0] - 1].value; }
    double PerLift(const State& s) const {
        return GetStrengthWithUpgrade(c_.weights.weight[s.weight].strengthToLift,
                                      static_cast<int>(s.levels[1]), c_.upgrades);
    }
    std::vector<const std::vector<UpgradeData>*> Lists() const {
        return {&c_.upgrades.liftSpeed, &c_.upgrades.earning, &c_.upgrades.offlineIncome};
    }

    // Held by reference, so the catalogs and the player must outlive the Economy.
    const Catalogs& c_;
    const GreedyPlayer& p_;
};

}  // namespace

Milestones Play(const Catalogs& catalogs, const GreedyPlayer& player) {
    const Economy economy(catalogs, player);
    State state;
    double now = 0.0, money = 0.0, strength = 0.0, playedToday = 0.0;
    Milestones milestones;
    const auto noteHeight = [&] {
        const float height = CalculateHeight(static_cast<float>(strength), catalogs.heights);
        if (!milestones.skyFadeStartAt && height >= player.skyFadeStart)
            milestones.skyFadeStartAt = now;
        if (!milestones.skyFadeEndAt && height >= player.skyFadeEnd) milestones.skyFadeEndAt = now;
    };
    while (state.weight + 1 < catalogs.weights.weight.size()) {
        double price = 0.0;
        const std::optional<Buy> buy = economy.Best(state, price);
        if (!buy) break;
        const double rate = economy.PlayRate(state);
        // Strength sells one for one, so both stocks count: price 100, money 30, strength 20 and a
        // rate of 5 make a wait of 10 s.
        const double wait = std::max(0.0, price - money - strength) / rate;
        if (player.sessionSeconds > 0 && playedToday + wait > player.sessionSeconds) {
            // The session ends; the app is away for the rest of the day.
            const double played = player.sessionSeconds - playedToday;
            strength += played * rate + economy.OfflineCredit(state, kDay - player.sessionSeconds);
            // Jumps to the start of the next day: with 1000 s already played, 85,400 s are added.
            // The state is unchanged, so the next turn goes on saving with more strength in hand.
            now += kDay - playedToday;
            playedToday = 0.0;
            continue;
        }
        strength += wait * rate;
        now += wait;
        playedToday += wait;
        // Must come before the sale, which sets the strength, and with it the height, back to
        // zero.
        noteHeight();
        money += strength - price;
        strength = 0.0;
        double cost = 0.0;
        // Repeats on the real state the step Best tried on a copy, so cost comes out equal to
        // price.
        economy.Advance(state, *buy, cost);
        if (*buy == kWeight && !milestones.secondWeightAt) milestones.secondWeightAt = now;
        if (*buy != kWeight && !milestones.firstUpgradeAt) milestones.firstUpgradeAt = now;
    }
    milestones.lastWeightAt = now;
    return milestones;
}
