/*
 * Checks that analytics events are stored as one JSON object per line, readable at once and whole
 * even when space runs out. Both tests log through NdjsonAnalytics with a fixed clock, then read
 * the file back while the writer is still open. Parsing line by line doubles as a check, since a
 * torn or merged line makes the parser throw and fails the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/FakeClock.h"
#include "platform/services/NdjsonAnalytics.h"
#include "support/FileSizeLimit.h"
#include "support/ServicesTestSupport.h"

namespace {

TEST(NdjsonAnalyticsTest, EachEventIsOneJsonLineOnDiskAtOnce) {
    const auto file = std::filesystem::temp_directory_path() / "skylift-analytics-test.ndjson";
    // Starts without a leftover from an earlier run, so the count of two lines covers this run
    // alone.
    std::filesystem::remove(file);
    platform::FakeClock clock({2026, 12, 22, 23, 20, 40});
    platform::NdjsonAnalytics analytics(file, clock);

    analytics.LogEvent("Behaviour_total_click_bag", {});
    // The number is passed as an integer and must come back as the JSON number 3, not as the text
    // "3".
    const platform::AnalyticsParameter parameters[] = {{"level", std::int64_t{3}},
                                                       {"item", std::string("hat")}};
    analytics.LogEvent("Ads_Open_video_reward", parameters);

    // Read while the writer is still open: every line is already flushed.
    std::ifstream in(file);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["time"], "2026-12-22T23:20:40Z");
    EXPECT_EQ(lines[0]["name"], "Behaviour_total_click_bag");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"level", 3}, {"item", "hat"}}));
    std::filesystem::remove(file);
}

// On a nearly full disk the journal keeps whole events only: those it has no room for are
// dropped whole, never left as a torn last line, and the next event with room is written.
TEST(NdjsonAnalyticsTest, ANearlyFullDiskNeverLeavesATornLine) {
    platform::services_test::TempDir dir;
    const auto file = platform::NdjsonAnalytics::FileIn(dir.path());
    platform::FakeClock clock({2026, 12, 22, 23, 20, 40});
    platform::NdjsonAnalytics analytics(file, clock);
    {
        // 1000 bytes over 40 events is 25 bytes each, but the name and the time alone take 18 + 20
        // = 38, so some events must be dropped.
        FileSizeLimit full(1000);
        for (int i = 0; i < 40; ++i) {
            const platform::AnalyticsParameter parameters[] = {{"level", std::int64_t{i}}};
            analytics.LogEvent("Upgrade_lift_speed", parameters);
        }
    }
    // Logged after the limit is lifted, to show that earlier failures do not stop the journal.
    analytics.LogEvent("Behaviour_total_click_bag", {});
    const std::string text = platform::services_test::ReadBytes(file);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::istringstream in(text);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    // More than two lines means at least two events got in before the limit. All 41 would mean
    // that nothing was dropped and the limit was never reached.
    ASSERT_GT(lines.size(), 2u);
    EXPECT_LT(lines.size(), 41u);
    EXPECT_EQ(lines.back()["name"], "Behaviour_total_click_bag");
}

}  // namespace
