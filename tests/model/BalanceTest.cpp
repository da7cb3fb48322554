#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "model/CalculateHeight.h"
#include "model/CatalogLoader.h"
#include "model/GetStrengthWithUpgrade.h"
#include "platform/core/Assets.h"

// Checks the shipped economy against its tuning goals with a simple player model: the player
// taps five times a second, lets the strength grow until the cheapest next purchase (the next
// weight or upgrade level) is affordable, sells everything and buys it. Sales and purchases
// are instant; boosts and ads are left out.
namespace {

// The sky fade heights proposed for the gameplay scene (switchEnvMinHgt, switchEnvMaxHgt).
constexpr float kSkyFadeStart = 60.0f;
constexpr float kSkyFadeEnd = 300.0f;
constexpr double kTapsPerSecond = 5.0;
// Taps 0.2 s apart keep the 0.1 s lift gate closed half the time, so about half of the
// automatic lifts are dropped.
constexpr double kAutoLiftsKept = 0.5;
constexpr double kDay = 24 * 3600.0;

struct Outcome {
    std::optional<double> skyFadeStartAt;
    std::optional<double> skyFadeEndAt;
    double lastWeightAt = 0.0;
};

// sessionSeconds: active play per day, the rest of the day credited as offline income; 0 plays
// without a break (and never buys offline income).
Outcome Play(const Catalogs& c, double sessionSeconds) {
    const auto& weights = c.weights.weight;
    const UpgradeDataSO& u = c.upgrades;
    const std::vector<UpgradeData>* lists[] = {&u.liftSpeed, &u.earning, &u.offlineIncome};
    std::size_t levels[] = {1, 1, 1};
    std::size_t weight = 0;
    double now = 0.0, money = 0.0, strength = 0.0, playedToday = 0.0;
    Outcome outcome;
    while (weight + 1 < weights.size()) {
        const double interval = u.liftSpeed[levels[0] - 1].value;
        const double perLift =
            GetStrengthWithUpgrade(weights[weight].strengthToLift, static_cast<int>(levels[1]), u);
        const double rate = (kTapsPerSecond + kAutoLiftsKept / interval) * perLift;

        double price = weights[weight + 1].unlockMoney;
        int buy = -1;  // -1: the next weight, else an upgrade list
        for (int k = 0; k < (sessionSeconds > 0 ? 3 : 2); ++k) {
            if (levels[k] < lists[k]->size() && (*lists[k])[levels[k]].price < price) {
                price = (*lists[k])[levels[k]].price;
                buy = k;
            }
        }
        const double wait = std::max(0.0, price - money - strength) / rate;
        if (sessionSeconds > 0 && playedToday + wait > sessionSeconds) {
            // The session ends; the app is away for the rest of the day.
            const double played = sessionSeconds - playedToday;
            const double away = kDay - sessionSeconds;
            strength += played * rate + u.offlineIncome[levels[2] - 1].value * perLift *
                                            std::floor(away / interval);
            now += played + away;
            playedToday = 0.0;
            continue;
        }
        strength += wait * rate;
        now += wait;
        playedToday += wait;
        const float height = CalculateHeight(static_cast<float>(strength), c.heights);
        if (!outcome.skyFadeStartAt && height >= kSkyFadeStart) outcome.skyFadeStartAt = now;
        if (!outcome.skyFadeEndAt && height >= kSkyFadeEnd) outcome.skyFadeEndAt = now;
        money += strength - price;
        strength = 0.0;
        if (buy < 0) {
            ++weight;
        } else {
            ++levels[buy];
        }
    }
    outcome.lastWeightAt = now;
    return outcome;
}

class BalanceTest : public ::testing::Test {
  protected:
    const Catalogs catalogs = LoadCatalogs(platform::AssetPath("catalogs"));
};

TEST_F(BalanceTest, NewPlayerReachesTheSkyFadeWithinMinutes) {
    const Outcome outcome = Play(catalogs, 0.0);
    ASSERT_TRUE(outcome.skyFadeStartAt && outcome.skyFadeEndAt);
    EXPECT_LE(*outcome.skyFadeStartAt, 3 * 60.0);
    EXPECT_LE(*outcome.skyFadeEndAt, 10 * 60.0);
}

TEST_F(BalanceTest, LastWeightTakesWeeksButStaysInReach) {
    // Non-stop tapping: more than a day and a half of pure play.
    const double nonStop = Play(catalogs, 0.0).lastWeightAt;
    EXPECT_GE(nonStop, 36 * 3600.0);
    EXPECT_LE(nonStop, 120 * 3600.0);
    // An hour a day with the offline credit for the rest: two weeks or more.
    const double daily = Play(catalogs, 3600.0).lastWeightAt;
    EXPECT_GE(daily, 14 * kDay);
    EXPECT_LE(daily, 60 * kDay);
}

}  // namespace
