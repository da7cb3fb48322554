/*
 * Plays the bag's weight and hat pages as a player would and reads the results back from the
 * interface, the saved values, the sounds, the event log and the ad calls. Most tests write a
 * save, boot the game on small catalogs, open a page, click cells or the page's button, and
 * compare the grid and the detail panel as plain strings. Saves must be written before the boot,
 * since start-up acts on them. The pointer tests at the end use the shipped catalogs and send real
 * pointer input instead of clicking buttons directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/ModelPart.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "progression/Bag.h"
#include "support/GameWorldTest.h"
#include "support/LoggedEvents.h"
#include "support/ScriptedAdNetwork.h"
#include "support/TestWeight.h"

namespace {

using platform::AdEvent;
using platform::GameObject;

// Without a model the prefab stays empty, as for the first hat in the test catalog.
FashionData TestHat(std::string name, bool model = true) {
    FashionData hat;
    hat.name = std::move(name);
    hat.icon = "hat";
    if (model) hat.fashionPrefab = MakeModelView({ModelPart{}});
    return hat;
}

// The object must carry a Text component; the pointer is not checked.
std::string TextOf(const GameObject& object) {
    return object.GetComponent<platform::Text>()->text;
}

// Children marked for destruction stay in the tree until a later frame, so a grid or model that
// was just replaced would otherwise be counted along with its successor. The pointers are borrowed
// and last only as long as the objects.
std::vector<GameObject*> LiveChildren(const GameObject& parent) {
    std::vector<GameObject*> live;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (!parent.child(i).destroyPending()) live.push_back(&parent.child(i));
    }
    return live;
}

// The game on five weights A to E and on three hats: Plain (the first, with no model), Cap and
// Top Cap, whose name contains the name Cap.
class BagTest : public GameWorldTest {
  protected:
    // The owned lists are comma-separated names. The equipped names are saved as given and need
    // not be owned or even exist in the catalogs, which several tests rely on.
    void StartWith(const std::string& ownedWeights, const std::string& weight,
                   const std::string& ownedHats, const std::string& hat) {
        store.SetString("currentWeight", weight);
        store.SetString("unlockedWeightProgress", ownedWeights);
        store.SetString("unlockedFashionProgress", ownedHats);
        store.SetString("currentFashion", hat);
        BootOnTestCatalogs();
    }
    // The catalogs are swapped in between Boot and Start, so that everything built at start
    // already uses them. The store is left alone, so a second call acts as a restart of the game
    // on the same save.
    void BootOnTestCatalogs() {
        Boot();
        world->AddAdService();
        world->ads.rewardedAvailable = true;
        gameManager().weightData = &weights;
        gameManager().fashionData = &hats;
        world->Start();
    }

    Bag& bag() const { return *Bag::SharedInstance(); }
    // The hat page is reached from inside the bag, so tests call this before OpenHats.
    void OpenWeights() { Press("Bag Button"); }
    void OpenHats() { Press("HATS"); }
    // The frame after the press lets the page react and drops the cells marked for removal before
    // anything is read.
    void Press(std::string_view button) {
        world->PressButton(button);
        world->driver.RunFrames(1);
    }
    // Calls the button itself and skips the pointer, so neither what covers the button nor a
    // scroll plays a part; BagPointer covers those.
    void Click(GameObject& object) {
        object.GetComponent<platform::Button>()->Click();
        world->driver.RunFrames(1);
    }

    // Each live cell of a grid as "<name> <tag>", with " focused" on the highlighted one.
    static std::vector<std::string> Marks(const GameObject& grid) {
        std::vector<std::string> marks;
        for (GameObject* cell : LiveChildren(grid)) {
            // Cells are read by child position: 0 is the background, 1 the name, and 3 the tag,
            // whose own first child is its text. A change to the cell's layout has to be followed
            // here and in Cell.
            std::string mark = TextOf(cell->child(1)) + " " + TextOf(cell->child(3).child(0));
            const bool highlighted =
                cell->child(0).GetComponent<platform::Image>()->sprite == "bag-cell-focused";
            // Each reading of a grid also checks the background's offsets: a highlighted one is
            // set to -10 on the left, top and right, while the bottom stays at 0 in both states.
            const platform::RectTransform& back = *cell->child(0).transform().rect();
            EXPECT_FLOAT_EQ(back.Left(), highlighted ? -10.0f : 0.0f);
            EXPECT_FLOAT_EQ(back.Top(), highlighted ? -10.0f : 0.0f);
            EXPECT_FLOAT_EQ(back.Right(), highlighted ? -10.0f : 0.0f);
            EXPECT_FLOAT_EQ(back.Bottom(), 0.0f);
            if (highlighted) mark += " focused";
            marks.push_back(mark);
        }
        return marks;
    }
    std::vector<std::string> WeightMarks() const { return Marks(*bag().weightItemsBox); }
    std::vector<std::string> HatMarks() const { return Marks(*bag().fashionItemsBox); }
    // Finds a cell by the name it shows. Locked weights all show "? ? ?", so they cannot be found
    // by their catalog name and tests pick them by position.
    static GameObject& Cell(const GameObject& grid, std::string_view name) {
        for (GameObject* cell : LiveChildren(grid)) {
            if (TextOf(cell->child(1)) == name) return *cell;
        }
        // Throwing ends the test at once, where a null result would have to be checked at each
        // call.
        throw std::runtime_error("no cell " + std::string(name));
    }
    GameObject& WeightCell(std::string_view name) const {
        return Cell(*bag().weightItemsBox, name);
    }
    GameObject& HatCell(std::string_view name) const { return Cell(*bag().fashionItemsBox, name); }

    // The detail panel: the name, the strength line for weights, and the button's label.
    std::vector<std::string> WeightPanel() const {
        // Child 2 of the box holds the texts and child 3 is the button, with its face at 0 and its
        // label at 1. The hat box follows the same layout.
        GameObject& box = *bag().selectedWeightBox;
        return {TextOf(box.child(2).child(1)), TextOf(box.child(2).child(2)),
                TextOf(box.child(3).child(1))};
    }
    platform::Color WeightButtonFace() const {
        return bag().selectedWeightBox->child(3).child(0).GetComponent<platform::Image>()->color;
    }
    GameObject& HatButton() const { return bag().selectedFashionBox->child(3); }
    std::string HatButtonLabel() const { return TextOf(HatButton().child(1)); }

    // The names of the live models on the head.
    std::vector<std::string> Worn() const {
        // An empty list means the head is bare, which is also how a hat without a model looks.
        std::vector<std::string> names;
        for (GameObject* model : LiveChildren(player().hat->gameObject())) {
            names.push_back(model->name());
        }
        return names;
    }
    // This is a running total, so tests that ask about one click take the count before it and
    // compare.
    std::size_t Sounds() const { return world->audio.oneShotCount(); }

    // The strengths double from 10 to 160, so the panel's "Muscle Gain" line tells the weights
    // apart.
    WeightDataSO weights{{TestWeight("A", 10.0f), TestWeight("B", 20.0f, 100.0f),
                          TestWeight("C", 40.0f, 1500.0f, true), TestWeight("D", 80.0f, 4000.0f),
                          TestWeight("E", 160.0f, 9000.0f)}};
    FashionDataSO hats{{TestHat("Plain", false), TestHat("Cap"), TestHat("Top Cap")}};
};

constexpr platform::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Runs on the shipped catalog, not the test weights: 24 cells, of which the first is owned and the
// other 23 are locked.
TEST_F(BagTest, FreshSaveShowsTheFirstWeightEquippedAndEveryOtherLocked) {
    Start();
    OpenWeights();
    const std::vector<std::string> marks = WeightMarks();
    // Stops here on a wrong size, since the next lines index the first mark and step past it.
    ASSERT_EQ(marks.size(), 24u);
    EXPECT_EQ(marks[0], "Pink Dumbbell SELECTED focused");
    EXPECT_EQ(std::count(marks.begin() + 1, marks.end(), "? ? ? LOCKED"), 23);
    EXPECT_EQ(WeightPanel(),
              (std::vector<std::string>{"Pink Dumbbell", "Muscle Gain 10", "EQUIPPED"}));
    EXPECT_EQ(WeightButtonFace(), kWhite);
    EXPECT_TRUE(gameManager().weightScreen->activeInHierarchy());
    EXPECT_FALSE(gameManager().fashionScreen->activeInHierarchy());
}

TEST_F(BagTest, FocusingAnOwnedWeightMovesTheHighlightOnly) {
    StartWith("A,B", "B", "Plain", "Plain");
    OpenWeights();
    Click(WeightCell("A"));
    EXPECT_EQ(WeightMarks(),
              (std::vector<std::string>{"A OWNED focused", "B SELECTED", "? ? ? LOCKED",
                                        "? ? ? LOCKED", "? ? ? LOCKED"}));
    EXPECT_EQ(WeightPanel(), (std::vector<std::string>{"A", "Muscle Gain 10", "EQUIP"}));
    EXPECT_EQ(WeightButtonFace(), kYellow);
    // Looking at a weight must not save it; the equipped one changes only through the panel's
    // button.
    EXPECT_EQ(store.GetString("currentWeight"), "B");
}

TEST_F(BagTest, EquippingMovesTheTagsWithTwoClicksAndRebuildsTheLadder) {
    StartWith("A,B", "B", "Plain", "Plain");
    OpenWeights();
    Click(WeightCell("A"));
    // Taken after the cell click, so that only the sounds of the equip button are counted.
    const std::size_t sounds = Sounds();

    Click(bag().selectedWeightBox->child(3));

    EXPECT_EQ(WeightMarks(),
              (std::vector<std::string>{"A SELECTED focused", "B OWNED", "? ? ? LOCKED",
                                        "? ? ? LOCKED", "? ? ? LOCKED"}));
    EXPECT_EQ(WeightPanel(), (std::vector<std::string>{"A", "Muscle Gain 10", "EQUIPPED"}));
    EXPECT_EQ(WeightButtonFace(), kWhite);
    // One press of the button plays two sounds, and the later one is the player's click sound.
    ASSERT_EQ(Sounds(), sounds + 2);
    EXPECT_EQ(world->audio.lastOneShot(), player().clickSound.file);
    EXPECT_EQ(store.GetString("currentWeight"), "A");
    // The ladder's first step is labelled with the weight's name and strength, so "A" and 10 show
    // that it was rebuilt from the newly equipped weight.
    const std::vector<GameObject*> ladder = LiveChildren(*gameManager().parent);
    ASSERT_FALSE(ladder.empty());
    EXPECT_EQ(TextOf(ladder.front()->child(2)), "A\n10");
}

TEST_F(BagTest, SilencedEffectsEquipWithoutASound) {
    // Saved before the boot so that the game starts with effects already off. The total can then
    // be compared with 0 outright: it covers opening the bag, focusing and equipping.
    store.SetInt("settingVfx", 0);
    StartWith("A,B", "B", "Plain", "Plain");
    OpenWeights();
    Click(WeightCell("A"));
    Click(bag().selectedWeightBox->child(3));
    EXPECT_EQ(store.GetString("currentWeight"), "A");
    EXPECT_EQ(Sounds(), 0u);
}

TEST_F(BagTest, LockedWeightCellsDoNotReact) {
    StartWith("A", "A", "Plain", "Plain");
    OpenWeights();
    const std::vector<std::string> before = WeightMarks();
    const std::size_t sounds = Sounds();
    // Index 3 is weight D, which is not owned here.
    Click(*LiveChildren(*bag().weightItemsBox)[3]);
    EXPECT_EQ(WeightMarks(), before);
    EXPECT_EQ(WeightPanel(), (std::vector<std::string>{"A", "Muscle Gain 10", "EQUIPPED"}));
    EXPECT_EQ(Sounds(), sounds);
}

TEST_F(BagTest, APageWithNothingEquippedOpensUnfocusedAndItsButtonEquipsNothing) {
    // Neither "Retired" nor "Gone" is in the test catalogs, so no cell matches the saved names and
    // none is highlighted.
    StartWith("A,B", "Retired", "Plain,Cap", "Gone");
    OpenWeights();
    EXPECT_EQ(WeightMarks(), (std::vector<std::string>{"A OWNED", "B OWNED", "? ? ? LOCKED",
                                                       "? ? ? LOCKED", "? ? ? LOCKED"}));
    // With nothing in focus the button has nothing to act on; the checks below show that the save
    // keeps even its unknown names.
    Click(bag().selectedWeightBox->child(3));
    OpenHats();
    EXPECT_EQ(HatMarks(), (std::vector<std::string>{"Plain OWNED", "Cap OWNED", "Top Cap FREE"}));
    Click(HatButton());

    EXPECT_EQ(store.GetString("currentWeight"), "Retired");
    EXPECT_EQ(store.GetString("currentFashion"), "Gone");
    EXPECT_EQ(store.GetString("unlockedFashionProgress"), "Plain,Cap");
}

struct EarningCase {
    int level;
    const char* line;  // of weight C, 40 a lift before the upgrade
};

class BagStrength : public BagTest, public testing::WithParamInterface<EarningCase> {};

TEST_P(BagStrength, FollowsTheEarningLevel) {
    store.SetInt("earningUpgradeLevel", GetParam().level);
    StartWith("A,B,C", "C", "Plain", "Plain");
    OpenWeights();
    // The strength is cut to a whole number, not rounded: at level 4, 40 x 1.47 = 58.8 and the
    // line says 58.
    EXPECT_EQ(WeightPanel()[1], GetParam().line);
}

// Earning values of the shipped upgrade table: 1, 1.16, 1.47.
INSTANTIATE_TEST_SUITE_P(Bag, BagStrength,
                         testing::Values(EarningCase{1, "Muscle Gain 40"},
                                         EarningCase{2, "Muscle Gain 46"},
                                         EarningCase{4, "Muscle Gain 58"}));

TEST_F(BagTest, HatPageMarksWornOwnedAndFreeHats) {
    StartWith("A", "A", "Plain,Cap", "Cap");
    OpenWeights();
    OpenHats();
    EXPECT_EQ(HatMarks(),
              (std::vector<std::string>{"Plain OWNED", "Cap SELECTED focused", "Top Cap FREE"}));
    EXPECT_EQ(HatButtonLabel(), "EQUIPPED");
    // The worn hat's tag drops its mark and centres its text.
    GameObject& tag = HatCell("Cap").child(3);
    // Child 1 of the tag is the mark and child 0 the text, which starts at the left edge when the
    // mark is off.
    EXPECT_FALSE(tag.child(1).activeSelf());
    EXPECT_FLOAT_EQ(tag.child(0).transform().rect()->Left(), 0.0f);

    // A hat that is not owned switches the button to its free look: another sprite, child 2 shown,
    // and the label moved 45 to the right. Focusing an owned hat afterwards must undo all three.
    Click(HatCell("Top Cap"));
    EXPECT_EQ(HatButtonLabel(), "FREE");
    EXPECT_TRUE(HatButton().child(2).activeSelf());
    EXPECT_EQ(HatButton().child(0).GetComponent<platform::Image>()->sprite, "equip-free");
    EXPECT_FLOAT_EQ(HatButton().child(1).transform().rect()->Left(), 45.0f);

    Click(HatCell("Plain"));
    EXPECT_EQ(HatButtonLabel(), "EQUIP");
    EXPECT_FALSE(HatButton().child(2).activeSelf());
    EXPECT_EQ(HatButton().child(0).GetComponent<platform::Image>()->sprite, "equip-button");
    EXPECT_FLOAT_EQ(HatButton().child(1).transform().rect()->Left(), 0.0f);
    EXPECT_EQ(HatMarks(),
              (std::vector<std::string>{"Plain OWNED focused", "Cap SELECTED", "Top Cap FREE"}));
}

TEST_F(BagTest, WearingAnOwnedHatFromTheBagSendsNoEventAndShowsNoAd) {
    StartWith("A", "A", "Plain,Cap", "Plain");
    OpenWeights();
    OpenHats();
    Click(HatCell("Cap"));
    // Cleared right before the press, so that events from start-up and from opening the pages do
    // not count.
    world->log.Clear();
    Click(HatButton());
    EXPECT_EQ(store.GetString("currentFashion"), "Cap");
    EXPECT_EQ(Worn(), std::vector<std::string>{"Cap"});
    EXPECT_EQ(HatMarks(),
              (std::vector<std::string>{"Plain OWNED", "Cap SELECTED focused", "Top Cap FREE"}));
    EXPECT_TRUE(LoggedEvents(world->log).empty());
    // The ad calls are not cleared, so this also shows that start-up asked for no ad.
    EXPECT_EQ(world->ads.Count("ShowRewardedVideo watch_ads_get_new_hat"), 0u);
}

TEST_F(BagTest, TakingALockedHatOwnsAndWearsItBeforeTheAd) {
    StartWith("A", "A", "Plain", "Plain");
    OpenWeights();
    OpenHats();
    Click(HatCell("Cap"));
    world->log.Clear();

    // No ad result is sent in this test, so everything checked below has happened on the press
    // alone.
    Click(HatButton());

    EXPECT_EQ(store.GetString("unlockedFashionProgress"), "Plain,Cap");
    EXPECT_EQ(store.GetString("currentFashion"), "Cap");
    EXPECT_EQ(Worn(), std::vector<std::string>{"Cap"});
    // The log was cleared before the press, so the first event in it is the one that opens the ad.
    EXPECT_EQ(LoggedEvents(world->log).front(), "Ads_Open_video_reward_get_new_hat");
    EXPECT_EQ(world->ads.calls.back(), "ShowRewardedVideo watch_ads_get_new_hat");
    EXPECT_EQ(HatMarks(),
              (std::vector<std::string>{"Plain OWNED", "Cap SELECTED focused", "Top Cap FREE"}));
    EXPECT_EQ(HatButtonLabel(), "EQUIPPED");
}

TEST_F(BagTest, TheAdsResultTakesNothingBackAndASuccessPutsTheHatOnAgain) {
    for (const AdEvent::Kind result :
         {AdEvent::Kind::RewardedClosed, AdEvent::Kind::RewardedRewarded}) {
        // Writes the save afresh and boots again, so that the second result does not start with
        // Cap already owned.
        StartWith("A", "A", "Plain", "Plain");
        OpenWeights();
        OpenHats();
        Click(HatCell("Cap"));
        Click(HatButton());
        // Kept only to compare addresses below. A rewarded result replaces the model, so this
        // pointer must not be followed after the ad has answered.
        GameObject* model = LiveChildren(player().hat->gameObject()).front();

        world->ads.Fire(result, "watch_ads_get_new_hat");
        world->driver.RunSeconds(0.1);

        EXPECT_EQ(store.GetString("unlockedFashionProgress"), "Plain,Cap");
        EXPECT_EQ(store.GetString("currentFashion"), "Cap");
        EXPECT_EQ(Worn(), std::vector<std::string>{"Cap"});
        // Closing the ad leaves the very same model on the head, while a reward puts on a new one;
        // either way exactly one is worn.
        const bool replaced = LiveChildren(player().hat->gameObject()).front() != model;
        EXPECT_EQ(replaced, result == AdEvent::Kind::RewardedRewarded);
    }
}

// The saved hat as the game manager puts it on at start.
struct StartHatCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* owned;
    const char* current;
    std::vector<std::string> worn;
    // The owned list after start-up, which differs from the one before only where the saved hat
    // had to be added.
    const char* ownedAfter;
    bool adRequested;
};

// The place where the saved name is found decides the outcome. In the first owned entry it shows
// no model, and in a later one it shows the hat's own. A catalog hat found in no entry is added to
// the list and an ad is requested; a name outside the catalog changes nothing.
const StartHatCase kStartHatCases[] = {
    {"FirstHatShowsNoModel", "Plain,Cap", "Plain", {}, "Plain,Cap", false},
    {"OwnedHatShowsItsModel", "Plain,Cap", "Cap", {"Cap"}, "Plain,Cap", false},
    // Names are matched by containment: Cap is found in the first entry, Top Cap.
    {"ContainedInTheFirstEntryShowsNoModel", "Top Cap,Cap", "Cap", {}, "Top Cap,Cap", false},
    {"MissingFromTheOwnedListIsTaken", "Plain", "Top Cap", {"Top Cap"}, "Plain,Top Cap", true},
    {"UnknownHatWearsNothing", "Plain", "Gone", {}, "Plain", false},
};

class StartHat : public BagTest, public testing::WithParamInterface<StartHatCase> {};

TEST_P(StartHat, IsPutOnAsSaved) {
    const StartHatCase& c = GetParam();
    StartWith("A", "A", c.owned, c.current);
    EXPECT_EQ(Worn(), c.worn);
    EXPECT_EQ(store.GetString("unlockedFashionProgress"), c.ownedAfter);
    // The bag is not opened here, so a counted ad was requested by start-up itself.
    EXPECT_EQ(world->ads.Count("ShowRewardedVideo watch_ads_get_new_hat"), c.adRequested ? 1u : 0u);
}

// The lambda receives gtest's parameter info, whose param member is the table row.
INSTANTIATE_TEST_SUITE_P(Bag, StartHat, testing::ValuesIn(kStartHatCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BagTest, WearingTheFirstHatTakesTheModelOff) {
    StartWith("A", "A", "Plain,Cap", "Cap");
    OpenWeights();
    OpenHats();
    // Cap's model is on the head at this point, so an empty head afterwards means it was taken off
    // and nothing put in its place.
    Click(HatCell("Plain"));
    Click(HatButton());
    EXPECT_TRUE(Worn().empty());
    EXPECT_EQ(store.GetString("currentFashion"), "Plain");
}

TEST_F(BagTest, TheWeightAndHatChosenInTheBagSurviveARestart) {
    StartWith("A,B", "B", "Plain,Cap", "Plain");
    OpenWeights();
    Click(WeightCell("A"));
    Click(bag().selectedWeightBox->child(3));
    OpenHats();
    Click(HatCell("Cap"));
    Click(HatButton());

    // Boots again without StartWith, which would overwrite the choices just saved.
    BootOnTestCatalogs();

    std::vector<std::string> held;
    for (GameObject* model : LiveChildren(player().weightR->gameObject()))
        held.push_back(model->name());
    EXPECT_EQ(held, std::vector<std::string>{"A"});
    EXPECT_EQ(Worn(), std::vector<std::string>{"Cap"});
}

// Pointer work on the shipped hat grid, taller than its window.
class BagPointer : public BagTest {
  protected:
    // Uses the shipped hats because the three test hats would not fill the window, and without
    // overflow there is nothing to scroll.
    void SetUp() override {
        Start();
        OpenWeights();
        OpenHats();
        world->driver.RunFrames(1);  // the grid lays its cells out
    }
    // Worked out at each call, because cells move when the grid scrolls; ask again after a scroll.
    static platform::Vec2 Centre(const GameObject& object) {
        return platform::ScreenRect::Of(object).Centre();
    }
    void Frame() { world->driver.RunFrames(1); }
    platform::Input& input() { return world->engine.input(); }
    platform::ScrollRect& window() const {
        // The scroll window is the grid's direct parent.
        return *bag().fashionItemsBox->parent()->GetComponent<platform::ScrollRect>();
    }
    std::string FocusedHat() const { return TextOf(bag().selectedFashionBox->child(2).child(1)); }
};

TEST_F(BagPointer, ATapFocusesACellAndADragScrollsWithoutClicking) {
    const platform::Vec2 beanie = Centre(HatCell("Beanie"));
    // Press and release each get a frame of their own, so each is judged by what lies under the
    // pointer at that moment.
    input().QueuePointerDown(beanie);
    Frame();
    input().QueuePointerUp(beanie);
    Frame();
    ASSERT_EQ(FocusedHat(), "Beanie");

    const platform::Vec2 cowboy = Centre(HatCell("Cowboy Hat"));
    input().QueuePointerDown(cowboy);
    Frame();
    // Moves up by 60 in three steps. The content follows the pointer one to one, which gives the
    // offset of 60 below.
    for (float moved : {20.0f, 40.0f, 60.0f}) {
        input().QueuePointerMove({cowboy.x, cowboy.y + moved});
        Frame();
    }
    // The cell has moved along with the pointer, so the release is over the cell that was pressed.
    // It is the drag that keeps this from being a click, and Beanie stays in focus.
    input().QueuePointerUp({cowboy.x, cowboy.y + 60.0f});
    Frame();

    EXPECT_EQ(FocusedHat(), "Beanie");
    EXPECT_FLOAT_EQ(window().scrollOffset(), 60.0f);

    // The page shown again starts at the top.
    Press("WEIGHTS");
    Press("HATS");
    EXPECT_FLOAT_EQ(window().scrollOffset(), 0.0f);
}

TEST_F(BagPointer, ALockedWeightCellShowsNoPress) {
    Press("WEIGHTS");
    world->driver.RunFrames(1);
    // A fresh save owns only the first weight, so the second cell is locked.
    GameObject& locked = *LiveChildren(*bag().weightItemsBox)[1];
    input().QueuePointerDown(Centre(locked));
    Frame();
    // Checked while the pointer is still down, since a release would clear the pressed state
    // anyway.
    EXPECT_FALSE(locked.GetComponent<platform::Button>()->pressed());
    input().QueuePointerUp(Centre(locked));
    Frame();
    EXPECT_EQ(WeightPanel()[0], "Pink Dumbbell");
}

TEST_F(BagPointer, TheWheelScrollsTheGridAndTheCameraZoomKeepsRunning) {
    const float fov = gameManager().cam->fieldOfView;
    // The wheel acts on the window under the pointer, so the pointer is placed over the grid
    // first.
    input().QueuePointerMove(Centre(HatCell("Beanie")));
    input().QueueScroll(-1.0f);
    Frame();
    // One step of -1 moves the content by 48, and the same step also widens the camera's field of
    // view by 1.
    EXPECT_FLOAT_EQ(window().scrollOffset(), 48.0f);
    EXPECT_FLOAT_EQ(gameManager().cam->fieldOfView, fov + 1.0f);

    // Never beyond the end of the content.
    for (int i = 0; i < 20; ++i) {
        input().QueueScroll(-1.0f);
        Frame();
    }
    const float end = window().scrollOffset();
    EXPECT_GT(end, 48.0f);
    // Twenty-one steps without a limit would reach 21 x 48 = 1008, so a smaller offset shows that
    // scrolling stopped at the end of the content.
    EXPECT_LT(end, 21.0f * 48.0f);
    // Thirty steps back are worth 1440, more than was scrolled, so the offset has to stop at 0 and
    // not go negative.
    input().QueueScroll(30.0f);
    Frame();
    EXPECT_FLOAT_EQ(window().scrollOffset(), 0.0f);
}

}  // namespace
