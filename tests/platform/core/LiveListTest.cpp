#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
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

// Adds, ends and sweeps in a long mixed run, checked against a plain list of what was added: the
// order is kept, a live entry stays where it is across sweeps, and ended entries are taken again
// before the list grows.
TEST(LiveListTest, ALongRunKeepsOrderPlacesAndReuse) {
    struct Added {
        int value;
        const Entry* place;
        bool dead;
    };
    platform::LiveList<Entry> list;
    std::vector<Added> added;  // by position, as the list should hold them
    std::set<const Entry*> made;
    std::size_t longest = 0;
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    int value = 0;
    for (int step = 0; step < 2000; ++step) {
        for (std::uint32_t a = next(4); a > 0; --a) {
            Entry& e = list.Add();
            ASSERT_EQ(e.value, 0);
            ASSERT_FALSE(e.dead);
            e.value = ++value;
            added.push_back({value, &e, false});
            made.insert(&e);
        }
        longest = std::max(longest, list.size());
        for (std::size_t i = 0; i < added.size(); ++i) {
            if (added[i].dead || next(5) != 0) continue;
            list[i].dead = added[i].dead = true;
        }
        if (next(3) != 0) continue;
        list.Sweep();
        std::erase_if(added, [](const Added& a) { return a.dead; });
        ASSERT_EQ(list.size(), added.size());
        for (std::size_t i = 0; i < added.size(); ++i) {
            ASSERT_EQ(list[i].value, added[i].value);
            ASSERT_EQ(&list[i], added[i].place);
        }
    }
    // No entry was ever made while an ended one waited: as many as the list once held at most.
    EXPECT_EQ(made.size(), longest);
}
