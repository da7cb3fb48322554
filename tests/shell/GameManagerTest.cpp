/*
 * Checks what the game manager writes into an empty store, what a second world reads back from a
 * save file, and how the camera's field of view is kept between 20 and 80 degrees. Boot creates
 * the scene and world->Start sets it running, so the tests can tell what happens at creation from
 * what happens at the start. The fixture's store outlives a Boot, which makes a second one a later
 * launch of the same install.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/store/SqliteStore.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "scenes/GameCatalogs.h"
#include "support/GameWorldTest.h"

namespace {

// Only the names are kept, in sorted order, so a test can compare the whole set and notice an
// extra key as well as a lacking one.
std::set<std::string> Keys(const platform::MemoryStore& store) {
    std::set<std::string> keys;
    for (const auto& [key, value] : store.Values()) keys.insert(key);
    return keys;
}

class GameManagerStart : public GameWorldTest {};

TEST_F(GameManagerStart, AFreshInstallIsSeededAtCreationAndGreetedOnce) {
    Boot();
    const Catalogs& catalogs = GameCatalogs();
    // "firstTime" is not among the keys yet; it is written by the start below.
    EXPECT_EQ(Keys(store), (std::set<std::string>{"currentFashion", "currentWeight",
                                                  "strengthToLift", "unlockedFashionProgress"}));
    EXPECT_EQ(store.GetString("currentWeight"), catalogs.weights.weight[0].name);
    EXPECT_EQ(store.GetFloat("strengthToLift"), catalogs.weights.weight[0].strengthToLift);
    EXPECT_EQ(store.GetString("currentFashion"), catalogs.hats.fashion[0].name);
    EXPECT_EQ(store.GetString("unlockedFashionProgress"), catalogs.hats.fashion[0].name);
    EXPECT_EQ(gameManager().unlockedWeightProgress, catalogs.weights.weight[0].name);

    world->Start();
    EXPECT_EQ(store.GetInt("firstTime"), 1);
    EXPECT_EQ(world->log.Count("Behaviour_firsttime_ingame"), 1u);
    // The equipped weight is in the right hand.
    ASSERT_EQ(player().weightR->gameObject().childCount(), 1u);
    EXPECT_EQ(player().weightR->gameObject().child(0).name(), catalogs.weights.weight[0].name);

    // Counted after the first start, whose own write of "firstTime" must not be held against the
    // second creation.
    const std::size_t writes = store.WriteCount();
    Boot();
    EXPECT_EQ(store.WriteCount(), writes);  // creation writes nothing on a later start
    world->Start();
    EXPECT_FALSE(world->log.Contains("Behaviour_firsttime_ingame"));
}

TEST_F(GameManagerStart, StrengthMoneyAndLevelsSurviveARestartOnTheSameFile) {
    // The process id in the folder name keeps test processes running side by side off each other's
    // save file.
    const auto dir =
        std::filesystem::temp_directory_path() / ("skylift-restart-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner scope ends the first world and closes its file before the file is opened
        // again. The store is declared before the world, so it is destroyed after it and stays
        // usable until the world is gone.
        platform::SqliteStore file(platform::SqliteStore::FileIn(dir));
        GameWorld first(file);
        first.Start();
        for (int i = 0; i < 3; ++i) {
            first.TapWorld();
            first.driver.RunSeconds(0.2);
        }
        // Three lifts of 10 are exchanged for 30 money, and the tap after it leaves 10 strength.
        // Both amounts are above zero and differ, so neither a lost nor a swapped value goes
        // unnoticed.
        first.player().ExchangeStrength(1);
        first.TapWorld();
        // Written straight to the store, so the second world can know these levels only from the
        // file. Three different numbers show up a mix-up of the keys.
        file.SetInt("earningUpgradeLevel", 2);
        file.SetInt("liftSpeedUpgradeLevel", 3);
        file.SetInt("offlineIncomeUpgradeLevel", 4);
    }
    platform::SqliteStore file(platform::SqliteStore::FileIn(dir));
    const float strength = file.GetFloat("currentStrength");
    const float money = file.GetFloat("money");
    ASSERT_GT(strength, 0.0f);
    ASSERT_GT(money, 0.0f);
    GameWorld second(file);
    second.Start();
    EXPECT_EQ(second.player().currentStrength, strength);  // no time away, no credit
    EXPECT_EQ(second.player().money, money);
    EXPECT_EQ(second.player().strengthText->text, "10");
    EXPECT_EQ(second.player().moneyText->text, "30");
    EXPECT_EQ(second.player().earningUpgradeLevel, 2);
    EXPECT_EQ(second.player().liftSpeedUpgradeLevel, 3);
    EXPECT_EQ(second.player().offlineIncomeUpgradeLevel, 4);
    // Levels count from 1 and the table from 0, so level 3 is entry 2.
    EXPECT_EQ(second.player().autoClickInterval, second.player().upgradeData->liftSpeed[2].value);
    std::filesystem::remove_all(dir);
}

struct FovCase {
    float requested;
    float shown;
};

class FieldOfView : public GameWorldTest, public testing::WithParamInterface<FovCase> {};

TEST_P(FieldOfView, IsClampedIntoTheBounds) {
    Start();
    gameManager().UpdateFov(GetParam().requested);
    EXPECT_EQ(gameManager().cam->fieldOfView, GetParam().shown);
}

// Boot alone is enough here: the clamp is already in force before the scene starts.
TEST_P(FieldOfView, ASceneValueIsClampedWhenTheGameManagerIsCreated) {
    SceneValues values = SceneValues::Shipped();
    values.camera.fieldOfView = GetParam().requested;
    Boot(values);
    EXPECT_EQ(gameManager().cam->fieldOfView, GetParam().shown);
}

// One request below the range, one above it and one inside, which has to pass unchanged.
INSTANTIATE_TEST_SUITE_P(Bounds, FieldOfView,
                         testing::Values(FovCase{10.0f, 20.0f}, FovCase{100.0f, 80.0f},
                                         FovCase{45.0f, 45.0f}));

TEST_F(GameManagerStart, TheScrollWheelZoomsOneDegreePerFrame) {
    Start();
    gameManager().UpdateFov(45.0f);
    // Only the direction counts: 0.3 forward and 2.0 back each move the view by one degree.
    world->driver.Scroll(0.3f);
    world->driver.RunFrames(1);
    EXPECT_EQ(gameManager().cam->fieldOfView, 44.0f);  // forward zooms in
    world->driver.Scroll(-2.0f);
    world->driver.RunFrames(1);
    EXPECT_EQ(gameManager().cam->fieldOfView, 45.0f);
    world->driver.RunFrames(3);
    EXPECT_EQ(gameManager().cam->fieldOfView, 45.0f);  // no movement, no change

    // Already at the lower bound, so zooming in further must not go to 19.
    gameManager().UpdateFov(20.0f);
    world->driver.Scroll(1.0f);
    world->driver.RunFrames(1);
    EXPECT_EQ(gameManager().cam->fieldOfView, 20.0f);
}

}  // namespace
