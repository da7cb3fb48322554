/*
 * Plays the gameplay scene on a scripted ad network and checks how timed boosts are offered,
 * granted, counted down and ended. A test starts a world, lets time pass with Run, asks for a
 * boost by a press or ClickBoost, and then fires the reward itself, because asking alone grants
 * nothing. Some tests skip the ad and call the player's Boost directly. Outcomes are read from the
 * player's flags and strength, the countdown items and the log. The store belongs to the fixture
 * and outlives each world, so a second Start acts as a restart on the same save. Start has to come
 * first, since the other helpers reach through the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lifting/PlayerController.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/world/Animator.h"
#include "shell/BoostOption.h"
#include "shell/GameManager.h"
#include "support/GameWorld.h"
#include "support/MemoryStore.h"

namespace {

using platform::AdEvent;
using platform::GameObject;

// What one countdown item shows: the boost's name and the seconds left.
struct Chip {
    std::string name;
    // Text, not a number: an item opens with "GO" and can show a fraction such as "29.5".
    std::string seconds;
    friend bool operator==(const Chip&, const Chip&) = default;
    // Lets a failed comparison print an item as "Auto click 28" instead of its raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Chip& chip) {
        return out << chip.name << " " << chip.seconds;
    }
};

// The gameplay scene with the ad service beside it on a scripted network that has a rewarded
// ad ready, so taking an offer is a press and then the reward the test fires.
class BoostsTest : public testing::Test {
  protected:
    void Start(const SceneValues& values = SceneValues::Shipped()) {
        // The old world goes before the new one is built; the assignment alone would build the new
        // one first, and two worlds would share the store for a moment.
        world.reset();
        world = std::make_unique<GameWorld>(store, values);
        world->AddAdService();
        world->ads.rewardedAvailable = true;
        world->Start();
    }
    // A scene with one boost button offering the type, for the given time, with its delays.
    void StartWithButton(int type, float duration, float firstDelay, float otherDelay) {
        SceneValues values = SceneValues::Shipped();
        // The single entry replaces the shipped list, and Button() finds it as "Boost Option 1".
        values.boostOptions = {{type, duration, firstDelay, otherDelay}};
        Start(values);
    }

    PlayerController& player() const { return world->player(); }
    GameManager& gameManager() const { return world->gameManager(); }
    double Now() const { return world->engine.clock().time(); }
    void Run(double seconds) { world->driver.RunSeconds(seconds); }
    // The name has to exist in the active scene, as the lookup's result is dereferenced directly.
    GameObject& Object(std::string_view name) const {
        return *world->engine.activeScene()->Find(name);
    }
    // The option object carries the BoostOption component and its first child is what gets
    // pressed. The child is the part that is hidden and shown, so a test reads activeSelf here.
    GameObject& Button() const { return Object("Boost Option 1").child(0); }
    void Press(GameObject& object) { object.GetComponent<platform::Button>()->Click(); }
    void PressWatchAd(std::string_view offer) {
        Press(*Object(std::string(offer) + " Offer").FindDescendant("Watch Ad"));
    }
    // The reward for the placement asked for last.
    void Reward() {
        // The last call has to be a rewarded request. From "ShowRewardedVideo
        // watch_ads_x1auto_click" the text after the first space, "watch_ads_x1auto_click", is the
        // placement to answer.
        const std::string& call = world->ads.calls.back();
        world->ads.Fire(AdEvent::Kind::RewardedRewarded, call.substr(call.find(' ') + 1));
    }
    // Type 1 is the double hand, 2 the auto click and 3 the X5 auto click. ClickBoost needs no
    // open popup, so a boost can be taken at any moment of the rotation.
    void TakeOffer(int type) {
        gameManager().ClickBoost(type);
        Reward();
    }

    // The countdown items in the container, leaving out those on their way out.
    std::vector<Chip> Chips() const {
        std::vector<Chip> chips;
        const GameObject& box = *player().boostCountDownObj;
        for (std::size_t i = 0; i < box.childCount(); ++i) {
            const GameObject& item = box.child(i);
            if (item.destroyPending()) continue;
            // The name sits in child 1 and the seconds below child 0. Items keep the container's
            // order, which the tests with two items rely on.
            chips.push_back({item.child(1).GetComponent<platform::Text>()->text,
                             item.child(0).GetComponentInChildren<platform::Text>(true)->text});
        }
        return chips;
    }
    std::size_t PopupsShown() const {
        const GameObject& pool = Object("Popups");
        std::size_t shown = 0;
        // The pool's children exist whether shown or not, so only active ones count; each bool
        // adds 0 or 1.
        for (std::size_t i = 0; i < pool.childCount(); ++i) shown += pool.child(i).activeSelf();
        return shown;
    }
    // Where in the log the analytics event was sent; the log's end when it was not.
    std::size_t EventAt(std::string_view event) const {
        const auto& lines = world->log.Lines();
        // The closing "<" ends the name, so a search for "Ads_Open_video_reward" does not stop at
        // the longer "Ads_Open_video_reward_x1autoclick".
        const std::string wanted = "Log firebase : " + std::string(event) + "<";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find(wanted) != std::string::npos) return i;
        }
        return lines.size();
    }
    bool NoBoostInForce() const {
        return !player().twoHand && !player().x1AutoClick && !player().x5AutoClick &&
               Chips().empty();
    }

    platform::MemoryStore store;
    std::unique_ptr<GameWorld> world;
};

TEST_F(BoostsTest, OffersComeInTurnEachHiddenThirtySecondsThenShownThirty) {
    Start();
    const double start = Now();
    GameManager& game = gameManager();
    const std::pair<GameObject*, const char*> popups[] = {{game.x1AutoClickPopup, "Auto click"},
                                                          {game.doubleHandPopup, "Double hand"},
                                                          {game.x5AutoClickPopup, "X5 auto click"}};
    struct Shown {
        std::string offer;
        // Times are seconds since the test's start. A "to" of -1 marks a popup that is still open.
        double from;
        double to;
    };
    std::vector<Shown> shown;
    std::vector<float> slider;  // the auto-click bar while its first pass shows
    // Three offers at 60 s each make a round of 180 s, so two rounds end at 360 s; the extra
    // second lets the last close be seen.
    while (Now() - start < 361.0) {
        world->driver.RunFrames(1);
        for (const auto& [popup, offer] : popups) {
            // Only the newest entry can count as open. If two popups overlapped, each would keep
            // adding entries in turn and the count below would fail.
            const bool open = !shown.empty() && shown.back().offer == offer && shown.back().to < 0;
            if (popup->activeSelf() && !open) shown.push_back({offer, Now() - start, -1.0});
            if (!popup->activeSelf() && open) shown.back().to = Now() - start;
        }
        if (shown.size() == 1 && shown[0].to < 0) slider.push_back(game.x1AutoClickSlider->value());
    }

    const Shown expected[] = {{"Auto click", 30, 60},      {"Double hand", 90, 120},
                              {"X5 auto click", 150, 180}, {"Auto click", 210, 240},
                              {"Double hand", 270, 300},   {"X5 auto click", 330, 360}};
    ASSERT_EQ(shown.size(), std::size(expected));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The bar's tween sums frame times in single precision: a frame early per minute.
        EXPECT_EQ(shown[i].offer, expected[i].offer) << i;
        EXPECT_NEAR(shown[i].from, expected[i].from, 0.1) << i;
        EXPECT_NEAR(shown[i].to, expected[i].to, 0.1) << i;
    }
    // The bar drains from full to empty over the 30 seconds, never rising.
    ASSERT_GT(slider.size(), 2900u);
    EXPECT_GT(slider.front(), 0.99f);
    EXPECT_LT(slider.back(), 0.01f);
    // A bar that restarted or jumped back within the pass would show as a rise between two
    // neighbouring samples.
    for (std::size_t i = 1; i < slider.size(); ++i) ASSERT_LE(slider[i], slider[i - 1]) << i;
    // The middle sample has to lie strictly between the ends, which rules out a bar that stays
    // full and then drops to empty at once.
    EXPECT_GT(slider[slider.size() / 2], 0.0f);
    EXPECT_LT(slider[slider.size() / 2], 1.0f);
}

TEST_F(BoostsTest, TakingTheAutoClickOfferLiftsAtOnceAndCountsDownThirtySeconds) {
    Start();
    // The first offer opens at 30 s, so at 31 s it is showing and can be pressed.
    Run(31.0);
    ASSERT_TRUE(gameManager().x1AutoClickPopup->activeSelf());
    PressWatchAd("Auto click");
    EXPECT_EQ(world->ads.calls.back(), "ShowRewardedVideo watch_ads_x1auto_click");
    // The offer's own event comes before the general one. If it was not sent at all, its position
    // would be the log's end and the comparison would fail.
    EXPECT_LT(EventAt("Ads_Open_video_reward_x1autoclick"), EventAt("Ads_Open_video_reward"));
    EXPECT_FALSE(player().x1AutoClick);  // nothing until the reward

    const float before = player().currentStrength;
    Reward();
    const double granted = Now();
    EXPECT_FALSE(gameManager().x1AutoClickPopup->activeSelf());
    EXPECT_TRUE(player().x1AutoClick);
    EXPECT_FLOAT_EQ(player().currentStrength, before + 10.0f);  // one lift of the first weight
    EXPECT_FLOAT_EQ(player().autoClickInterval, 0.1f);
    ASSERT_EQ(Chips().size(), 1u);
    EXPECT_EQ(Chips()[0].name, "Auto click");

    std::vector<std::string> shownSeconds;
    double removedAt = -1.0, flagOffAt = -1.0;
    while (Now() - granted < 30.5) {
        world->driver.RunFrames(1);
        const std::vector<Chip> chips = Chips();
        // Many frames show the same text, so a text is recorded only when it differs from the last
        // one.
        if (!chips.empty() && (shownSeconds.empty() || shownSeconds.back() != chips[0].seconds))
            shownSeconds.push_back(chips[0].seconds);
        if (chips.empty() && removedAt < 0) removedAt = Now() - granted;
        if (!player().x1AutoClick && flagOffAt < 0) flagOffAt = Now() - granted;
    }
    // The expected list has 30 texts, "GO" and then 29 down to 1. "GO" stands in the first second
    // where 30 would be, and the item is gone before a 0 could show.
    std::vector<std::string> expected{"GO"};
    for (int s = 29; s >= 1; --s) expected.push_back(std::to_string(s));
    EXPECT_EQ(shownSeconds, expected);
    EXPECT_NEAR(removedAt, 30.0, 0.03);
    EXPECT_NEAR(flagOffAt, 30.0, 0.03);
    // The record of runs still lists the boost after it has ended.
    EXPECT_EQ(player().boostRuns().Summary(Now()), "Auto click 30 s");
}

TEST_F(BoostsTest, AutoClicksLiftAtTheBoostedPaceAndStopWithTheBoost) {
    Start();
    player().Boost(2, nullptr, 8.0f);
    // The automatic lift already pending keeps its 3 s; the boosted pace follows it.
    Run(3.5);
    // The measured stretch runs from 3.5 s to 6.5 s, well inside the 8 s boost. Dividing the gain
    // by strengthToLift turns it into lifts: 3 s at 0.1 s allows about 30, so 20 leaves slack
    // while the normal pace would give one.
    const float paced = player().currentStrength;
    Run(3.0);
    // About one lift each 0.1 s gate; without the boost one lift each 3 s.
    EXPECT_GE((player().currentStrength - paced) / player().strengthToLift, 20.0f);
    // This brings the time to 8.1 s, just past the boost's end.
    Run(1.6);
    EXPECT_FALSE(player().x1AutoClick);
    const float afterBoost = player().currentStrength;
    Run(1.5);
    // One lift is allowed because a normal 3 s interval may happen to end within these 1.5 s.
    EXPECT_LE((player().currentStrength - afterBoost) / player().strengthToLift, 1.0f);
}

TEST_F(BoostsTest, DoubleHandTakenTwiceRestartsWithOneItemAndAFreshLeftHandWeight) {
    Start();
    GameObject& leftHand = player().weightL->gameObject();
    TakeOffer(1);
    Run(0.5);
    ASSERT_EQ(leftHand.childCount(), 1u);
    EXPECT_EQ(leftHand.child(0).name(), "Pink Dumbbell");
    // A reference can be resolved after its object is destroyed and then gives null, which is how
    // the replaced model is recognised below.
    const platform::ObjectRef firstModel = leftHand.child(0).ref();
    world->TapWorld();
    EXPECT_EQ(player().playerAnim->lastTrigger(), "TwoHand");
    // One tap with both hands shows one popup for each hand.
    EXPECT_EQ(PopupsShown(), 2u);

    Run(10.0);
    TakeOffer(1);
    const double second = Now();
    world->driver.RunFrames(1);
    EXPECT_EQ(Chips(), (std::vector<Chip>{{"Double hand", "GO"}}));
    ASSERT_EQ(leftHand.childCount(), 1u);
    EXPECT_EQ(world->engine.Resolve(firstModel), nullptr);
    EXPECT_EQ(leftHand.child(0).name(), "Pink Dumbbell");
    Run(1.0);
    EXPECT_EQ(Chips(), (std::vector<Chip>{{"Double hand", "29"}}));

    // The wait is worked out from the second taking, so the frames already run do not add up. The
    // first run would have ended about 19.5 s after it; the flag still set at 29.9 s shows that
    // the restart moved the end.
    Run(second + 29.9 - Now());
    EXPECT_TRUE(player().twoHand);
    Run(0.2);
    EXPECT_FALSE(player().twoHand);
    EXPECT_EQ(leftHand.childCount(), 0u);
    EXPECT_TRUE(Chips().empty());
    world->TapWorld();
    EXPECT_EQ(player().playerAnim->lastTrigger(), "Action");
}

TEST_F(BoostsTest, DoubleHandWithX5CountsTenTimesAndShowsTwoItems) {
    Start();
    Run(0.5);
    player().Boost(1, nullptr, 30.0f);
    // Read after the first boost, so the difference holds only what the second one adds: 10 for
    // the first weight, times 2 hands, times 5, is 100. The popups multiply the same way, 2 times
    // 5.
    const float before = player().currentStrength;
    player().Boost(3, nullptr, 30.0f);
    EXPECT_FLOAT_EQ(player().currentStrength, before + 100.0f);
    EXPECT_EQ(PopupsShown(), 10u);
    world->driver.RunFrames(1);
    EXPECT_EQ(Chips(), (std::vector<Chip>{{"Double hand", "GO"}, {"X5 auto click", "GO"}}));
}

TEST_F(BoostsTest, AButtonTakenWhileItsOfferShowsHidesBothAndTheRotationKeepsItsTime) {
    // The button shows at once, lasts 20 s when taken and returns 50 s after a press. Its 20 s
    // differ from the offer's 30 s, so the test can tell whose duration was granted.
    StartWithButton(2, 20.0f, 0.0f, 50.0f);
    Run(31.0);
    ASSERT_TRUE(Button().activeSelf());
    ASSERT_TRUE(gameManager().x1AutoClickPopup->activeSelf());
    Press(Button());
    EXPECT_FALSE(Button().activeSelf());
    EXPECT_EQ(world->ads.calls.back(), "ShowRewardedVideo watch_ads_x1auto_click");
    Reward();
    const double granted = Now();
    EXPECT_FALSE(gameManager().x1AutoClickPopup->activeSelf());
    EXPECT_TRUE(player().x1AutoClick);

    // The hidden offer's bar still drains; at its end the next offer takes its turn.
    const float bar = gameManager().x1AutoClickSlider->value();
    Run(5.0);
    EXPECT_LT(gameManager().x1AutoClickSlider->value(), bar);
    Run(granted + 19.9 - Now());
    EXPECT_TRUE(player().x1AutoClick);
    Run(0.2);
    EXPECT_FALSE(player().x1AutoClick);  // the button's own 20 s
    // The grant came at about 31 s, so this is about 60.5 s, just after the first pass ends at 60
    // s. The index has moved on to the double hand although its popup is still hidden.
    Run(granted + 29.5 - Now());
    EXPECT_EQ(gameManager()._currentBoost, 1);
    Run(granted + 50.5 - Now());
    EXPECT_TRUE(Button().activeSelf());
    EXPECT_FALSE(gameManager().x1AutoClickPopup->activeSelf());
    // Now about 91.5 s, past the 90 s at which the second offer opens in an undisturbed rotation.
    Run(10.0);
    EXPECT_TRUE(gameManager().doubleHandPopup->activeSelf());
}

TEST_F(BoostsTest, WithNoAdReadyNothingChangesAndTheButtonStillComesBack) {
    StartWithButton(3, 20.0f, 0.0f, 5.0f);
    world->ads.rewardedAvailable = false;
    Run(31.0);
    const float strength = player().currentStrength;
    Press(Button());
    PressWatchAd("Auto click");
    // One line for the button and one for the offer: both requests reached the ad service and were
    // turned down.
    EXPECT_EQ(world->log.Count("iS > Rewarded > Not ready"), 2u);
    // A position before the log's end means the event was sent, even though no ad could be shown.
    EXPECT_LT(EventAt("Ads_Open_video_reward_x5autoclick"), world->log.Lines().size());
    EXPECT_TRUE(NoBoostInForce());
    EXPECT_FLOAT_EQ(player().currentStrength, strength);
    EXPECT_TRUE(gameManager().x1AutoClickPopup->activeSelf());  // until its pass ends
    EXPECT_FALSE(Button().activeSelf());
    // The 5 s delay counts from the press, not from a reward, so the button returns without one.
    Run(5.05);
    EXPECT_TRUE(Button().activeSelf());
}

// An ad closed without its reward leaves its request waiting; the next reward answers both, and
// both grant the offer taken last.
TEST_F(BoostsTest, ALateRewardGrantsTheOfferTakenLast) {
    Start();
    Run(0.5);
    gameManager().ClickBoost(2);
    world->ads.Fire(AdEvent::Kind::RewardedClosed, "watch_ads_x1auto_click");
    EXPECT_TRUE(NoBoostInForce());
    TakeOffer(1);
    world->driver.RunFrames(1);
    EXPECT_TRUE(player().twoHand);
    EXPECT_FALSE(player().x1AutoClick);
    // Both rewards grant the double hand, yet one item remains, because a boost taken again
    // restarts instead of adding a second.
    EXPECT_EQ(Chips(), (std::vector<Chip>{{"Double hand", "GO"}}));
}

TEST_F(BoostsTest, AnUnknownTypeAsksForTheAutoClickAdAndGrantsNothing) {
    StartWithButton(3, 20.0f, 0.0f, 5.0f);
    Run(0.5);
    const float strength = player().currentStrength;
    using Ask = std::function<void()>;
    // Both ways of asking are tried. The button is set up with type 3, but Click goes by the type
    // it is passed, so 0 leads to the auto click ad and not to the X5 one.
    const std::pair<const char*, Ask> sources[] = {
        {"offer", [this] { gameManager().ClickBoost(7); }},
        {"button", [this] { Object("Boost Option 1").GetComponent<BoostOption>()->Click(0); }}};
    for (const auto& [source, ask] : sources) {
        // Cleared for each source, so an event left by the first cannot satisfy the check for the
        // second.
        world->log.Clear();
        ask();
        EXPECT_EQ(world->ads.calls.back(), "ShowRewardedVideo watch_ads_x1auto_click") << source;
        EXPECT_TRUE(world->log.Contains("Ads_Open_video_reward_x1autoclick")) << source;
        Reward();
        world->driver.RunFrames(1);
        EXPECT_TRUE(NoBoostInForce()) << source;
        EXPECT_FLOAT_EQ(player().currentStrength, strength) << source;
    }
}

TEST_F(BoostsTest, CountdownsAndTheOfferBarStandStillWhileTheAppIsAway) {
    Start();
    world->driver.Focus(true);  // the launch report
    Run(31.0);
    TakeOffer(2);
    Run(2.5);
    const std::vector<Chip> chips = Chips();
    // "GO" fills the first second, 29 the next, and 28 shows from 2 s on.
    ASSERT_EQ(chips, (std::vector<Chip>{{"Auto click", "28"}}));
    const float bar = gameManager().x1AutoClickSlider->value();

    world->driver.Focus(false);
    Run(8.0);
    EXPECT_EQ(Chips(), chips);
    EXPECT_EQ(gameManager().x1AutoClickSlider->value(), bar);
    EXPECT_TRUE(player().x1AutoClick);

    world->driver.Focus(true);
    Run(1.0);
    // Only 3.5 s have counted, hence 27. Had the 8 s away counted too, the item would show 19.
    EXPECT_EQ(Chips(), (std::vector<Chip>{{"Auto click", "27"}}));
    EXPECT_LT(gameManager().x1AutoClickSlider->value(), bar);
}

TEST_F(BoostsTest, AFractionalDurationCountsDownInItsOwnDigits) {
    Start();
    player().Boost(2, nullptr, 30.5f);
    Run(1.02);
    // Each full second takes one from the text, so 30.5 becomes 29.5 after the first.
    EXPECT_EQ(Chips(), (std::vector<Chip>{{"Auto click", "29.5"}}));
    Run(29.5);
    // At 30.52 s thirty steps have passed and 0.5 is left. The item goes only with its next whole
    // step, so it outlasts the effect for a moment.
    EXPECT_EQ(Chips(), (std::vector<Chip>{{"Auto click", "0.5"}}));
    EXPECT_FALSE(player().x1AutoClick);  // the effect ended at 30.5 s
    Run(1.0);
    EXPECT_TRUE(Chips().empty());
}

TEST_F(BoostsTest, NoBoostSurvivesARestart) {
    Start();
    Run(0.5);
    for (int type : {1, 2, 3}) player().Boost(type, nullptr, 30.0f);
    Run(1.0);
    ASSERT_EQ(Chips().size(), 3u);

    // The same store is used again, so anything a boost had saved would come back here.
    Start();
    Run(1.0);
    EXPECT_TRUE(NoBoostInForce());
    EXPECT_EQ(player().weightL->gameObject().childCount(), 0u);
    EXPECT_EQ(player().boostRuns().Summary(Now()), "none");
}

}  // namespace
