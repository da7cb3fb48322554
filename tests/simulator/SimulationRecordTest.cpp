#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/services/Assets.h"
#include "scenes/GameCatalogs.h"
#include "simulator/BalanceSimulation.h"
#include "simulator/PlayerProfile.h"

namespace {

// Everything a run found, every number at full precision: the timeline and the milestone table
// are drawn from it, and so are the plots' data.
std::string Record(const SimulationResult& r) {
    const auto row = [](const TimelineRow& t) {
        return fmt::format("{} {} {} {} {} {} {} {} {} {} {}\n", t.playMinutes, t.calendarDays,
                           t.strength, t.money, t.heightFt, t.highScoreFt, t.weight,
                           t.liftSpeedLevel, t.earningLevel, t.offlineIncomeLevel, t.sales);
    };
    std::string text = fmt::format("{} {} {} {} {} {}\n", r.player, r.days, r.sessions,
                                   r.playSeconds, r.skyFadeStartFt, r.skyFadeEndFt);
    for (const TimelineRow& t : r.timeline) text += row(t);
    for (const TimelineRow& t : r.firstSession) text += row(t);
    for (const FirstSessionPurchase& p : r.firstPurchases) {
        text += fmt::format("{} {}\n", p.playMinutes, p.what);
    }
    for (const Milestone& m : r.milestones) {
        text += fmt::format("{} {} {}\n", m.name, m.playSeconds.value_or(-1.0),
                            m.calendarSeconds.value_or(-1.0));
    }
    for (float credit : r.offlineCredits) text += fmt::format("{}\n", credit);
    return text;
}

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3u;
    return hash;
}

// A day of each shipped player on the shipped catalogs, seed 1, gives the run recorded here
// byte for byte. Work on the engine's or the simulator's speed keeps it; a change to the game's
// rules or its catalogs that changes what players get updates the record on purpose.
TEST(SimulationRecordTest, ADayOfEachShippedPlayerGivesItsRecordedRun) {
    const struct {
        const char* player;
        std::uint64_t record;
    } cases[] = {{"casual", 0xa6a1acf6688c43fcu},
                 {"engaged", 0x8c3ff02ab28b003du},
                 {"idle", 0x4199c404e1385df1u}};
    const auto profiles = LoadPlayerProfiles(platform::AssetPath("players.json"));
    for (const auto& c : cases) {
        for (const PlayerProfile& profile : profiles) {
            if (profile.name != c.player) continue;
            const SimulationResult result = BalanceSimulation(GameCatalogs(), profile).Run(1, 1);
            const std::string record = Record(result);
            EXPECT_EQ(Fnv1a(record), c.record) << c.player;
        }
    }
}

}  // namespace
