#pragma once

#include <filesystem>
#include <string>

#include "simulator/SimulationResult.h"

// The files of one simulation in its folder: timeline.csv, one row per minute of play, and
// milestones.md, the table of when each milestone came in play time and calendar days.
namespace SimulationReport {

inline constexpr const char* kTimelineHeader =
    "play_minutes,calendar_days,strength,money,height_ft,high_score_ft,weight,lift_speed_level,"
    "earning_level,offline_level,sales";

// Throws std::runtime_error naming the file it cannot write.
void Write(const SimulationResult& result, const std::filesystem::path& dir);

// The milestone table as Markdown, as milestones.md holds it.
std::string MilestoneTable(const SimulationResult& result);

// "45 s", "12.5 min", "3.2 h".
std::string PlayTime(double seconds);

}  // namespace SimulationReport
