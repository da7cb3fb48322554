/*
 * Checks how a JSON file of reminders becomes a list of items, which faults refuse the whole file
 * and which are only reported. Each test writes a file into a temporary directory, loads it, and
 * looks at the items, the exception text or the captured log. Structural faults, such as a missing
 * field or a wrong type, throw a CatalogError naming the file, the entry and the field. A time
 * that reads badly or has no rule leaves the entry in the list and logs a warning instead.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CatalogError.h"
#include "platform/services/Assets.h"
#include "platform/services/FakeClock.h"
#include "services/LoadNotificationItems.h"
#include "support/CapturingLog.h"
#include "support/ServicesTestSupport.h"

namespace {

using Korvalo::Game::Notification::LoadNotificationItems;
using Korvalo::Game::Notification::TimeType;
using platform::services_test::TempDir;
using platform::services_test::WriteBytes;

// The entries leave out different optional fields (hours, icons, time zone), so the test that
// loads them can see the defaults.
constexpr const char* kValid = R"({"reminders": [
  {"name": "Soon", "title": "T", "id": 4, "description": "D", "timeType": "AfterMinutes",
   "minutes": 1.5, "smallIconId": "s"},
  {"name": "Evening", "title": "E", "id": 5, "description": "B", "timeType": "DailyTime",
   "dateTime": "19:30:00"}]})";

class LoadNotificationItemsTest : public ::testing::Test {
  protected:
    // Returns the CatalogError's text, or "" when the file loads. Each call overwrites the same
    // file, so it can be used in a loop; an exception of another type escapes and fails the test.
    std::string ErrorOf(const std::string& text) {
        WriteBytes(dir / "reminders.json", text);
        try {
            LoadNotificationItems(dir / "reminders.json", log);
        } catch (const CatalogError& error) {
            return error.what();
        }
        return "";
    }

    TempDir dir;
    platform::CapturingLog log;
};

TEST_F(LoadNotificationItemsTest, ReadsEveryFieldWithItsDefaults) {
    WriteBytes(dir / "reminders.json", kValid);
    const auto items = LoadNotificationItems(dir / "reminders.json", log);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "Soon");
    EXPECT_EQ(items[0].id, 4);
    EXPECT_EQ(items[0].timeType, TimeType::AfterMinutes);
    // Exact comparison is fine here, since 1.5 has an exact binary form.
    EXPECT_EQ(items[0].minutes, 1.5f);
    EXPECT_EQ(items[0].hours, 0.0f);
    EXPECT_EQ(items[0].smallIconId, "s");
    EXPECT_EQ(items[0].largeIconId, "");
    EXPECT_EQ(items[1].timeType, TimeType::DailyTime);
    EXPECT_EQ(items[1].dateTime, "19:30:00");
    // An entry without a time zone is read as UTC+7.
    EXPECT_EQ(items[1].timeZone, 7);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LoadNotificationItemsTest, AFaultNamesTheFileTheEntryAndTheField) {
    // The closing brace is left off on purpose, so that a case can append one more field before
    // closing the object.
    const std::string entry =
        R"({"name": "X", "title": "T", "id": 1, "description": "D", "timeType": "AfterMinutes")";
    // An entry without a name is identified by its index alone, later faults by index and name. In
    // the "id" case the first entry is sound and the second repeats the key with a string; the
    // later value is the one checked, so the error names reminders[1].
    const std::pair<std::string, std::string> cases[] = {
        {R"({"other": []})", "reminders.json: must hold an object with the array \"reminders\""},
        {R"({"reminders": [{"title": "T"}]})",
         "reminders.json: reminders[0]: field \"name\" is missing"},
        {R"({"reminders": [)" + entry + R"(, "hours": -1}]})",
         "reminders.json: reminders[0] \"X\": field \"hours\" must not be negative"},
        {R"({"reminders": [)" + entry + "}, " + entry + R"(, "id": "2"}]})",
         "reminders.json: reminders[1] \"X\": field \"id\" must be a whole number"},
        {R"({"reminders": [{"name": "Y", "title": "T", "id": 1, "description": "D",
             "timeType": "Weekly"}]})",
         "reminders.json: reminders[0] \"Y\": field \"timeType\" must be AfterMinutes, "
         "DailyTime, DailyDateTime or ExactlyDateTime"},
        {R"({"reminders": [{"name": "Z", "title": "T", "id": 1, "description": "D",
             "timeType": "DailyTime"}]})",
         "reminders.json: reminders[0] \"Z\": field \"dateTime\" is missing"},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(ErrorOf(text), error) << text;
    // For text that is not JSON the wording is left open; it is enough that loading fails with a
    // CatalogError.
    EXPECT_NE(ErrorOf("{"), "");
}

TEST_F(LoadNotificationItemsTest, ATypeWithoutATimeRuleIsLoadedWithAWarning) {
    // This type needs no "dateTime", whereas a DailyTime entry without one is refused.
    WriteBytes(dir / "reminders.json", R"({"reminders": [{"name": "Now", "title": "T", "id": 1,
        "description": "D", "timeType": "ExactlyDateTime"}]})");
    EXPECT_EQ(LoadNotificationItems(dir / "reminders.json", log).size(), 1u);
    EXPECT_TRUE(log.HasLine(
        "Warning: reminders.json: reminders[0] \"Now\": timeType ExactlyDateTime has no time rule "
        "yet; it is delivered as soon as it is scheduled"));
}

// The shipped reminders load without warnings and every one of them can be scheduled.
TEST_F(LoadNotificationItemsTest, TheShippedRemindersAllSchedule) {
    const auto items = LoadNotificationItems(platform::AssetPath("notifications.json"), log);
    EXPECT_GE(items.size(), 2u);
    EXPECT_TRUE(log.Lines().empty());
    const platform::FakeClock clock;
    // `first` tells whether a delivery time exists. A shipped time that does not parse would throw
    // here and fail the test too.
    for (const auto& item : items) EXPECT_TRUE(item.GetScheduledTime(clock).first) << item.name;
}

// Every definition is scheduled at each pause: a file of more than a thousand is refused, naming
// the file, and the game runs without reminders rather than stall at each pause.
TEST_F(LoadNotificationItemsTest, AtMostAThousandDefinitionsAreRead) {
    // The doubled braces are fmt's escape for literal ones. The first placeholder is the
    // separator: empty for entry 0, ", " from entry 1 on, so the array has no stray comma.
    const auto file = [](std::size_t count) {
        std::string text = R"({"reminders": [)";
        for (std::size_t i = 0; i < count; ++i) {
            text += fmt::format(R"({}{{"name": "R{}", "title": "T", "id": {}, "description": "D",
                "timeType": "AfterMinutes", "minutes": 1}})",
                                i ? ", " : "", i, i);
        }
        return text + "]}";
    };
    WriteBytes(dir / "reminders.json", file(1000));
    EXPECT_EQ(LoadNotificationItems(dir / "reminders.json", log).size(), 1000u);
    // One entry over the limit refuses the file as a whole; it is not cut down to the first 1000.
    EXPECT_EQ(ErrorOf(file(1001)),
              "reminders.json: holds 1001 reminders; at most 1000 are scheduled");
}

// A daily time that will never read is told at loading, with the field at fault; it stays in the
// list, where each pause's pass ends at it.
TEST_F(LoadNotificationItemsTest, ADailyTimeThatCannotReadIsWarnedAboutAtLoading) {
    // "Late" has an impossible hour and minute and gets the default zone, hence "+7" in its
    // warning. "West" has a good time but a negative zone, so its warning blames "timeZone" and
    // shows "+-5".
    WriteBytes(dir / "reminders.json", R"({"reminders": [
        {"name": "Fine", "title": "T", "id": 1, "description": "D", "timeType": "DailyTime",
         "dateTime": "20:00:00"},
        {"name": "Late", "title": "T", "id": 2, "description": "D", "timeType": "DailyTime",
         "dateTime": "25:99:00"},
        {"name": "West", "title": "T", "id": 3, "description": "D", "timeType": "DailyTime",
         "dateTime": "08:00:00", "timeZone": -5}]})");
    EXPECT_EQ(LoadNotificationItems(dir / "reminders.json", log).size(), 3u);
    // Warnings arrive at the info level with "Warning:" in their text, in the order of the
    // entries. "Fine" adds no line.
    EXPECT_EQ(log.Texts(platform::CapturingLog::Level::Info),
              (std::vector<std::string>{
                  "Warning: reminders.json: reminders[1] \"Late\": field \"dateTime\" does not "
                  "read as a time \"HH:mm:ss\" in a zone of 0 to 14 hours (\"25:99:00 +7\"); each "
                  "pause's reminders stop at this one",
                  "Warning: reminders.json: reminders[2] \"West\": field \"timeZone\" does not "
                  "read as a time \"HH:mm:ss\" in a zone of 0 to 14 hours (\"08:00:00 +-5\"); "
                  "each pause's reminders stop at this one"}));
}

}  // namespace
