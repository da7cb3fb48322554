#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>

#include "platform/notifications/DesktopNotifications.h"
#include "platform/store/SqliteStore.h"
#include "support/CapturingLog.h"
#include "support/ServicesTestSupport.h"

namespace {

using platform::DesktopNotifications;
using platform::GameNotification;
using platform::LocalDateTime;
using platform::services_test::ReadBytes;
using platform::services_test::TempDir;

// An environment with no session bus at all.
std::optional<std::string> NoBus(const std::string&) {
    return std::nullopt;
}

GameNotification Reminder(const char* title, LocalDateTime due) {
    GameNotification notification;
    notification.title = title;
    notification.body = "Come back";
    notification.group = "game_channel0";
    notification.deliveryTime = due;
    notification.smallIcon = "small";
    notification.badgeNumber = 4;
    return notification;
}

// The saved game's file, made by the store as the game makes it, and the journal beside it.
class DesktopNotificationsTest : public ::testing::Test {
  protected:
    DesktopNotificationsTest() : store(platform::SqliteStore::FileIn(dir.path())) {}
    DesktopNotifications Open() {
        return DesktopNotifications(store, DesktopNotifications::JournalIn(dir.path()), log, NoBus);
    }

    TempDir dir;
    platform::SqliteStore store;
    platform::CapturingLog log;
};

TEST_F(DesktopNotificationsTest, WhatARunLeavesPendingIsPendingAtTheNextStartUntilCancelled) {
    {
        DesktopNotifications first = Open();
        EXPECT_EQ(first.ScheduleNotification(Reminder("a", {2026, 1, 1, 12, 0, 0})).notification.id,
                  1);
        first.ScheduleNotification(Reminder("b", {2026, 1, 2, 8, 30, 15}));
    }
    store.SetInt("money", 5);
    {
        DesktopNotifications second = Open();
        ASSERT_EQ(second.pending().size(), 2u);
        const GameNotification& left = second.pending()[1].notification;
        EXPECT_EQ(left.id, 2);
        EXPECT_EQ(left.title, "b");
        EXPECT_EQ(left.body, "Come back");
        EXPECT_EQ(left.group, "game_channel0");
        EXPECT_EQ(left.deliveryTime, (LocalDateTime{2026, 1, 2, 8, 30, 15}));
        EXPECT_EQ(left.smallIcon, "small");
        EXPECT_EQ(left.badgeNumber, 4);
        second.CancelNotification(1);
        // Ids are not handed out twice.
        EXPECT_EQ(second.ScheduleNotification(Reminder("c", {})).notification.id, 3);
    }
    EXPECT_EQ(Open().pending().size(), 2u);
    Open().CancelAllNotifications();
    EXPECT_TRUE(Open().pending().empty());
    // The saved state is untouched by all of it.
    EXPECT_EQ(store.GetInt("money"), 5);
    EXPECT_FALSE(store.HasKey("pending_notifications"));
}

TEST_F(DesktopNotificationsTest, WithoutABusDueNotificationsGoToTheJournalAtOnce) {
    DesktopNotifications notifications = Open();
    notifications.ScheduleNotification(Reminder("Your muscles miss you!", {2026, 1, 1, 12, 1, 0}));
    notifications.ScheduleNotification(Reminder("later", {2026, 1, 1, 13, 0, 0}));
    notifications.ScheduleNotification(Reminder("also due", {2026, 1, 1, 12, 0, 30}));

    notifications.DeliverDue({2026, 1, 1, 12, 0, 59});
    EXPECT_EQ(ReadBytes(DesktopNotifications::JournalIn(dir.path())),
              "{\"id\":3,\"channel\":\"game_channel0\",\"title\":\"also due\",\"body\":\"Come "
              "back\",\"due\":\"2026-01-01 12:00:30\",\"delivered\":\"2026-01-01 12:00:59\"}\n");
    notifications.DeliverDue({2026, 1, 1, 12, 1, 0});
    notifications.DeliverDue({2026, 1, 1, 12, 2, 0});
    EXPECT_EQ(log.Lines(),
              (std::vector<platform::CapturingLog::Line>{
                  {platform::CapturingLog::Level::Info,
                   "Desktop notifications unavailable: no session bus; reminders go to "
                   "notifications.ndjson"}}));
    ASSERT_EQ(notifications.pending().size(), 1u);
    EXPECT_EQ(notifications.pending()[0].notification.title, "later");
    // Delivered ones are gone from the table too.
    EXPECT_EQ(Open().pending().size(), 1u);
}

// A table that refuses its writes (here: gone under the game, as a full disk refuses them)
// costs the reminders their place in the file, never the game: they stay pending in memory.
TEST_F(DesktopNotificationsTest, ATableThatRefusesWritesKeepsTheRemindersInMemory) {
    DesktopNotifications notifications = Open();
    notifications.ScheduleNotification(Reminder("kept", {2026, 1, 1, 12, 0, 0}));
    ASSERT_EQ(sqlite3_exec(store.connection(), "DROP TABLE pending_notifications", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);

    const auto& added = notifications.ScheduleNotification(Reminder("new", {2026, 1, 1, 13, 0, 0}));
    EXPECT_LT(*added.notification.id, 0);
    notifications.CancelNotification(1);
    notifications.DeliverDue({2026, 1, 1, 14, 0, 0});
    EXPECT_TRUE(notifications.pending().empty());
    EXPECT_EQ(log.Count("kept in memory only"), 1u);
    notifications.CancelAllNotifications();
}

// Changes grouped together are written at once when the group ends, in one transaction: the
// file holds none of them until then, then all of them, and they are pending at the next start.
// The store's writes meanwhile are committed at once, whatever the group holds.
TEST_F(DesktopNotificationsTest, GroupedChangesAreOneTransaction) {
    const auto rows = [&] {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(store.connection(), "SELECT count(*) FROM pending_notifications", -1,
                           &count, nullptr);
        sqlite3_step(count);
        const int n = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        return n;
    };
    DesktopNotifications notifications = Open();
    notifications.ScheduleNotification(Reminder("old", {2026, 1, 1, 11, 0, 0}));
    notifications.BeginChanges();
    notifications.CancelAllNotifications();
    for (const char* title : {"a", "b", "c"}) {
        notifications.ScheduleNotification(Reminder(title, {2026, 1, 1, 12, 0, 0}));
    }
    EXPECT_EQ(rows(), 1);
    store.SetInt("money", 7);
    EXPECT_NE(sqlite3_get_autocommit(store.connection()), 0);
    notifications.EndChanges();
    EXPECT_EQ(rows(), 3);
    const DesktopNotifications next = Open();
    ASSERT_EQ(next.pending().size(), 3u);
    EXPECT_EQ(next.pending()[2].notification.id, 4);
    EXPECT_TRUE(log.Lines().empty());
}

// A group the table refuses at its end leaves the table as it was before the group and what the
// group scheduled pending in memory only; the ids it gave go back to later reminders.
TEST_F(DesktopNotificationsTest, ARefusedGroupLeavesTheTableAsItWasAndKeepsTheGroupInMemory) {
    DesktopNotifications notifications = Open();
    notifications.ScheduleNotification(Reminder("old", {2026, 1, 1, 11, 0, 0}));
    ASSERT_EQ(sqlite3_exec(store.connection(),
                           "CREATE TEMP TRIGGER refuse BEFORE INSERT ON pending_notifications"
                           " WHEN NEW.title = 'refused' BEGIN SELECT RAISE(ABORT, 'no room'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    notifications.BeginChanges();
    notifications.CancelAllNotifications();
    notifications.ScheduleNotification(Reminder("a", {2026, 1, 1, 12, 0, 0}));
    notifications.ScheduleNotification(Reminder("refused", {2026, 1, 1, 12, 0, 0}));
    notifications.EndChanges();

    ASSERT_EQ(notifications.pending().size(), 2u);
    EXPECT_LT(*notifications.pending()[0].notification.id, 0);
    EXPECT_LT(*notifications.pending()[1].notification.id, 0);
    EXPECT_EQ(log.Count("kept in memory only"), 1u);
    EXPECT_EQ(notifications.ScheduleNotification(Reminder("c", {})).notification.id, 2);
    const DesktopNotifications next = Open();
    ASSERT_EQ(next.pending().size(), 2u);
    EXPECT_EQ(next.pending()[0].notification.title, "old");
    EXPECT_EQ(next.pending()[1].notification.title, "c");
}

}  // namespace
