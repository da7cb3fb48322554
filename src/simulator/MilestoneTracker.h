#pragma once

#include <functional>
#include <vector>

#include "model/CatalogLoader.h"
#include "simulator/GameReading.h"
#include "simulator/SimulationResult.h"

// Notes when a player first reaches each weight of the ladder, a first upgrade, levels 5, 10
// and 20 of each upgrade, each height band and the start and the end of the sky fade.
class MilestoneTracker {
  public:
    explicit MilestoneTracker(const Catalogs& catalogs);

    void Observe(const GameReading& reading, double playSeconds, double calendarSeconds);
    [[nodiscard]] const std::vector<Milestone>& milestones() const { return milestones_; }

  private:
    using Reached = std::function<bool(const GameReading&)>;
    void Add(std::string name, Reached reached);

    std::vector<Milestone> milestones_;
    std::vector<Reached> reached_;
    bool skyFadeAdded_ = false;
};
