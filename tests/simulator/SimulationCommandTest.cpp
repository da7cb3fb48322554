/*
 * Runs the simulate command from its options to the files it leaves behind, and checks those files
 * rather than the simulation's inner state. Each test builds its options with OneDay, gives the
 * run a temporary output folder, and reads back the timeline, the milestone table and the charts.
 * Charts depend on gnuplot being installed, so the tests either skip, check them conditionally or
 * hide the tool on purpose. The last two tests cover refusals, which reach the caller as
 * std::runtime_error and not as a return code.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "simulator/SimulationCommand.h"
#include "simulator/SimulationPlots.h"
#include "simulator/SimulationReport.h"
#include "support/ServicesTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::services_test::ReadBytes;
using platform::services_test::ScopedEnv;
using platform::services_test::TempDir;

// One simulated day keeps the tests short; tests that need a sweep or a longer run change the
// returned options.
AppOptions OneDay(const std::string& player, const fs::path& out) {
    AppOptions options;
    options.simulate = true;
    options.days = 1;
    options.player = player;
    options.out = out;
    options.quiet = true;
    return options;
}

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Compares only the eight-byte PNG signature, so it shows that a chart was written as a PNG, not
// what is drawn in it.
bool IsPng(const fs::path& file) {
    return ReadBytes(file).starts_with("\x89PNG\r\n\x1a\n");
}

// Every row has the header's eleven numbers, a minute of play after the one before.
void ExpectTimeline(const fs::path& file, std::size_t rows) {
    const std::vector<std::string> lines = Lines(file);
    // One line more than the rows, for the header. A failed ASSERT leaves only this helper, and
    // the calling test goes on.
    ASSERT_EQ(lines.size(), rows + 1);
    EXPECT_EQ(lines[0], SimulationReport::kTimelineHeader);
    // The header is also compared with a literal, so a change to the constant alone cannot
    // silently rename or reorder the columns.
    EXPECT_EQ(lines[0],
              "play_minutes,calendar_days,strength,money,height_ft,high_score_ft,weight,"
              "lift_speed_level,earning_level,offline_level,sales");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::istringstream row(lines[i]);
        std::vector<double> fields;
        for (std::string field; std::getline(row, field, ',');) {
            // std::stod stops at the first character it cannot use and still succeeds on "12abc";
            // comparing the used length with the field's length catches such a tail.
            std::size_t used = 0;
            fields.push_back(std::stod(field, &used));
            EXPECT_EQ(used, field.size()) << lines[i];
        }
        ASSERT_EQ(fields.size(), 11u) << lines[i];
        // Row i holds minute i, so a missing, doubled or swapped minute shows up here.
        EXPECT_EQ(fields[0], static_cast<double>(i)) << lines[i];
    }
}

TEST(SimulationCommandTest, OnePlayerWritesTheTimelineTheTableAndThePlots) {
    if (!SimulationPlots::Available()) GTEST_SKIP() << SimulationPlots::kMissingAdvice;
    TempDir out;
    ASSERT_EQ(RunSimulationCommand(OneDay("idle", out.path())), 0);
    // Three visits of two minutes: minutes 1 to 5 of six.
    ExpectTimeline(out / "timeline.csv", 5);
    const std::string table = ReadBytes(out / "milestones.md");
    EXPECT_TRUE(table.starts_with("# Milestones: idle player, 1 days\n")) << table;
    EXPECT_NE(table.find("| milestone | play time | calendar days |\n|---|---:|---:|\n"),
              std::string::npos);
    EXPECT_NE(table.find("| Weight 2: Blue Dumbbell | "), std::string::npos);
    EXPECT_NE(table.find("| Sky fade ends (300 ft) | "), std::string::npos);
    EXPECT_TRUE(IsPng(out / "money-strength.png"));
    EXPECT_TRUE(IsPng(out / "height.png"));
    EXPECT_TRUE(IsPng(out / "first-session.png"));
    // The weights chart compares several runs, as in the sweep below, so a single run must not
    // leave one.
    EXPECT_FALSE(fs::exists(out / "weights.png"));
}

TEST(SimulationCommandTest, WithoutGnuplotTheTimelineAndTheTableAreStillWritten) {
    TempDir out;
    {
        // PATH is changed for this block only; the assertion after it makes sure gnuplot really
        // cannot be found before the command runs.
        const ScopedEnv noTools("PATH", "");
        ASSERT_FALSE(SimulationPlots::Available());
        testing::internal::CaptureStdout();
        ASSERT_EQ(RunSimulationCommand(OneDay("idle", out.path())), 0);
        const std::string printed = testing::internal::GetCapturedStdout();
        // The advice must be printed although OneDay sets quiet, and the command still returns 0.
        EXPECT_NE(printed.find(std::string(SimulationPlots::kMissingAdvice) + "\n"),
                  std::string::npos)
            << printed;
    }
    ExpectTimeline(out / "timeline.csv", 5);
    EXPECT_TRUE(fs::exists(out / "milestones.md"));
    EXPECT_FALSE(fs::exists(out / "height.png"));
}

// The sweep's output is nested by player and then by factor, such as idle/x0.5/timeline.csv, while
// tables and charts that compare the factors sit in the player's folder.
TEST(SimulationCommandTest, ASweepSetsItsValuesSideBySideAndEachRunIsTheRunAlone) {
    TempDir alone;
    TempDir sweep;
    ASSERT_EQ(RunSimulationCommand(OneDay("idle", alone.path())), 0);
    AppOptions options = OneDay("all", sweep.path());
    options.vary = "weight.unlockMoney=0.5,1";
    ASSERT_EQ(RunSimulationCommand(options), 0);
    for (const char* player : {"casual", "engaged", "idle"}) {
        const std::string table = ReadBytes(sweep / player / "milestones.md");
        EXPECT_TRUE(table.starts_with(
            fmt::format("# Milestones: {} player by weight.unlockMoney, 1 days\n", player)))
            << table;
        EXPECT_NE(table.find("| milestone | ×0.5 | ×1 |\n|---|---:|---:|\n"), std::string::npos)
            << table;
        // Both factors must cover the same minutes of play, so the expected row count is taken
        // from the x1 file, less its header line.
        ExpectTimeline(sweep / player / "x0.5" / "timeline.csv",
                       Lines(sweep / player / "x1" / "timeline.csv").size() - 1);
        if (SimulationPlots::Available()) {
            for (const char* chart : {"weights.png", "height.png"}) {
                EXPECT_TRUE(IsPng(sweep / player / chart)) << player << " " << chart;
            }
        }
    }
    // The factor 1 is the shipped catalogs: its run, made beside the others, is the run alone.
    for (const char* file : {"timeline.csv", "milestones.md"}) {
        EXPECT_EQ(ReadBytes(sweep / "idle" / "x1" / file), ReadBytes(alone / file)) << file;
    }
    // Cheaper weights change the run.
    EXPECT_NE(ReadBytes(sweep / "idle" / "x0.5" / "timeline.csv"),
              ReadBytes(sweep / "idle" / "x1" / "timeline.csv"));
}

// The choices in the message are the shipped profiles in file order, followed by "all", so adding
// a profile changes this text.
TEST(SimulationCommandTest, AnUnknownPlayerNamesTheChoices) {
    TempDir out;
    try {
        RunSimulationCommand(OneDay("speedrunner", out.path()));
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "no player \"speedrunner\" in players.json; choose casual, engaged, idle or "
                     "all");
    }
}

// An output folder that cannot be written is found before the first model player plays, so a
// long simulation never ends in nothing.
TEST(SimulationCommandTest, AnUnwritableOutputFolderIsRefusedBeforeThePlay) {
    TempDir out;
    // A regular file stands where a folder is needed, so nothing can be created beneath it. The
    // temporary stream closes at the end of the statement, before the command runs.
    std::ofstream(out / "taken") << "a file";
    AppOptions options = OneDay("all", out / "taken" / "sim");
    // Ten years of play would make the test visibly slow if the folder were checked only
    // afterwards.
    options.days = 3650;
    try {
        RunSimulationCommand(options);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // Position 0 means the message starts with this text; whatever follows it is left open.
        // The folder named is that of casual, the first player.
        EXPECT_EQ(std::string(e.what()).find("cannot write the simulation to '" +
                                             (out / "taken" / "sim" / "casual").string() + "'"),
                  0u)
            << e.what();
    }
}

}  // namespace
