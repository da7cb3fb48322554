/*
 * Checks how player profiles are loaded, first from the shipped asset and then from broken
 * documents. Each broken document goes through ErrorOf, which writes it to a temporary folder and
 * hands back the loader's message, so a case is just a pair of JSON and expected text. Messages
 * are compared whole, so rewording one in the loader means changing it here too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/Assets.h"
#include "simulator/PlayerProfile.h"
#include "support/ServicesTestSupport.h"

namespace {

using platform::services_test::TempDir;
using platform::services_test::WriteBytes;

// Only std::runtime_error becomes text; another exception type escapes and fails the test. A
// document that loads gives "no error", which matches none of the expected messages.
std::string ErrorOf(const std::string& json) {
    TempDir dir;
    WriteBytes(dir / "players.json", json);
    try {
        LoadPlayerProfiles(dir / "players.json");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(PlayerProfileTest, ShippedProfilesReadAsTheirNamesSay) {
    const std::vector<PlayerProfile> profiles =
        LoadPlayerProfiles(platform::AssetPath("players.json"));
    // Stops the test here on a wrong count, since the lines below index up to profiles[2].
    ASSERT_EQ(profiles.size(), 3u);
    EXPECT_EQ(profiles[0].name, "casual");
    EXPECT_EQ(profiles[0].sessionsPerDay, 3);
    EXPECT_DOUBLE_EQ(profiles[0].sessionMinutes, 10.0);
    EXPECT_DOUBLE_EQ(profiles[0].tapsPerSecond, 3.0);
    // Sessions are spread evenly over the day: 24 h / 3 = 8 h, with the ten minutes of play not
    // taken off.
    EXPECT_DOUBLE_EQ(profiles[0].hoursBetweenSessions(), 8.0);
    EXPECT_EQ(profiles[1].name, "engaged");
    // Only the product is fixed, two hours of play a day, so the number of sessions and their
    // length may be traded against each other.
    EXPECT_DOUBLE_EQ(profiles[1].sessionsPerDay * profiles[1].sessionMinutes, 120.0);
    EXPECT_EQ(profiles[2].name, "idle");
    EXPECT_DOUBLE_EQ(profiles[2].sessionMinutes, 2.0);
}

TEST(PlayerProfileTest, BadDataNamesTheProfileAndTheField) {
    // The number fields in valid form, without a name, so the cases built from it can fail only on
    // the name.
    const std::string good =
        R"("sessionsPerDay": 3, "sessionMinutes": 10, "tapsPerSecond": 3, "adTakeRate": 0.5)";
    struct Case {
        std::string json;
        std::string error;
    };
    // The upper bound of sessionMinutes follows from the sessions: 24 x 60 / 3 = 480, so 540 is
    // refused. A repeated name is reported at the later profile, players[1].
    const std::vector<Case> cases = {
        {R"({"players": [{"name": "casual", "sessionsPerDay": 3, "sessionMinutes": 10,
             "adTakeRate": 0.5}]})",
         "players.json: players[0]: field \"tapsPerSecond\" is missing"},
        {R"({"players": [{"name": "casual", "sessionsPerDay": 3, "sessionMinutes": 10,
             "tapsPerSecond": "fast", "adTakeRate": 0.5}]})",
         "players.json: players[0]: field \"tapsPerSecond\" must be a number from 0 to 10"},
        {R"({"players": [{"name": "casual", "sessionsPerDay": 3, "sessionMinutes": 10,
             "tapsPerSecond": 3, "adTakeRate": 1.5}]})",
         "players.json: players[0]: field \"adTakeRate\" must be a number from 0 to 1"},
        {R"({"players": [{"name": "casual", "sessionsPerDay": 0, "sessionMinutes": 10,
             "tapsPerSecond": 3, "adTakeRate": 0.5}]})",
         "players.json: players[0]: field \"sessionsPerDay\" must be a whole number from 1 to 24"},
        // Three sessions of nine hours do not fit in a day.
        {R"({"players": [{"name": "casual", "sessionsPerDay": 3, "sessionMinutes": 540,
             "tapsPerSecond": 3, "adTakeRate": 0.5}]})",
         "players.json: players[0]: field \"sessionMinutes\" must be a number above 0 and at most "
         "480"},
        {R"({"players": [{"name": "../up", )" + good + "}]}",
         "players.json: players[0]: field \"name\" must be a word of lower-case letters, digits, - "
         "and _"},
        {R"({"players": [{"name": "a", )" + good + R"(}, {"name": "a", )" + good + "}]}",
         "players.json: players[1]: field \"name\" repeats \"a\""},
        {R"({"players": [7]})", "players.json: players[0] must be an object"},
        {R"({"players": []})", "players.json: \"players\" must be a non-empty list"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.json), c.error) << c.json;
}

}  // namespace
