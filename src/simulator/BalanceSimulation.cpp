/*
 * Plays the game headlessly with a model player over a number of days and gathers how progress
 * unfolds. Run boots fresh services and a fresh game for each session, yet all of them share
 * save_, which is how progress passes from one to the next. Each reading taken during play feeds
 * the milestones, the per-minute timeline and, in the first session, a finer record with
 * purchases. One random generator spans all sessions, so the draws of one shift those of the next.
 */
#include "simulator/BalanceSimulation.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <random>
#include <utility>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/OffscreenGame.h"
#include "platform/headless/HeadlessDriver.h"
#include "simulator/MilestoneTracker.h"
#include "simulator/ModelPlayer.h"
#include "simulator/ModelSession.h"

namespace {

constexpr double kDay = 24.0 * 3600.0;

// Every simulation's calendar starts on the same Monday morning, so a seed repeats its run.
const std::chrono::system_clock::time_point kCalendarStart =
    std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + std::chrono::hours{8};

TimelineRow RowOf(const GameReading& r, double playMinutes, double calendarSeconds, int sales) {
    return {.playMinutes = playMinutes,
            .calendarDays = calendarSeconds / kDay,
            .strength = r.shop.strength,
            .money = r.shop.money,
            .heightFt = r.heightFt,
            .highScoreFt = r.highScoreFt,
            .weight = r.shop.weight,
            .liftSpeedLevel = r.shop.liftSpeedLevel,
            .earningLevel = r.shop.earningLevel,
            .offlineIncomeLevel = r.shop.offlineIncomeLevel,
            .sales = sales};
}

// What the player got between two readings, named as the ladder and the upgrade screen name it.
void NotePurchases(const ShopState& before, const ShopState& after, const Catalogs& catalogs,
                   double playMinutes, std::vector<FirstSessionPurchase>& purchases) {
    // The weight is an index into the catalog: going from 2 to 4 notes weights 3 and 4, and an
    // unchanged value notes nothing.
    for (std::size_t w = before.weight + 1; w <= after.weight; ++w) {
        purchases.push_back({playMinutes, catalogs.weights.weight[w].name});
    }
    const struct {
        const char* name;
        int ShopState::*level;
    } upgrades[] = {{"Lift speed", &ShopState::liftSpeedLevel},
                    {"Earning", &ShopState::earningLevel},
                    {"Offline income", &ShopState::offlineIncomeLevel}};
    for (const auto& upgrade : upgrades) {
        // Going from level 1 to 3 gives two entries, such as "Earning 2" and "Earning 3", both at
        // the same minute.
        for (int level = before.*upgrade.level + 1; level <= after.*upgrade.level; ++level) {
            purchases.push_back({playMinutes, fmt::format("{} {}", upgrade.name, level)});
        }
    }
}

}  // namespace

BalanceSimulation::BalanceSimulation(const Catalogs& catalogs, PlayerProfile profile)
    : catalogs_(catalogs),
      game_(GameEntry::Skylift(catalogs)),
      profile_(std::move(profile)),
      save_(platform::SqliteStore::InMemory({.holdWrites = true})) {}

SimulationResult BalanceSimulation::Run(int days, std::uint32_t seed, const Progress& progress) {
    SimulationResult result;
    result.player = profile_.name;
    result.days = days;
    const ModelPlayer model(catalogs_, profile_.tapsPerSecond, profile_.playShare());
    MilestoneTracker milestones(catalogs_);
    std::mt19937 random(seed);
    int sales = 0;
    float lastStrength = 0.0f;
    double nextRow = 60.0;
    const int sessions = days * profile_.sessionsPerDay;
    const double length = profile_.sessionMinutes * 60.0;

    for (int session = 0; session < sessions; ++session) {
        // With 8 hours between sessions, session 2 starts 57600 seconds in, at the midnight after
        // the first morning.
        const double start = session * profile_.hoursBetweenSessions() * 3600.0;
        AppOptions options;
        options.simulate = true;
        options.dataDir = data_.path();
        options.locale = "en-US";
        options.seed = seed + static_cast<std::uint32_t>(session);
        options.clockStart =
            kCalendarStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                 std::chrono::duration<double>(start));
        // The driver's callback refers to services, which is therefore declared first and
        // destroyed last.
        AppServices services(options, &save_);
        BootedGame app(services, game_);
        platform::HeadlessDriver driver(app.engine, kFrameSeconds,
                                        [&services](double s) { services.AdvanceWallClock(s); });
        ModelSession play(driver, model, profile_, random);
        const double playedBefore = result.playSeconds;
        std::optional<ShopState> firstShop;
        play.Play(length, [&](double at, const GameReading& reading) {
            const double played = playedBefore + at;
            milestones.Observe(reading, played, start + at);
            // A reading at 60.5 seconds makes the row of minute 1 and moves the mark to 120. The
            // mark steps by 60 from itself rather than from the reading, so small delays do not
            // add up.
            if (played >= nextRow) {
                result.timeline.push_back(
                    RowOf(reading, std::round(played / 60.0), start + at, sales + play.sales()));
                nextRow += 60.0;
            }
            if (session == 0) {
                result.firstSession.push_back(RowOf(reading, at / 60.0, at, play.sales()));
                // The first reading has nothing to compare with; after that each is set against
                // the one before, so a purchase is noted once.
                if (firstShop) {
                    NotePurchases(*firstShop, reading.shop, catalogs_, at / 60.0,
                                  result.firstPurchases);
                }
                firstShop = reading.shop;
            }
            // Overwritten by each reading, so the last one stands.
            result.skyFadeStartFt = reading.switchEnvMinHgt;
            result.skyFadeEndFt = reading.switchEnvMaxHgt;
        });
        // The change in strength between sessions: ending at 100 and starting the next at 140
        // records 40. The first session has no earlier end to compare with.
        if (session > 0) result.offlineCredits.push_back(play.startStrength() - lastStrength);
        lastStrength = play.endStrength();
        sales += play.sales();
        result.playSeconds += length;
        ++result.sessions;
        if (progress) progress(static_cast<double>(session + 1) / sessions);
    }
    result.milestones = milestones.milestones();
    return result;
}
