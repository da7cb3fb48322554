#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lifting/ObjectPooler.h"
#include "lifting/Scores.h"
#include "model/UpgradeDataSO.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Animator.h"
#include "support/GameWorldTest.h"

namespace {

using platform::GameObject;

constexpr float kFrame = GameWorld::kFrameSeconds;

float SpeedOf(const PlayerController& player) {
    return player.playerAnim->GetFloat("Speed_Multiplier");
}

int ActivePopups(const platform::Engine& engine) {
    int active = 0;
    for (GameObject* popup : engine.Get<ObjectPooler>()->pooledObjects)
        active += popup->activeSelf() ? 1 : 0;
    return active;
}

class LiftingLoop : public GameWorldTest {
  protected:
    // The current weight's lift bar: the ladder's first cell draws it.
    platform::Image& ProgressBar() const {
        return *gameManager()
                    .parent->child(0)
                    .FindDescendant("Progress")
                    ->GetComponent<platform::Image>();
    }
    // Runs frames until the lifts reach the count, for at most a few seconds.
    void RunUntilLifts(float lifts) {
        for (int frame = 0; frame < 500 && Lifts() < lifts; ++frame) world->driver.RunFrames(1);
        ASSERT_FLOAT_EQ(Lifts(), lifts);
    }
};

TEST_F(LiftingLoop, TheLiftGateAdmitsOneLiftPerTenthOfASecond) {
    Start();
    world->TapWorld();
    EXPECT_FLOAT_EQ(Lifts(), 1.0f);
    EXPECT_EQ(store.GetFloat("currentStrength"), player().currentStrength);
    EXPECT_EQ(player().strengthText->text, "10");

    world->driver.RunSeconds(0.05 - kFrame);
    world->TapWorld();  // 0.05 s after the first: sets the speed-up, adds nothing
    EXPECT_FLOAT_EQ(Lifts(), 1.0f);
    EXPECT_EQ(SpeedOf(player()), 3.0f);

    world->driver.RunSeconds(0.06);
    world->TapWorld();
    EXPECT_FLOAT_EQ(Lifts(), 2.0f);
}

TEST_F(LiftingLoop, ATapOverTheInterfaceNeitherLiftsNorSpeedsUp) {
    Start();
    world->driver.Press({100.0f, 690.0f});  // the strength counter
    world->driver.RunFrames(2);
    EXPECT_EQ(player().currentStrength, 0.0f);
    EXPECT_FALSE(player().isClick);
    EXPECT_EQ(SpeedOf(player()), 1.0f);
    EXPECT_EQ(player().currentUnixTime, 0);
}

struct MultiplierCase {
    bool twoHand;
    bool x5AutoClick;
    bool x1AutoClick;
    int poolSize;
    float gain;  // in units of the strength per lift
    int popups;
};

class LiftMultiplier : public GameWorldTest, public testing::WithParamInterface<MultiplierCase> {};

TEST_P(LiftMultiplier, GainAndPopupsFollowTheBoostFlags) {
    const MultiplierCase c = GetParam();
    SceneValues values = SceneValues::Shipped();
    values.popups.amountToPool = c.poolSize;
    Start(values);
    player().twoHand = c.twoHand;
    player().x5AutoClick = c.x5AutoClick;
    player().x1AutoClick = c.x1AutoClick;

    world->TapWorld();
    EXPECT_FLOAT_EQ(Lifts(), c.gain);
    EXPECT_EQ(ActivePopups(world->engine), c.popups);
    const std::string oneUnit = "+10";
    for (GameObject* popup : world->engine.Get<ObjectPooler>()->pooledObjects) {
        if (!popup->activeSelf()) continue;
        EXPECT_EQ(popup->GetComponent<Scores>()->_txtContent->text, oneUnit);
    }
    EXPECT_EQ(player().playerAnim->lastTrigger(), c.twoHand ? "TwoHand" : "Action");
}

INSTANTIATE_TEST_SUITE_P(Flags, LiftMultiplier,
                         testing::Values(MultiplierCase{false, false, false, 20, 1.0f, 1},
                                         MultiplierCase{true, false, false, 20, 2.0f, 2},
                                         MultiplierCase{false, true, false, 20, 5.0f, 5},
                                         MultiplierCase{true, true, false, 20, 10.0f, 10},
                                         MultiplierCase{false, false, true, 20, 1.0f, 1},
                                         MultiplierCase{true, true, false, 5, 10.0f, 5}));

// Each lift's popups read its own gain: the same text while the gain stays, the new gain's once
// it changes.
TEST_F(LiftingLoop, ThePopupsReadTheGainOfTheirOwnLift) {
    Start();
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (GameObject* popup : world->engine.Get<ObjectPooler>()->pooledObjects) {
            if (popup->activeSelf())
                texts.push_back(popup->GetComponent<Scores>()->_txtContent->text);
        }
        return texts;
    };
    const struct {
        float strengthToLift;
        const char* popup;
    } lifts[] = {{10.0f, "+10"}, {10.0f, "+10"}, {2500.0f, "+2.5K"}, {10.0f, "+10"}};
    for (const auto& lift : lifts) {
        SCOPED_TRACE(lift.popup);
        world->driver.RunSeconds(3.0);  // the popups of the lift before have gone
        ASSERT_TRUE(shown().empty());
        store.SetFloat("strengthToLift", lift.strengthToLift);
        world->TapWorld();
        EXPECT_EQ(shown(), std::vector<std::string>{lift.popup});
    }
}

TEST_F(LiftingLoop, AutomaticLiftsFollowTheLiftSpeedInterval) {
    Start();
    const float interval = player().autoClickInterval;
    ASSERT_EQ(interval, SceneValues::Shipped().player.autoClickInterval);  // level 1's record

    world->driver.RunSeconds(interval - 0.05);
    EXPECT_FLOAT_EQ(Lifts(), 0.0f);
    world->driver.RunSeconds(0.1);
    EXPECT_FLOAT_EQ(Lifts(), 1.0f);
    world->driver.RunSeconds(interval - 0.1);
    EXPECT_FLOAT_EQ(Lifts(), 1.0f);
    world->driver.RunSeconds(0.1);
    EXPECT_FLOAT_EQ(Lifts(), 2.0f);
}

TEST_F(LiftingLoop, TheX1BoostCutsTheIntervalFromTheNextLiftWithoutRaisingTheGain) {
    Start();
    player().x1AutoClick = true;
    world->TapWorld();  // the lift that applies the boost's interval
    EXPECT_EQ(player().autoClickInterval, 0.1f);
    EXPECT_FLOAT_EQ(Lifts(), 1.0f);

    // The automatic lift already pending keeps the interval it started with.
    world->driver.RunSeconds(SceneValues::Shipped().player.autoClickInterval - 0.1);
    EXPECT_FLOAT_EQ(Lifts(), 1.0f);
    RunUntilLifts(2.0f);
    // From here one lift each 0.1 s and the frame that performs it.
    world->driver.RunSeconds(0.09);
    EXPECT_FLOAT_EQ(Lifts(), 2.0f);
    world->driver.RunSeconds(0.02);
    EXPECT_FLOAT_EQ(Lifts(), 3.0f);
}

TEST_F(LiftingLoop, TheTapSpeedUpEndsOnceMoreThanTheWaitInWholeSecondsHasPassed) {
    Start();  // UTC now 12:00:00.01
    world->driver.RunSeconds(0.49);
    world->TapWorld();  // at 12:00:00.51: the tap's whole second is 12:00:00
    EXPECT_EQ(SpeedOf(player()), 3.0f);
    ASSERT_EQ(player().waitClickTime, 1.0f);

    world->driver.RunSeconds(1.45);  // 12:00:01.97: one whole second later, not more
    EXPECT_EQ(SpeedOf(player()), 3.0f);
    EXPECT_TRUE(player().isClick);
    world->driver.RunSeconds(0.05);  // 12:00:02.02
    EXPECT_EQ(SpeedOf(player()), 1.0f);
    EXPECT_FALSE(player().isClick);
}

TEST_F(LiftingLoop, TheProgressBarRunsThreeTimesFasterAfterATap) {
    Start();
    platform::Image& bar = ProgressBar();
    ASSERT_TRUE(bar.filled);
    world->TapWorld();
    world->driver.RunSeconds(0.35);
    EXPECT_GT(bar.fillAmount, 0.9f);
    world->driver.RunSeconds(0.06);
    EXPECT_EQ(bar.fillAmount, 0.0f);
}

TEST_F(LiftingLoop, TheEarningLevelAppliesItsFactorRoundedDown) {
    Start();
    store.SetFloat("strengthToLift", 3.0f);
    UpgradeDataSO upgrades = *player().upgradeData;
    upgrades.earning = {{1, 1.5f, 0.0f}};
    player().upgradeData = &upgrades;

    world->TapWorld();
    EXPECT_EQ(player().currentStrength, 4.0f);

    player().earningUpgradeLevel = 7;  // a level no record carries: the base value, unrounded
    store.SetFloat("strengthToLift", 2.5f);
    world->driver.RunSeconds(0.2);
    world->TapWorld();
    EXPECT_EQ(player().currentStrength, 6.5f);
}

// The factor is the saved level's, whatever level the player holds in memory; the in-memory
// level only decides whether a record applies at all.
TEST_F(LiftingLoop, TheEarningFactorIsTheSavedLevels) {
    struct Case {
        int memoryLevel;
        int savedLevel;  // 0: the key is absent
        float gain;
    };
    for (const Case c : {Case{1, 2, 4.0f}, Case{2, 0, 3.0f}, Case{2, 1, 3.0f}, Case{1, 3, 2.0f}}) {
        store.DeleteKey("earningUpgradeLevel");
        Start();
        store.SetFloat("strengthToLift", 3.0f);
        if (c.savedLevel != 0) store.SetInt("earningUpgradeLevel", c.savedLevel);
        UpgradeDataSO upgrades = *player().upgradeData;
        upgrades.earning = {{1, 1.0f, 0.0f}, {2, 1.5f, 10.0f}, {3, 0.7f, 20.0f}};
        player().upgradeData = &upgrades;
        player().earningUpgradeLevel = c.memoryLevel;
        const float before = player().currentStrength;

        world->TapWorld();
        EXPECT_EQ(player().currentStrength - before, c.gain)
            << "in memory " << c.memoryLevel << ", saved " << c.savedLevel;
    }
}

// The strength per lift and the settings are kept between lifts; a write straight to the store,
// past every game screen, still counts from the next lift on.
TEST_F(LiftingLoop, KeptValuesFollowDirectWritesToTheirKeys) {
    Start();
    UpgradeDataSO upgrades = *player().upgradeData;
    upgrades.earning = {{1, 1.0f, 0.0f}, {2, 1.5f, 10.0f}};
    player().upgradeData = &upgrades;
    player().earningUpgradeLevel = 1;
    store.SetFloat("strengthToLift", 3.0f);
    store.SetInt("earningUpgradeLevel", 1);
    const auto lift = [&] {
        world->driver.RunSeconds(0.2);
        const float before = player().currentStrength;
        world->audio.Clear();
        world->TapWorld();
        return player().currentStrength - before;
    };
    EXPECT_EQ(lift(), 3.0f);
    EXPECT_EQ(lift(), 3.0f);  // kept: the same inputs

    store.SetFloat("strengthToLift", 5.0f);
    EXPECT_EQ(lift(), 5.0f);
    store.SetInt("earningUpgradeLevel", 2);
    EXPECT_EQ(lift(), 7.0f);  // floor(1.5 x 5)
    store.DeleteKey("earningUpgradeLevel");
    EXPECT_EQ(lift(), 5.0f);  // absent reads as level 1

    EXPECT_EQ(world->audio.oneShots(), (platform::AudioTally::Counts{{"sounds/lift.wav", 1}}));
    store.SetInt("settingVfx", 0);
    lift();
    EXPECT_TRUE(world->audio.oneShots().empty());
    store.DeleteKey("settingVfx");
    lift();
    EXPECT_EQ(world->audio.oneShots(), (platform::AudioTally::Counts{{"sounds/lift.wav", 1}}));

    const int buzzes = world->vibration.count();
    store.SetInt("settingVibration", 0);
    lift();
    EXPECT_EQ(world->vibration.count(), buzzes);
}

// The automatic lift of a frame comes first and plays at normal speed; the tap of the same frame
// finds the gate closed and only speeds up the animation.
TEST_F(LiftingLoop, AnAutomaticLiftDueInTheFrameOfATapWins) {
    Start();
    platform::Image& bar = ProgressBar();
    player().autoClick = true;
    world->TapWorld();
    EXPECT_FLOAT_EQ(Lifts(), 1.0f);
    EXPECT_FALSE(player().autoClick);
    EXPECT_EQ(SpeedOf(player()), 3.0f);
    EXPECT_TRUE(player().isClick);

    world->driver.RunSeconds(0.45);  // a tapped lift's bar would be empty again by now
    EXPECT_GT(bar.fillAmount, 0.0f);
    world->driver.RunSeconds(0.8);
    EXPECT_EQ(bar.fillAmount, 0.0f);
}

struct SettingsCase {
    int vibration;
    int vfx;
    int buzzes;
    bool sound;
};

class LiftFeedback : public GameWorldTest, public testing::WithParamInterface<SettingsCase> {};

TEST_P(LiftFeedback, SettingsGateVibrationAndSound) {
    const SettingsCase c = GetParam();
    store.SetInt("settingVibration", c.vibration);
    store.SetInt("settingVfx", c.vfx);
    Start();
    world->TapWorld();
    EXPECT_FLOAT_EQ(Lifts(), 1.0f);
    EXPECT_EQ(world->vibration.count(), c.buzzes);
    const platform::AudioTally::Counts heard =
        c.sound ? platform::AudioTally::Counts{{"sounds/lift.wav", 1}}
                : platform::AudioTally::Counts{};
    EXPECT_EQ(world->audio.oneShots(), heard);
}

INSTANTIATE_TEST_SUITE_P(Settings, LiftFeedback,
                         testing::Values(SettingsCase{1, 1, 1, true}, SettingsCase{0, 1, 0, true},
                                         SettingsCase{1, 0, 1, false},
                                         SettingsCase{2, 2, 0, false}));

}  // namespace
