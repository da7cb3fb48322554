/*
 * Runs the weight ladder from a saved game to what the player sees: a case writes the save, starts
 * the game on a small catalog, and compares the row of cells, the hands, the store and the logged
 * events with what is expected. StartWith comes first, because the cell helpers read the game
 * manager it sets up. The helpers look through the row anew at each call, so a test can press a
 * button and then ask for the next cell again. The parameterized suites use the same fixture, one
 * for the row's contents and one for the events that an unlock reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/CapturingLog.h"
#include "support/GameWorldTest.h"
#include "support/LoggedEvents.h"
#include "support/ScriptedAdNetwork.h"
#include "support/TestWeight.h"

namespace {

using platform::AdEvent;
using platform::GameObject;

// The game on a catalog of five weights, A to E, each twice as strong as the one before; only
// C can be taken for an ad.
class WeightLadder : public GameWorldTest {
  protected:
    // The save is written before Boot, and the catalog and cell limit are set between Boot and the
    // world's Start, so what runs at Start finds all of them. Values a test puts in the store
    // beforehand stay, apart from the three keys written here.
    void StartWith(const std::string& owned, const std::string& current, float money = 0.0f,
                   int maxWeight = 3) {
        store.SetString("currentWeight", current);
        store.SetString("unlockedWeightProgress", owned);
        store.SetFloat("money", money);
        Boot();
        world->AddAdService();
        // A rewarded ad is ready from the beginning, so PressFree can lead straight to a show
        // call.
        world->ads.rewardedAvailable = true;
        // The game gets a pointer to the fixture's own catalog, so a test that wants other weights
        // edits `weights` before calling StartWith.
        gameManager().weightData = &weights;
        gameManager().maxWeight = maxWeight;
        world->Start();
    }

    // The ladder's live cells as "<kind> <name>", a next cell with its price.
    std::vector<std::string> Cells() const {
        std::vector<std::string> cells;
        for (GameObject* cell : LiveCells()) {
            // The label is found by its place among the cell's children. Only its first line is
            // kept; with no line break, find gives npos and substr keeps the whole text.
            std::string label = cell->child(2).GetComponent<platform::Text>()->text;
            std::string line = cell->name() + " " + label.substr(0, label.find('\n'));
            if (cell->name() == "Next Weight") line += " " + Price(*cell);
            cells.push_back(line);
        }
        return cells;
    }
    // A cell marked for destruction is still a child of the row until the engine removes it.
    // Leaving such cells out lets a test read the row right after a press, with no frame run in
    // between.
    std::vector<GameObject*> LiveCells() const {
        std::vector<GameObject*> cells;
        GameObject& row = *gameManager().parent;
        for (std::size_t i = 0; i < row.childCount(); ++i) {
            if (!row.child(i).destroyPending()) cells.push_back(&row.child(i));
        }
        return cells;
    }
    // Throws when the row has no next cell, so the test fails with a message instead of using a
    // null cell. Call it again after an unlock, since another cell is then the next one.
    GameObject& Next() const {
        for (GameObject* cell : LiveCells()) {
            if (cell->name() == "Next Weight") return *cell;
        }
        throw std::runtime_error("no next cell");
    }
    // The child numbers follow the order in which a cell is built: child 1 is the money button,
    // with its picture at 0 and its price text at 2, and child 4 is the ad button. Reordering the
    // cell's children breaks these helpers.
    static std::string Price(GameObject& cell) {
        return cell.child(1).child(2).GetComponent<platform::Text>()->text;
    }
    void PressBuy() { Next().child(1).GetComponent<platform::Button>()->Click(); }
    void PressFree() { Next().child(4).GetComponent<platform::Button>()->Click(); }

    std::vector<std::string> Events() const { return LoggedEvents(world->log); }
    // The live models in a hand.
    static std::vector<std::string> Held(const platform::Transform& hand) {
        std::vector<std::string> names;
        const GameObject& anchor = hand.gameObject();
        for (std::size_t i = 0; i < anchor.childCount(); ++i) {
            if (!anchor.child(i).destroyPending()) names.push_back(anchor.child(i).name());
        }
        return names;
    }

    // The third argument is the price, which cells show shortened: 1500 reads 1.5K and 9000 reads
    // 9K. A is given none, as each case on this catalog owns it from the beginning.
    WeightDataSO weights{{TestWeight("A", 10.0f), TestWeight("B", 20.0f, 100.0f),
                          TestWeight("C", 40.0f, 1500.0f, true), TestWeight("D", 80.0f, 4000.0f),
                          TestWeight("E", 160.0f, 9000.0f)}};
};

struct LadderCase {
    // Becomes part of the test's name, so it must be unique within the table and hold only
    // characters a test name may have.
    const char* name;
    // Weight names joined by commas with no spaces, in the form the store keeps them.
    const char* owned;
    const char* current;
    // The upper limit on cells; a row is shorter when the catalog runs out, as with E equipped and
    // everything owned.
    int maxWeight;
    std::vector<std::string> cells;
};

// The rows follow a counter: the equipped weight takes a cell, other owned weights are passed
// over, and a locked weight is "Next" only at count 1. With A, B and C owned and A equipped, A is
// at 0, D at 1 and E at 2. With the unknown Z nothing takes 0, so B gets it and is "After Next",
// and C at 1 is "Next".
const LadderCase kLadderCases[] = {
    {"FreshSave", "A", "A", 3, {"Current Weight A", "Next Weight B 100", "After Next Weight C"}},
    {"EndOfTheCatalog", "A,B,C,D,E", "E", 3, {"Current Weight E"}},
    {"OneLockedLeft", "A,B,C,D", "D", 3, {"Current Weight D", "Next Weight E 9K"}},
    {"NoCells", "A", "A", 0, {}},
    {"OneCell", "A", "A", 1, {"Current Weight A"}},
    {"FourCells",
     "A",
     "A",
     4,
     {"Current Weight A", "Next Weight B 100", "After Next Weight C", "After Next Weight D"}},
    // The first locked weight comes while the counter is still 0.
    {"UnknownCurrentWeight",
     "A",
     "Z",
     3,
     {"After Next Weight B", "Next Weight C 1.5K", "After Next Weight D"}},
    {"OlderWeightEquipped",
     "A,B,C",
     "A",
     3,
     {"Current Weight A", "Next Weight D 4K", "After Next Weight E"}},
    // A name an older catalog had owns nothing now and breaks nothing.
    {"StaleOwnedName",
     "A,Retired,B",
     "B",
     3,
     {"Current Weight B", "Next Weight C 1.5K", "After Next Weight D"}},
};

class LadderCells : public WeightLadder, public testing::WithParamInterface<LadderCase> {};

TEST_P(LadderCells, FollowTheCatalogAndTheSavedState) {
    const LadderCase& c = GetParam();
    StartWith(c.owned, c.current, 0.0f, c.maxWeight);
    EXPECT_EQ(Cells(), c.cells);
    // The owned list is never corrected.
    EXPECT_EQ(gameManager().unlockedWeightProgress, c.owned);
}

INSTANTIATE_TEST_SUITE_P(Ladder, LadderCells, testing::ValuesIn(kLadderCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WeightLadder, StartPutsTheCurrentWeightInHandAndRewritesItsStrength) {
    // A wrong strength is planted first, so the 20 read later can only come from B being equipped
    // at start.
    store.SetFloat("strengthToLift", 3.0f);
    StartWith("A,B", "B");
    EXPECT_FLOAT_EQ(store.GetFloat("strengthToLift"), 20.0f);
    EXPECT_EQ(store.GetString("currentWeight"), "B");
    EXPECT_EQ(Held(*player().weightR), std::vector<std::string>{"B"});
    // Without the double hand only the right hand holds a model.
    EXPECT_TRUE(Held(*player().weightL).empty());
}

TEST_F(WeightLadder, MoneyEqualToThePriceUnlocksTheWeightAndLeavesNothing) {
    // Exactly B's price, which pins the comparison as "at least the price" and not "more than".
    StartWith("A", "A", 100.0f);
    EXPECT_FLOAT_EQ(Next().child(1).child(0).GetComponent<platform::Image>()->color.a, 1.0f);

    PressBuy();

    EXPECT_FLOAT_EQ(player().money, 0.0f);
    // The default of -1 makes a missing key fail; with a default of 0 it would pass as an empty
    // purse.
    EXPECT_FLOAT_EQ(store.GetFloat("money", -1.0f), 0.0f);
    EXPECT_EQ(store.GetString("unlockedWeightProgress"), "A,B");
    EXPECT_EQ(store.GetString("currentWeight"), "B");
    EXPECT_FLOAT_EQ(store.GetFloat("strengthToLift"), 20.0f);
    EXPECT_EQ(Held(*player().weightR), std::vector<std::string>{"B"});
    // The whole row moves up by one: B is now the current weight, C becomes the next one and D
    // comes into view.
    EXPECT_EQ(Cells(), (std::vector<std::string>{"Current Weight B", "Next Weight C 1.5K",
                                                 "After Next Weight D"}));
    EXPECT_EQ(world->audio.lastOneShot(), player().upgradeUnlockSound.file);
}

TEST_F(WeightLadder, TooLittleMoneyDimsTheButtonAndBuysNothing) {
    // Half a unit below B's price of 100, so rounding the money up before comparing would let the
    // purchase through.
    StartWith("A", "A", 99.5f);
    GameObject& next = Next();
    EXPECT_FLOAT_EQ(next.child(1).child(0).GetComponent<platform::Image>()->color.a,
                    100.0f / 255.0f);
    // Taken before the press, so sounds played during start-up do not matter; the press itself
    // must add none.
    const std::size_t sounds = world->audio.oneShotCount();

    PressBuy();

    EXPECT_FLOAT_EQ(player().money, 99.5f);
    EXPECT_EQ(store.GetString("unlockedWeightProgress"), "A");
    EXPECT_EQ(store.GetString("currentWeight"), "A");
    EXPECT_EQ(world->audio.oneShotCount(), sounds);
}

TEST_F(WeightLadder, SilencedEffectsUnlockWithoutTheSound) {
    // Money is enough here, so the unlock goes through and only the sound is missing.
    store.SetInt("settingVfx", 0);
    StartWith("A", "A", 100.0f);
    const std::size_t sounds = world->audio.oneShotCount();
    PressBuy();
    EXPECT_EQ(store.GetString("currentWeight"), "B");
    EXPECT_EQ(world->audio.oneShotCount(), sounds);
}

TEST_F(WeightLadder, UnlockWithDoubleHandFillsBothHands) {
    StartWith("A", "A", 100.0f);
    // Set after the start, when A is already in the right hand alone, so the unlock has to read
    // the flag at that moment. The exact lists also show that A's model is gone from the right
    // hand or marked for destruction.
    player().twoHand = true;
    PressBuy();
    EXPECT_EQ(Held(*player().weightR), std::vector<std::string>{"B"});
    EXPECT_EQ(Held(*player().weightL), std::vector<std::string>{"B"});
}

// Without the ad button the money button takes the cell's width, so no empty slot shows.
TEST_F(WeightLadder, AdButtonOnlyWhereTheWeightOffersIt) {
    // A frame is run before measuring, so the width read is the one the layout has settled on.
    const auto buyWidth = [this] {
        world->driver.RunFrames(1);
        return Next().child(1).transform().RectSize().x;
    };
    // With only A owned the next cell is B, which has no ad.
    StartWith("A", "A");
    EXPECT_FALSE(Next().child(4).activeSelf());
    EXPECT_FLOAT_EQ(buyWidth(), Next().transform().RectSize().x - 12.0f);
    // Owning B makes C the next cell, the one weight that offers an ad. The two buttons together
    // must then stay under the width that the money button alone had, which leaves room for a gap.
    StartWith("A,B", "B");
    EXPECT_TRUE(Next().child(4).activeSelf());
    EXPECT_LT(buyWidth() + Next().child(4).transform().RectSize().x,
              Next().transform().RectSize().x - 12.0f);
}

TEST_F(WeightLadder, EarnedAdUnlocksTheWeightAndSpendsNothing) {
    // The 50 is far below C's price of 1500, so only the ad can have unlocked it.
    StartWith("A,B", "B", 50.0f);
    // Start-up events are dropped, so the first event left is the one from the press.
    world->log.Clear();

    PressFree();
    world->ads.Fire(AdEvent::Kind::RewardedRewarded, "watch_ads_get_new_weight");
    world->driver.RunSeconds(0.1);

    EXPECT_EQ(world->ads.calls.back(), "ShowRewardedVideo watch_ads_get_new_weight");
    EXPECT_EQ(Events().front(), "Ads_Open_video_reward_get_new_weight");
    EXPECT_EQ(store.GetString("unlockedWeightProgress"), "A,B,C");
    EXPECT_EQ(store.GetString("currentWeight"), "C");
    EXPECT_FLOAT_EQ(player().money, 50.0f);
}

TEST_F(WeightLadder, AdNotEarnedChangesNothing) {
    StartWith("A,B", "B");
    // Both outcomes run in the same game with no restart, so the second pass also shows that the
    // button still works after an ad that was closed early.
    for (const AdEvent::Kind failure :
         {AdEvent::Kind::RewardedClosed, AdEvent::Kind::RewardedShowFailed}) {
        PressFree();
        world->ads.Fire(failure, "watch_ads_get_new_weight");
        world->driver.RunSeconds(0.1);
        EXPECT_EQ(store.GetString("unlockedWeightProgress"), "A,B");
        EXPECT_EQ(store.GetString("currentWeight"), "B");
    }
}

// A catalog of sixteen weights, W0 to W15, all owned up to the one before `position`.
struct MilestoneCase {
    // The catalog index of the weight to be bought. It must be at least 1: the equipped weight is
    // the one before it, and 0 - 1 would wrap around in an unsigned type.
    std::size_t position;
    bool reported;
};

class Milestones : public WeightLadder, public testing::WithParamInterface<MilestoneCase> {};

TEST_P(Milestones, OnlyListedPositionsAreReported) {
    const MilestoneCase& c = GetParam();
    // Done before StartWith. Each weight costs 1 and the player gets 1, so exactly one purchase is
    // possible.
    weights.weight.clear();
    std::string owned;
    for (std::size_t p = 0; p < 16; ++p) {
        weights.weight.push_back(TestWeight("W" + std::to_string(p), 1.0f, 1.0f));
        // For position 2 this builds "W0,W1"; the comma is left out before the first name.
        if (p < c.position) owned += (p ? "," : "") + weights.weight.back().name;
    }
    StartWith(owned, "W" + std::to_string(c.position - 1), 1.0f);
    world->log.Clear();

    PressBuy();

    // Proves that the purchase happened, so a count of zero below means an unreported position and
    // not a failed buy.
    EXPECT_EQ(store.GetString("currentWeight"), "W" + std::to_string(c.position));
    const std::vector<std::string> events = Events();
    const std::string milestone = "Behaviour_unlock_weight_lv" + std::to_string(c.position);
    EXPECT_EQ(std::count(events.begin(), events.end(), milestone), c.reported ? 1 : 0);
    // Counts by prefix as well, so an event carrying some other level's number also fails the
    // case.
    EXPECT_EQ(std::count_if(
                  events.begin(), events.end(),
                  [](const std::string& e) { return e.starts_with("Behaviour_unlock_weight_lv"); }),
              c.reported ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ladder, Milestones,
                         testing::Values(MilestoneCase{15, true}, MilestoneCase{11, false},
                                         MilestoneCase{1, false}, MilestoneCase{2, true}));

}  // namespace
