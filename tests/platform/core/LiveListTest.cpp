#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/LiveList.h"

namespace {

struct Entry {
    int value = 0;
    std::shared_ptr<int> held;
    bool dead = false;
};

std::vector<int> Values(const platform::LiveList<Entry>& list) {
    std::vector<int> values;
    for (const Entry& e : list) values.push_back(e.value);
    return values;
}

}  // namespace

TEST(LiveListTest, SweepKeepsTheLiveInTheOrderTheyWereAdded) {
    platform::LiveList<Entry> list;
    for (int v = 1; v <= 5; ++v) list.Add().value = v;
    list[1].dead = true;
    list[3].dead = true;
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(list.CountLive(), 3u);
    list.Sweep();
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3, 5}));
    list.Add().value = 6;
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3, 5, 6}));
}

TEST(LiveListTest, AnEndedEntryLetsGoOfWhatItHeldAndIsReusedReset) {
    platform::LiveList<Entry> list;
    auto held = std::make_shared<int>(7);
    Entry& first = list.Add();
    first = {1, held};
    list.Add().value = 2;
    first.dead = true;
    list.Sweep();
    EXPECT_EQ(held.use_count(), 1);

    // The ended entry's place is taken again, reset, instead of a new one.
    Entry* ended = &list[1];
    Entry& reused = list.Add();
    EXPECT_EQ(&reused, ended);
    EXPECT_EQ(reused.value, 0);
    EXPECT_FALSE(reused.dead);
}

TEST(LiveListTest, AddingKeepsReferencesToLiveEntries) {
    platform::LiveList<Entry> list;
    Entry& first = list.Add();
    first.value = 1;
    for (int v = 2; v < 1000; ++v) list.Add().value = v;
    EXPECT_EQ(&list[0], &first);
    EXPECT_EQ(first.value, 1);
}

TEST(LiveListTest, ReservedEntriesAreNotLiveAndAreTakenInOrder) {
    platform::LiveList<Entry> list;
    list.Add().value = 1;
    list.Reserve(4);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(Values(list), (std::vector<int>{1}));
    // The reserved places are the ones added next, reset.
    Entry* second = &list[1];
    Entry& added = list.Add();
    EXPECT_EQ(&added, second);
    EXPECT_EQ(added.value, 0);
    // Reserving fewer than there are keeps every entry.
    list.Reserve(1);
    EXPECT_EQ(list.size(), 2u);
}
