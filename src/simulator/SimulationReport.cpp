/*
 * Turns finished simulation results into text: the two table functions build Markdown in memory,
 * while the timeline goes straight to its file row by row. Both writing functions create the
 * folder first and then go through Open, so a file that cannot be opened ends in an exception.
 * Both write milestones.md, so a single run and a comparison sent to the same folder would replace
 * each other's table. Times arrive in seconds and leave either as PlayTime text or as days,
 * divided by 86400.
 */
#include "simulator/SimulationReport.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include "simulator/GameNotation.h"

namespace SimulationReport {

namespace {

// The default open mode truncates, so a file left by an earlier run is replaced, not appended to.
// The folder must exist already, since a stream does not create one.
std::ofstream Open(const std::filesystem::path& file) {
    std::ofstream out(file);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return out;
}

}  // namespace

// The unit is picked from the unrounded value and the limits belong to the larger unit: 60 gives
// "1.0 min", 3600 gives "1.0 h", while 59.7 still prints as "60 s".
std::string PlayTime(double seconds) {
    if (seconds < 60.0) return fmt::format("{:.0f} s", seconds);
    if (seconds < 3600.0) return fmt::format("{:.1f} min", seconds / 60.0);
    return fmt::format("{:.1f} h", seconds / 3600.0);
}

std::string MilestoneTable(const SimulationResult& result) {
    std::string table = fmt::format(
        "# Milestones: {} player, {} days\n\n"
        "{} sessions, {} of play. Play time counts from the first start of the app; calendar "
        "days from the same moment.\n\n",
        result.player, result.days, result.sessions, PlayTime(result.playSeconds));
    // A run with a single session has no return and so no credits; front and back need at least
    // one. After exactly one return both print the same amount.
    if (!result.offlineCredits.empty()) {
        table +=
            fmt::format("Offline credit on return: {} strength the first time, {} the last.\n\n",
                        GameNotation::Amount(result.offlineCredits.front()),
                        GameNotation::Amount(result.offlineCredits.back()));
    }
    table += "| milestone | play time | calendar days |\n|---|---:|---:|\n";
    for (const Milestone& m : result.milestones) {
        // Only the play time is tested, so whoever fills a milestone has to set both times
        // together. A calendar time of 129600 s prints as 1.50.
        if (m.playSeconds) {
            table += fmt::format("| {} | {} | {:.2f} |\n", m.name, PlayTime(*m.playSeconds),
                                 *m.calendarSeconds / 86400.0);
        } else {
            table += fmt::format("| {} | not reached | not reached |\n", m.name);
        }
    }
    return table;
}

std::string ComparisonTable(const std::vector<ComparedRun>& runs, std::string_view subject) {
    // Needs at least one run. The day count in the title and the milestone names in the first
    // column are taken from this run for all the columns.
    const SimulationResult& first = *runs.front().result;
    std::string table = fmt::format(
        "# Milestones: {}, {} days\n\n"
        "Each column is one run: play time to the milestone, then the calendar day it came on. "
        "Each run's own files are in the folder of its factor.\n\n| milestone |",
        subject, first.days);
    // Grows in step with the heading so that both rows have the same number of cells, as a
    // Markdown table requires: two runs give "|---|---:|---:|".
    std::string rule = "|---|";
    for (const ComparedRun& run : runs) {
        table += fmt::format(" {} |", run.title);
        rule += "---:|";
    }
    table += "\n" + rule + "\n";
    for (std::size_t m = 0; m < first.milestones.size(); ++m) {
        table += fmt::format("| {} |", first.milestones[m].name);
        for (const ComparedRun& run : runs) {
            // Matched by position, not by name, and unchecked: a run with fewer milestones than
            // the first would be read past its end.
            const Milestone& reached = run.result->milestones[m];
            table += reached.playSeconds
                         ? fmt::format(" {} (day {:.2f}) |", PlayTime(*reached.playSeconds),
                                       *reached.calendarSeconds / 86400.0)
                         : std::string(" not reached |");
        }
        table += "\n";
    }
    table += "| Offline credit, first and last return |";
    for (const ComparedRun& run : runs) {
        const std::vector<float>& credits = run.result->offlineCredits;
        table += credits.empty() ? std::string(" none |")
                                 : fmt::format(" {} / {} |", GameNotation::Amount(credits.front()),
                                               GameNotation::Amount(credits.back()));
    }
    return table + "\n";
}

void WriteComparison(const std::vector<ComparedRun>& runs, std::string_view subject,
                     const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    Open(dir / "milestones.md") << ComparisonTable(runs, subject);
}

void Write(const SimulationResult& result, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::ofstream csv = Open(dir / "timeline.csv");
    csv << kTimelineHeader << '\n';
    for (const TimelineRow& r : result.timeline) {
        // The eleven values must stay in the order of kTimelineHeader, which is written
        // separately. Four decimals of a day resolve about 9 seconds, enough to tell one minute's
        // row from the next.
        csv << fmt::format("{:.0f},{:.4f},{:.0f},{:.0f},{:.2f},{:.2f},{},{},{},{},{}\n",
                           r.playMinutes, r.calendarDays, r.strength, r.money, r.heightFt,
                           r.highScoreFt, r.weight, r.liftSpeedLevel, r.earningLevel,
                           r.offlineIncomeLevel, r.sales);
    }
    Open(dir / "milestones.md") << MilestoneTable(result);
}

}  // namespace SimulationReport
