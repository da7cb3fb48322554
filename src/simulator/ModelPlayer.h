#pragma once

#include <cstddef>
#include <optional>

#include "model/CatalogLoader.h"

// What the model player can buy: the next weight of the ladder or the next level of one of the
// three upgrades.
enum class Purchase { Weight, LiftSpeed, Earning, OfflineIncome };

// The part of the saved progress a purchase depends on.
struct ShopState {
    std::size_t weight = 0;  // catalog position of the weight in hand
    int liftSpeedLevel = 1;
    int earningLevel = 1;
    int offlineIncomeLevel = 1;
    float money = 0.0f;
    float strength = 0.0f;  // unsold; a sale turns it into money one for one
};

// The balance simulator's model of a player's shopping: of the next weight and the next level
// of each upgrade it picks the one that pays back fastest, counting the time to save up for it
// and the time its gain in strength per second takes to earn its price back. Strength per
// second averages play (taps and automatic lifts) and the offline credit over a day.
class ModelPlayer {
  public:
    struct Choice {
        Purchase item;
        float price;
    };

    ModelPlayer(const Catalogs& catalogs, double tapsPerSecond, double playShare)
        : catalogs_(catalogs), tapsPerSecond_(tapsPerSecond), playShare_(playShare) {}

    // The purchase that pays back fastest, affordable or not; none when everything is bought.
    [[nodiscard]] std::optional<Choice> Best(const ShopState& state) const;
    // The best purchase once money and unsold strength together pay for it; none before.
    [[nodiscard]] std::optional<Choice> Decide(const ShopState& state) const;

    // Strength per second, over a day of play and time away.
    [[nodiscard]] double DayRate(const ShopState& state) const;

  private:
    // The state after the purchase and its price; false when there is no next one.
    [[nodiscard]] bool Next(ShopState& state, Purchase item, float& price) const;

    const Catalogs& catalogs_;
    double tapsPerSecond_;
    double playShare_;
};
