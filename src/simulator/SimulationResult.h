#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One minute of play in a simulation's timeline.
struct TimelineRow {
    double playMinutes = 0.0;
    double calendarDays = 0.0;
    float strength = 0.0f;
    float money = 0.0f;
    float heightFt = 0.0f;
    float highScoreFt = 0.0f;
    std::size_t weight = 0;  // catalog position of the weight in hand
    int liftSpeedLevel = 1;
    int earningLevel = 1;
    int offlineIncomeLevel = 1;
    int sales = 0;
};

// A point of progress and when the player first reached it, if they did.
struct Milestone {
    std::string name;
    std::optional<double> playSeconds;
    std::optional<double> calendarSeconds;
};

// Something the player got in their first session: a weight or an upgrade's next level.
struct FirstSessionPurchase {
    double playMinutes = 0.0;
    std::string what;  // "Blue Dumbbell", "Earning 2"
};

// What one model player's simulation found.
struct SimulationResult {
    std::string player;
    int days = 0;
    int sessions = 0;
    double playSeconds = 0.0;
    std::vector<TimelineRow> timeline;
    // The first session second by second (minutes of play unrounded), where onboarding is
    // decided, and what was bought in it.
    std::vector<TimelineRow> firstSession;
    std::vector<FirstSessionPurchase> firstPurchases;
    std::vector<Milestone> milestones;
    // The strength credited at each return: at the start of every session after the first.
    std::vector<float> offlineCredits;
    // The sky fade's heights, for the plots.
    float skyFadeStartFt = 0.0f;
    float skyFadeEndFt = 0.0f;

    // The play seconds to the first milestone whose name starts with `name`; none when it was
    // not reached.
    [[nodiscard]] std::optional<double> ReachedAt(std::string_view name) const {
        for (const Milestone& m : milestones) {
            if (m.name.starts_with(name)) return m.playSeconds;
        }
        return std::nullopt;
    }
};

// One line of a chart or one column of a table that sets runs side by side: a player, or a value
// of a balance sweep.
struct ComparedRun {
    std::string title;
    const SimulationResult* result = nullptr;
};
