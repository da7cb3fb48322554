/*
 * Checks how the saved state is first filled and then read, against a store in memory that also
 * counts its writes. SeedFirstRun fills in missing keys from record zero of the weight and hat
 * catalogs and returns the owned-weight list, which it does not save. ReadSetting turns a stored
 * int into an on/off switch. The list functions work on plain comma-joined text and need no store.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Consts.h"
#include "model/SavedState.h"
#include "support/MemoryStore.h"

namespace {

using Key = Consts::PlayerPrefsKey;
using Value = platform::MemoryStore::Value;

// Two records in each catalog, so that seeding from any record but the first would show.
// GoogleTest builds the fixture anew for each test, so the store starts empty.
class SeedFirstRunTest : public ::testing::Test {
  protected:
    SeedFirstRunTest() {
        weights.weight.resize(2);
        weights.weight[0].name = "Pink Dumbbell";
        weights.weight[0].strengthToLift = 10.0f;
        weights.weight[1].name = "Anvil";
        weights.weight[1].strengthToLift = 600.0f;
        hats.fashion.resize(2);
        hats.fashion[0].name = "No Hat";
        hats.fashion[1].name = "Top Hat";
    }

    platform::MemoryStore store;
    WeightDataSO weights;
    FashionDataSO hats;
};

// The whole map is compared, so an extra key, a missing one or a value of another type fails the
// test.
TEST_F(SeedFirstRunTest, FreshInstallGetsExactlyTheFourKeysOfRecordZero) {
    const std::string owned = SeedFirstRun(store, weights, hats);

    const std::map<std::string, Value, std::less<>> expected{
        {"currentWeight", std::string("Pink Dumbbell")},
        {"strengthToLift", 10.0f},
        {"unlockedFashionProgress", std::string("No Hat")},
        {"currentFashion", std::string("No Hat")}};
    EXPECT_EQ(store.Values(), expected);
    // The owned-weight list stays unsaved until the first purchase.
    EXPECT_FALSE(store.HasKey(Key::UnlockedWeightProgress));
    // With no list saved, the returned one falls back to the name of the first weight.
    EXPECT_EQ(owned, "Pink Dumbbell");
}

// The write count catches a key rewritten with the value it already had, which comparing the
// values alone would miss.
TEST_F(SeedFirstRunTest, SecondStartWritesNothing) {
    SeedFirstRun(store, weights, hats);
    const auto values = store.Values();
    const auto writes = store.WriteCount();

    EXPECT_EQ(SeedFirstRun(store, weights, hats), "Pink Dumbbell");
    EXPECT_EQ(store.WriteCount(), writes);
    EXPECT_EQ(store.Values(), values);
}

TEST_F(SeedFirstRunTest, PresentKeysAreNeverCorrected) {
    // A weight no record carries, with no strength saved beside it.
    store.SetString(Key::CurrentWeight, "Ghost Weight");
    // An empty text still counts as present, so it is not replaced by "No Hat".
    store.SetString(Key::CurrentFashion, "");
    store.SetString(Key::UnlockedWeightProgress, "Pink Dumbbell,Anvil");

    EXPECT_EQ(SeedFirstRun(store, weights, hats), "Pink Dumbbell,Anvil");
    EXPECT_EQ(store.GetString(Key::CurrentWeight), "Ghost Weight");
    // The strength per lift is seeded only together with the weight.
    EXPECT_FALSE(store.HasKey("strengthToLift"));
    // The fallback "unset" tells a stored empty text from an absent key.
    EXPECT_EQ(store.GetString(Key::CurrentFashion, "unset"), "");
    // The hat keys are seeded one by one: the list was absent and is filled although
    // currentFashion was there.
    EXPECT_EQ(store.GetString(Key::UnlockedFashionProgress), "No Hat");
}

TEST_F(SeedFirstRunTest, EmptyCatalogIsRefusedRatherThanRead) {
    EXPECT_THROW(SeedFirstRun(store, WeightDataSO{}, hats), std::out_of_range);
    EXPECT_THROW(SeedFirstRun(store, weights, FashionDataSO{}), std::out_of_range);
}

// On means equal to 1, not merely non-zero, so 2 and -1 are off.
TEST(ReadSettingTest, OnExactlyWhenAbsentOrOne) {
    struct Case {
        const char* stored;  // nullptr: the key is absent
        int value;
        bool on;
    };
    for (const Case c : {Case{nullptr, 0, true}, Case{"1", 1, true}, Case{"0", 0, false},
                         Case{"2", 2, false}, Case{"-1", -1, false}}) {
        platform::MemoryStore store;
        if (c.stored) store.SetInt(Key::SettingVfx, c.value);
        EXPECT_EQ(ReadSetting(store, Key::SettingVfx), c.on) << (c.stored ? c.stored : "absent");
    }
}

TEST(ReadSettingTest, DeletingAnOffSwitchTurnsItOnAgain) {
    platform::MemoryStore store;
    store.SetInt(Key::SettingVibration, 0);
    EXPECT_FALSE(ReadSetting(store, Key::SettingVibration));
    store.DeleteKey(Key::SettingVibration);
    EXPECT_TRUE(ReadSetting(store, Key::SettingVibration));
}

// A list with n commas has n + 1 names, so ",A," gives three and an empty text gives one empty
// name, not none.
TEST(OwnedListTest, SplitKeepsEmptyPiecesAndJoinRestoresTheText) {
    struct Case {
        const char* list;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{"", {""}}, Case{"Anvil", {"Anvil"}},
                          Case{"Pink Dumbbell,Anvil", {"Pink Dumbbell", "Anvil"}},
                          Case{"A,,B", {"A", "", "B"}}, Case{",A,", {"", "A", ""}}}) {
        EXPECT_EQ(SplitList(c.list), c.names) << c.list;
        EXPECT_EQ(JoinList(c.names), c.list) << c.list;
    }
}

// An empty name is found only where the list has an empty piece: in "" and "A,,B", but not in
// "A,B".
TEST(OwnedListTest, HasFindsWholeNamesOnly) {
    struct Case {
        const char* list;
        const char* name;
        bool has;
    };
    for (const Case& c :
         {Case{"", "", true}, Case{"", "Anvil", false}, Case{"Anvil", "Anvil", true},
          Case{"Pink Dumbbell,Anvil", "Anvil", true},
          Case{"Pink Dumbbell,Anvil", "Pink Dumbbell", true},
          Case{"Pink Dumbbell,Anvil", "Dumbbell", false}, Case{"Anvils", "Anvil", false},
          Case{"A,,B", "", true}, Case{"A,B", "", false}}) {
        EXPECT_EQ(ListHas(c.list, c.name), c.has) << c.list << " / " << c.name;
    }
}

// AppendToList returns the longer list, so the caller has to assign it back.
TEST(OwnedListTest, EachPurchaseAppendsOneName) {
    std::string owned = "Pink Dumbbell";
    owned = AppendToList(owned, "Blue Dumbbell");
    EXPECT_EQ(owned, "Pink Dumbbell,Blue Dumbbell");
    owned = AppendToList(owned, "Anvil");
    EXPECT_EQ(SplitList(owned),
              (std::vector<std::string>{"Pink Dumbbell", "Blue Dumbbell", "Anvil"}));
}

}  // namespace
