// The journaled store: every returned write outlives the page, whatever the store's file holds.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/BitCast.h"
#include "platform/store/JournaledStore.h"
#include "support/CapturingLog.h"
#include "support/MemoryJournal.h"
#include "support/MemoryStore.h"

namespace platform {
namespace {

using namespace std::string_literals;

TEST(JournaledStoreTest, EveryWriteComesBackOverAFileThatNeverGotIt) {
    MemoryJournal journal;
    {
        MemoryStore lost;
        JournaledStore store(lost, journal);
        store.SetInt("level", std::numeric_limits<int>::min());
        store.SetFloat("money", -0.0f);
        store.SetFloat("strength", std::numeric_limits<float>::infinity());
        store.SetFloat("boost", std::numeric_limits<float>::denorm_min());
        store.SetFloat("odd", std::numeric_limits<float>::quiet_NaN());
        store.SetString("bag", "a b\0c\n\xff"s);
        store.SetString("empty", "");
        store.SetInt("gone", 4);
        store.DeleteKey("gone");
        store.SetString("retyped", "x");
        store.SetInt("retyped", 9);
    }
    MemoryStore synced;  // the page died before its file was ever copied
    JournaledStore store(synced, journal);
    EXPECT_EQ(synced.GetInt("level", 1), std::numeric_limits<int>::min());
    EXPECT_EQ(BitCast<std::uint32_t>(synced.GetFloat("money", 1.0f)),
              BitCast<std::uint32_t>(-0.0f));
    EXPECT_EQ(synced.GetFloat("strength"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(synced.GetFloat("boost"), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isnan(synced.GetFloat("odd")));
    EXPECT_EQ(synced.GetString("bag"), "a b\0c\n\xff"s);
    EXPECT_TRUE(synced.HasKey("empty"));
    EXPECT_EQ(synced.GetString("empty", "none"), "");
    EXPECT_FALSE(synced.HasKey("gone"));
    EXPECT_EQ(synced.GetInt("retyped"), 9);
    EXPECT_EQ(store.pending(), 9u);
}

TEST(JournaledStoreTest, TheJournalWinsOverAnOlderCopyOfTheFile) {
    MemoryStore older;
    older.SetFloat("strength", 10.0f);
    older.SetInt("deleted", 1);
    older.SetInt("untouched", 5);
    MemoryJournal journal;
    {
        MemoryStore live;
        live.SetFloat("strength", 10.0f);
        live.SetInt("deleted", 1);
        JournaledStore store(live, journal);
        store.SetFloat("strength", 25.0f);
        store.DeleteKey("deleted");
    }
    JournaledStore store(older, journal);
    EXPECT_EQ(store.GetFloat("strength"), 25.0f);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.GetInt("untouched"), 5);
}

TEST(JournaledStoreTest, ForgetDropsOnlyWritesUpToTheMark) {
    MemoryStore file;
    MemoryJournal journal;
    JournaledStore store(file, journal);
    store.SetFloat("strength", 1.0f);
    store.SetFloat("money", 2.0f);
    const std::uint64_t synced = store.mark();
    // Written while the copy of the file was on its way.
    store.SetFloat("strength", 3.0f);
    store.Forget(synced);
    EXPECT_EQ(store.pending(), 1u);
    EXPECT_EQ(journal.Entries().count("money"), 0u);
    ASSERT_EQ(journal.Entries().count("strength"), 1u);

    MemoryStore copy;  // the copy holds the writes up to the mark
    copy.SetFloat("strength", 1.0f);
    copy.SetFloat("money", 2.0f);
    JournaledStore reopened(copy, journal);
    EXPECT_EQ(copy.GetFloat("strength"), 3.0f);
    EXPECT_EQ(copy.GetFloat("money"), 2.0f);
}

TEST(JournaledStoreTest, MarksGoOnPastTheReplayedEntries) {
    MemoryJournal journal;
    {
        MemoryStore first;
        JournaledStore store(first, journal);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
    }
    MemoryStore file;
    JournaledStore store(file, journal);
    const std::uint64_t replayed = store.mark();
    EXPECT_EQ(replayed, 2u);
    store.SetInt("c", 3);
    EXPECT_GT(store.mark(), replayed);
    store.Forget(replayed);
    EXPECT_EQ(journal.Entries().size(), 1u);
    EXPECT_EQ(journal.Entries().count("c"), 1u);
}

// A browser killed as a whole may come back with its localStorage (the journal) as it was some
// seconds before the kill, while the file's copy in IndexedDB had completed after it: an entry
// at or below the mark the copy holds is older than the file and must not take the value back.
TEST(JournaledStoreTest, AnEntryOlderThanTheFilesCopyIsDroppedNotPlayedOverIt) {
    MemoryJournal stale;
    std::uint64_t copied = 0;
    MemoryStore copy;
    {
        MemoryStore live;
        MemoryJournal journal;
        JournaledStore store(live, journal);
        store.SetFloat("strength", 10.0f);
        store.SetInt("sold", 1);
        store.SetInt("box", 7);
        stale = journal;  // what the browser had written to its disk when it was killed
        store.DeleteKey("box");
        store.SetFloat("strength", 10.9f);
        copied = store.mark();  // the copy that completed holds all of that
        copy.SetFloat("strength", 10.9f);
        copy.SetInt("sold", 1);
        store.SetInt("sold", 2);  // after the copy: only the journal holds it
        stale.Put("sold", journal.Entries().at("sold"));
    }
    JournaledStore reopened(copy, stale, nullptr, copied);
    EXPECT_EQ(reopened.GetFloat("strength"), 10.9f);
    EXPECT_FALSE(reopened.HasKey("box"));
    EXPECT_EQ(reopened.GetInt("sold"), 2);
    EXPECT_EQ(stale.Entries().size(), 1u);
    EXPECT_EQ(reopened.pending(), 1u);
    // Marks go on above the copy's, so the next copy's mark covers the next writes.
    EXPECT_EQ(reopened.mark(), copied + 1);
    reopened.SetInt("box", 3);
    EXPECT_GT(reopened.mark(), copied + 1);
}

TEST(JournaledStoreTest, UnreadableEntriesAreDroppedAndNamedTheRestApplies) {
    const char* bad[] = {
        "",      "7",     "x i 3", "7 i", "7 i x", "7 i 99999999999", "7 f 3f80", "7 f 3f80000g",
        "7 q 1", "7 d x", "7 s"};
    MemoryJournal journal;
    int n = 0;
    for (const char* entry : bad) journal.Put("bad" + std::to_string(n++), entry);
    journal.Put("good", "3 f 3fc00000");
    CapturingLog log;
    MemoryStore file;
    JournaledStore store(file, journal, &log);
    EXPECT_EQ(file.GetFloat("good"), 1.5f);
    EXPECT_EQ(journal.Entries().size(), 1u);
    EXPECT_EQ(store.pending(), 1u);
    EXPECT_EQ(store.mark(), 3u);
    for (int i = 0; i < n; ++i) {
        const std::string key = "bad" + std::to_string(i);
        EXPECT_FALSE(file.HasKey(key)) << bad[i];
        EXPECT_TRUE(log.Contains("'" + key + "'")) << bad[i];
    }
}

}  // namespace
}  // namespace platform
