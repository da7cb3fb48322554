// Power cuts and kills at every point of a short session, the way SQLite tests itself: the
// disk keeps what was synced (or, for a kill, everything written), the save opens, passes the
// integrity check and holds the state after some prefix of the commits; with synchronous FULL
// every commit that had returned is in it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/SaveRepair.h"
#include "platform/store/SqliteStore.h"
#include "support/PowerCutDisk.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::TempDir;

constexpr int kCommits = 50;

// Commit i: an int for even i, one of seven strings for odd i.
void Commit(SqliteStore& store, int i) {
    if (i % 2 == 0) {
        store.SetInt("counter", i);
    } else {
        store.SetString("s" + std::to_string(i % 7), "value " + std::to_string(i));
    }
}

// The state after each prefix of the commits: states[j] after the first j.
std::vector<SqliteStore::Entries> PrefixStates() {
    std::vector<SqliteStore::Entries> states(1);
    for (int i = 0; i < kCommits; ++i) {
        SqliteStore::Entries next = states.back();
        if (i % 2 == 0) {
            next["counter"] = i;
        } else {
            next["s" + std::to_string(i % 7)] = "value " + std::to_string(i);
        }
        states.push_back(std::move(next));
    }
    return states;
}

struct Session {
    std::size_t operations = 0;
    // acknowledged[i]: the operations recorded when commit i had returned.
    std::vector<std::size_t> acknowledged;
};

Session Record(PowerCutDisk& disk, const std::filesystem::path& file,
               SqliteStore::Synchronous synchronous) {
    Session session;
    {
        SqliteStore store(file, {.synchronous = synchronous, .vfs = disk.name()});
        for (int i = 0; i < kCommits; ++i) {
            Commit(store, i);
            session.acknowledged.push_back(disk.operations());
        }
    }  // Closing checkpoints the WAL into the file.
    session.operations = disk.operations();
    return session;
}

void CutEverywhere(SqliteStore::Synchronous synchronous, bool dropUnsynced) {
    PowerCutDisk disk;
    TempDir dir;
    const Session session = Record(disk, SqliteStore::FileIn(dir.path()), synchronous);
    const std::vector<SqliteStore::Entries> states = PrefixStates();
    ASSERT_GT(session.operations, static_cast<std::size_t>(kCommits));
    for (std::size_t cut = 0; cut <= session.operations; ++cut) {
        TempDir after;
        disk.Rebuild(cut, dropUnsynced, after.path());
        const auto file = SqliteStore::FileIn(after.path());
        std::size_t prefix = states.size();
        try {
            SqliteStore store(file);
            for (std::size_t j = 0; j < states.size(); ++j) {
                if (store.AllEntries() == states[j]) prefix = j;
            }
        } catch (const std::exception& e) {
            FAIL() << "cut after operation " << cut << ": " << e.what();
        }
        ASSERT_LT(prefix, states.size()) << "cut " << cut << ": not a prefix of the commits";
        ASSERT_TRUE(PassesIntegrityCheck(file)) << "cut " << cut;
        std::size_t returned = 0;
        while (returned < session.acknowledged.size() && session.acknowledged[returned] <= cut) {
            ++returned;
        }
        if (synchronous == SqliteStore::Synchronous::Full || !dropUnsynced) {
            ASSERT_GE(prefix, returned) << "cut " << cut << ": a returned commit was lost";
        }
    }
}

TEST(SqliteStorePowerCutTest, APowerCutAnywhereLeavesAPrefixOfTheCommitsWithNormalSync) {
    CutEverywhere(SqliteStore::Synchronous::Normal, true);
}

TEST(SqliteStorePowerCutTest, APowerCutAnywhereLosesNoReturnedCommitWithFullSync) {
    CutEverywhere(SqliteStore::Synchronous::Full, true);
}

TEST(SqliteStorePowerCutTest, AKillAnywhereLosesNoReturnedCommit) {
    CutEverywhere(SqliteStore::Synchronous::Normal, false);
}

}  // namespace
}  // namespace platform
