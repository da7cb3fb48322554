/*
 * Keeps a list of named milestones and stamps each with the play and calendar time of the first
 * reading that passes its test. The constructor adds those the catalogs define, and the first
 * Observe adds the sky fade's two. A milestone and its test share an index in milestones_ and
 * reached_, so both must grow together, as they do in Add.
 */
#include "simulator/MilestoneTracker.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "simulator/GameNotation.h"

namespace {

constexpr int kLevelMarks[] = {5, 10, 20};

}  // namespace

MilestoneTracker::MilestoneTracker(const Catalogs& catalogs) {
    const auto& weights = catalogs.weights.weight;
    // The weight at position 0 is the one a player starts with, so the marks begin at position 1,
    // named "Weight 2". The test is >=, so a weight passed between two readings still counts.
    for (std::size_t i = 1; i < weights.size(); ++i) {
        Add(fmt::format("Weight {}: {}", i + 1, weights[i].name),
            [i](const GameReading& r) { return r.shop.weight >= i; });
    }
    const struct {
        const char* name;
        const std::vector<UpgradeData>& table;
        int ShopState::*level;
    } upgrades[] = {
        {"Lift speed", catalogs.upgrades.liftSpeed, &ShopState::liftSpeedLevel},
        {"Earning", catalogs.upgrades.earning, &ShopState::earningLevel},
        {"Offline income", catalogs.upgrades.offlineIncome, &ShopState::offlineIncomeLevel}};
    // Levels start at 1, so a level above 1 means a purchase.
    Add("First upgrade", [](const GameReading& r) {
        return r.shop.liftSpeedLevel > 1 || r.shop.earningLevel > 1 ||
               r.shop.offlineIncomeLevel > 1;
    });
    for (const auto& upgrade : upgrades) {
        for (int mark : kLevelMarks) {
            // The marks rise, so the first one past the table's end stops the loop: a table of 12
            // levels gets marks 5 and 10.
            if (mark > static_cast<int>(upgrade.table.size())) break;
            Add(fmt::format("{} level {}", upgrade.name, mark),
                [mark, level = upgrade.level](const GameReading& r) {
                    return r.shop.*level >= mark;
                });
        }
    }
    for (const HeightData& band : catalogs.heights.height) {
        const float feet = band.height;
        // The high score is tested, not the present height, which falls when strength is sold.
        Add(fmt::format("Height {} ft", GameNotation::Amount(feet)),
            [feet](const GameReading& r) { return r.highScoreFt >= feet; });
    }
}

void MilestoneTracker::Add(std::string name, Reached reached) {
    milestones_.push_back({std::move(name), std::nullopt, std::nullopt});
    reached_.push_back(std::move(reached));
}

void MilestoneTracker::Observe(const GameReading& reading, double playSeconds,
                               double calendarSeconds) {
    // The sky fade's heights are scene values, known once the gameplay scene is up.
    if (!skyFadeAdded_) {
        skyFadeAdded_ = true;
        const float start = reading.switchEnvMinHgt;
        const float end = reading.switchEnvMaxHgt;
        Add(fmt::format("Sky fade starts ({} ft)", GameNotation::Amount(start)),
            [start](const GameReading& r) { return r.highScoreFt >= start; });
        Add(fmt::format("Sky fade ends ({} ft)", GameNotation::Amount(end)),
            [end](const GameReading& r) { return r.highScoreFt >= end; });
    }
    for (std::size_t i = 0; i < milestones_.size(); ++i) {
        // A set playSeconds marks the milestone as reached, which keeps its first time from being
        // overwritten.
        if (milestones_[i].playSeconds || !reached_[i](reading)) continue;
        milestones_[i].playSeconds = playSeconds;
        milestones_[i].calendarSeconds = calendarSeconds;
    }
}
