#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/SimulationResult.h"

// The files of one simulation in its folder: timeline.csv, one row per minute of play, and
// milestones.md, the table of when each milestone came in play time and calendar days; or, for
// runs set side by side, one table with a column per run.
namespace SimulationReport {

inline constexpr const char* kTimelineHeader =
    "play_minutes,calendar_days,strength,money,height_ft,high_score_ft,weight,lift_speed_level,"
    "earning_level,offline_level,sales";

// Throws std::runtime_error naming the file it cannot write.
void Write(const SimulationResult& result, const std::filesystem::path& dir);

// The milestone table as Markdown, as milestones.md holds it.
std::string MilestoneTable(const SimulationResult& result);

// milestones.md in the folder for runs set side by side (a balance sweep's values): one column
// per run, headed by its title. Every run has the same milestones in the same order.
void WriteComparison(const std::vector<ComparedRun>& runs, std::string_view subject,
                     const std::filesystem::path& dir);
std::string ComparisonTable(const std::vector<ComparedRun>& runs, std::string_view subject);

// "45 s", "12.5 min", "3.2 h".
std::string PlayTime(double seconds);

}  // namespace SimulationReport
