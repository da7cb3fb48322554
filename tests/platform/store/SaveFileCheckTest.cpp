// What the store refuses to open, and that a refused file is left byte for byte as it was.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/store/SaveDamaged.h"
#include "platform/store/SaveFileCheck.h"
#include "platform/store/SqliteStore.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::ReadBytes;
using services_test::TempDir;
using services_test::WriteBytes;
using ::testing::AllOf;
using ::testing::HasSubstr;

// Makes a database with plain SQLite (rollback journal, as another program would).
void MakeDatabase(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "");
}

TEST(SaveFileCheckTest, FilesThatAreNotThisGamesSaveAreRefusedAndLeftUntouched) {
    struct Case {
        const char* name;
        const char* sql;
        const char* reason;
    };
    const Case cases[] = {
        {"another application's tables, no application id",
         "CREATE TABLE contacts (name TEXT, phone TEXT);"
         "INSERT INTO contacts VALUES ('Ada', '555-0100')",
         "another application"},
        {"a saved_state table of its own, no application id",
         "CREATE TABLE saved_state (key TEXT PRIMARY KEY, value);"
         "INSERT INTO saved_state VALUES ('money', 5)",
         "another application"},
        {"another application's id",
         "PRAGMA application_id = 42; CREATE TABLE t (x); INSERT INTO t VALUES (1)",
         "another application (application_id 0x2a)"},
        {"the game's id, saved_state of another layout",
         "PRAGMA application_id = 1397446988; PRAGMA user_version = 1;"
         "CREATE TABLE saved_state (key TEXT PRIMARY KEY, value TEXT);"
         "INSERT INTO saved_state VALUES ('money', '5')",
         "another layout"},
        {"the game's id, a newer schema",
         "PRAGMA application_id = 1397446988; PRAGMA user_version = 2;"
         "CREATE TABLE saved_state (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
         "value) WITHOUT ROWID",
         "newer version"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const auto file = dir / "saved-state.db";
        MakeDatabase(file, c.sql);
        const std::string before = ReadBytes(file);
        std::string message = "(opened)";
        bool damaged = false;
        try {
            SqliteStore store(file);
        } catch (const SaveDamaged& e) {
            damaged = true;
            message = e.what();
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        EXPECT_THAT(message, AllOf(HasSubstr(file.string()), HasSubstr(c.reason))) << c.name;
        EXPECT_FALSE(damaged) << c.name << ": not this game's, so never repaired";
        // Not a byte written: no id, no version, no journal mode, no table.
        EXPECT_EQ(ReadBytes(file), before) << c.name;
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << c.name;
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-journal")) << c.name;
    }
}

TEST(SaveFileCheckTest, ADamagedSaveOfTheGameIsToldApartFromAStrangersFile) {
    TempDir dir;
    const auto file = dir / "saved-state.db";
    {
        SqliteStore store(file);
        for (int i = 0; i < 200; ++i)
            store.SetString("s" + std::to_string(i), std::string(60, 'x'));
    }
    ASSERT_TRUE(CarriesSaveMark(file));
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 8192u);
    // Pages after the first overwritten with garbage: the header still says it is ours.
    for (std::size_t i = 2048; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    WriteBytes(file, bytes);
    EXPECT_THROW(SqliteStore{file}, SaveDamaged);
    EXPECT_EQ(ReadBytes(file), bytes);

    // The same garbage without the game's mark is only refused.
    const auto stranger = dir / "stranger.db";
    std::string foreign = bytes;
    foreign[68] = 0;
    WriteBytes(stranger, foreign);
    EXPECT_FALSE(CarriesSaveMark(stranger));
    try {
        SqliteStore store(stranger);
        ADD_FAILURE() << "opened";
    } catch (const SaveDamaged&) {
        ADD_FAILURE() << "a stranger's file counted as a damaged save";
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadBytes(stranger), foreign);
}

}  // namespace
}  // namespace platform
