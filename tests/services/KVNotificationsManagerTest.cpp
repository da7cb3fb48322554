/*
 * Boots the reminder manager in a scripted engine and checks what it hands to the notification
 * service, what it logs and how it answers messages. Start builds one object with the platform
 * component and the manager; the tests then pause, resume, publish messages or let time run. The
 * service double keeps separate records: `scheduled` grows with each queueing, `pending` holds
 * what still waits, and `delivered` holds what came due. A replaced reminder therefore leaves
 * `pending` but still counts in `scheduled`. Anything the manager should find at startup has to be
 * set before Start.
 */
#include <gtest/gtest.h>

#include "platform/notifications/NotificationManager.h"
#include "services/KVNotificationsManager.h"
#include "support/ScriptedWorld.h"

namespace {

using Korvalo::Game::Notification::KVNotificationsManager;
using Korvalo::Game::Notification::NotificationItemData;
using Korvalo::Game::Notification::TimeType;
using platform::CapturingLog;
using platform::LocalDateTime;

// The time type stays at its default, which adds the amounts to the current time: 30 minutes at
// 12:00 gives 12:30. Title and body are built from the name, so a test can tell which reminder was
// queued.
NotificationItemData After(const char* name, float minutes) {
    NotificationItemData item;
    item.name = name;
    item.title = std::string(name) + " title";
    item.description = std::string(name) + " body";
    item.minutes = minutes;
    item.smallIconId = "small";
    item.largeIconId = "large";
    return item;
}

// The zone is the UTC offset in hours that the time is meant in. A zone of -5 produces the text
// "20:00:00 +-5", which does not parse; the tests below use that to make a broken reminder.
NotificationItemData Daily(const char* name, int zone) {
    NotificationItemData item = After(name, 0.0f);
    item.timeType = TimeType::DailyTime;
    item.dateTime = "20:00:00";
    item.timeZone = zone;
    return item;
}

// The reminder objects as the loading scene makes them, on a clock at 2026-01-01 12:00 (UTC).
class KVNotificationsManagerTest : public ScriptedWorld {
  protected:
    // The items are set while the object is being built, before its first frame. By the time the
    // one frame has run, the channels are registered and a pause can queue reminders.
    KVNotificationsManager& Start(std::vector<NotificationItemData> items) {
        Boot([items](platform::Engine& e) {
            platform::GameObject& object = e.CreateObject("Notifications Manager");
            object.AddComponent<platform::NotificationManager>();
            object.AddComponent<KVNotificationsManager>().scheduledItems = items;
        });
        driver.RunFrames(1);
        return *KVNotificationsManager::Ins();
    }
    void Run(double seconds) { driver.RunSeconds(seconds); }
};

TEST_F(KVNotificationsManagerTest, StartRegistersTheChannelsAndWithdrawsLeftoversASecondLater) {
    // Stands for a notification still queued from an earlier run of the game, so it has to be in
    // the list before Start.
    platform::PendingNotification left;
    left.notification.id = 7;
    notifications.pending.push_back(left);
    Start({});
    ASSERT_EQ(notifications.channels.size(), 3u);
    EXPECT_EQ(notifications.channels[0].id, "game_channel0");
    EXPECT_EQ(notifications.channels[0].name, "Default Game Channel");
    EXPECT_EQ(notifications.channels[1].id, "news_channel2");
    EXPECT_EQ(notifications.channels[1].description, "News feed notifications");
    EXPECT_EQ(notifications.channels[2].id, "reminder_channel1");
    EXPECT_EQ(notifications.channels[2].name, "Reminder Channel");
    EXPECT_TRUE(notifications.channels[2].showsBadge && notifications.channels[2].vibrates);
    EXPECT_FALSE(notifications.channels[2].showsLights || notifications.channels[2].highPriority);

    // The two runs straddle the one-second delay: at about 0.9 s the leftover is still there, at
    // about 1.1 s it is gone.
    Run(0.9);
    EXPECT_EQ(notifications.pending.size(), 1u);
    Run(0.2);
    EXPECT_TRUE(notifications.pending.empty());
}

TEST_F(KVNotificationsManagerTest, APauseQueuesEachReminderOnTheDefaultChannelAndSaysSo) {
    Start({After("HalfHour", 30.0f)});
    driver.Pause(true);
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    const platform::GameNotification& sent = notifications.scheduled[0];
    EXPECT_EQ(sent.deliveryTime, (LocalDateTime{2026, 1, 1, 12, 30, 0}));
    EXPECT_EQ(sent.group, "game_channel0");
    EXPECT_EQ(sent.title, "HalfHour title");
    EXPECT_EQ(sent.body, "HalfHour body");
    EXPECT_EQ(sent.smallIcon, "small");
    EXPECT_EQ(sent.largeIcon, "large");
    // Reminders carry no badge number and are not marked for rescheduling; the explicit post
    // further down sets both.
    EXPECT_EQ(sent.badgeNumber, std::nullopt);
    EXPECT_FALSE(notifications.pending[0].reschedule);
    EXPECT_EQ(log.Texts(CapturingLog::Level::Info),
              (std::vector<std::string>{
                  "KV-OnApplicationPauseTrue",
                  "Queueing event with text \"Queued event with ID \"1\" at time 2026/01/01 "
                  "12:30:00\""}));

    // A second pause replaces what the first one queued.
    driver.Pause(true);
    EXPECT_EQ(notifications.pending.size(), 1u);
    // Ids come from a running count and not from the item, whose own id is the same at both
    // pauses, so the replacement gets 2.
    EXPECT_EQ(notifications.pending[0].notification.id, 2);
}

TEST_F(KVNotificationsManagerTest, DueRemindersAreDeliveredOnlyWhileAway) {
    Start({After("OneMinute", 1.0f)});
    Run(61.0);
    EXPECT_TRUE(notifications.delivered.empty());
    driver.Pause(true);
    // The minute counts from the pause, not from the start: 61 s have already passed, yet 59 s
    // after the pause nothing is due, and 60.5 s after it the reminder arrives.
    Run(59.0);
    EXPECT_TRUE(notifications.delivered.empty());
    Run(1.5);
    ASSERT_EQ(notifications.delivered.size(), 1u);
    EXPECT_EQ(notifications.delivered[0].title, "OneMinute title");
}

TEST_F(KVNotificationsManagerTest, AReturnWithdrawsTheRemindersASecondLater) {
    Start({After("HalfHour", 30.0f), After("Hour", 60.0f)});
    // Lets the withdrawal that follows startup pass first, so the one seen below can only come
    // from the return.
    Run(1.0);
    driver.Pause(true);
    Run(0.5);
    driver.Pause(false);
    EXPECT_TRUE(log.HasLine("KV-OnApplicationPauseFalse"));
    Run(0.9);
    EXPECT_EQ(notifications.pending.size(), 2u);
    Run(0.2);
    EXPECT_TRUE(notifications.pending.empty());
}

TEST_F(KVNotificationsManagerTest, ATimeThatDoesNotParseEndsThePassAndTheGameRunsOn) {
    // The order matters: "First" is queued before the bad time is met and stays queued, while
    // "Last" is never reached.
    Start({After("First", 30.0f), Daily("Broken", -5), After("Last", 60.0f)});
    driver.Pause(true);
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    EXPECT_EQ(notifications.scheduled[0].title, "First title");
    EXPECT_EQ(log.Texts(CapturingLog::Level::Error),
              (std::vector<std::string>{
                  "String '20:00:00 +-5' was not recognized as a valid DateTime."}));

    // The message runs the whole pass again and it stops at the same place, so "First" is recorded
    // a second time and "Last" is still absent.
    dispatcher.Publish(KVNotificationsManager::RESET_ALL_NOTIFICATION);
    EXPECT_EQ(notifications.scheduled.size(), 2u);
    Run(2.0);
    // One frame from Start and 200 from two seconds at 0.01 s each: the parse failure did not stop
    // the frame loop.
    EXPECT_EQ(engine.frameCount(), 201u);
}

// A time that cannot be represented is not available: its error line, that reminder skipped,
// the others queued with their lines as ever. The whole pass is one change of the device's list,
// a pass that stops at a time that does not parse included.
TEST_F(KVNotificationsManagerTest, AnUnavailableReminderIsSkippedAndAPassIsOneChange) {
    NotificationItemData forever = After("Forever", 0.0f);
    forever.hours = 1e30f;
    // "Last" follows the unavailable reminder and is queued; "Never" follows the unparsable one
    // and is not. That separates skipping one entry from ending the pass.
    Start({After("First", 30.0f), forever, After("Last", 60.0f), Daily("Broken", -5),
           After("Never", 5.0f)});
    driver.Pause(true);
    ASSERT_EQ(notifications.scheduled.size(), 2u);
    EXPECT_EQ(notifications.scheduled[1].title, "Last title");
    EXPECT_EQ(log.Texts(CapturingLog::Level::Error),
              (std::vector<std::string>{
                  "Notification Forever not available!",
                  "String '20:00:00 +-5' was not recognized as a valid DateTime."}));
    // The ids run 1, 2 without a gap: a skipped reminder uses up no id.
    EXPECT_EQ(log.Texts(CapturingLog::Level::Info),
              (std::vector<std::string>{
                  "KV-OnApplicationPauseTrue",
                  "Queueing event with text \"Queued event with ID \"1\" at time 2026/01/01 "
                  "12:30:00\"",
                  "Queueing event with text \"Queued event with ID \"2\" at time 2026/01/01 "
                  "13:00:00\""}));
    // The change must be closed even though the pass ended on an error, and both queueings must
    // fall between its begin and its end.
    EXPECT_EQ(notifications.changesBegun, 1);
    EXPECT_EQ(notifications.changesEnded, 1);
    EXPECT_EQ(notifications.scheduledWithinChanges, 2);
}

TEST_F(KVNotificationsManagerTest, TheMessagesRescheduleOrAreIgnored) {
    Start({After("HalfHour", 30.0f)});
    dispatcher.Publish(KVNotificationsManager::RESTART_ALL_NOTIFICATION);
    EXPECT_EQ(notifications.pending.size(), 1u);
    // `scheduled` would grow to 2 if this message queued anything again.
    dispatcher.Publish(KVNotificationsManager::UPDATE_NOTIFICATION);
    EXPECT_EQ(notifications.scheduled.size(), 1u);

    engine.Destroy(KVNotificationsManager::Ins()->gameObject());
    Run(0.25);
    // No handler may outlive the object, or a later Publish would call into a destroyed component.
    EXPECT_EQ(dispatcher.SubscriberCount("RESET_ALL_NOTIFICATION"), 0u);
    EXPECT_EQ(dispatcher.SubscriberCount("UPDATE_NOTIFICATION"), 0u);
}

TEST_F(KVNotificationsManagerTest, PlayReminderAndTheExplicitPostUseTheirChannelAndPattern) {
    KVNotificationsManager& manager = Start({After("HalfHour", 30.0f)});
    manager.OnPlayReminder(0);
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    EXPECT_EQ(notifications.scheduled[0].group, "reminder_channel1");

    manager.SendNotification("Hi", "there", {2026, 3, 14, 18, 5, 0}, 3, true, {}, "s", "l");
    // The explicit post was queued last, so it is at the back. This is a reference into the
    // pending list, so its fields are read before the cancellation below.
    const platform::PendingNotification& posted = notifications.pending.back();
    EXPECT_EQ(posted.notification.group, "game_channel0");
    EXPECT_EQ(posted.notification.badgeNumber, 3);
    EXPECT_EQ(posted.notification.smallIcon, "s");
    EXPECT_TRUE(posted.reschedule);
    // The id is 2 because the play reminder took 1. This path logs only hours and minutes, where
    // the pause pass logs the full date.
    EXPECT_TRUE(
        log.HasLine("Queueing event with text \"Queued event with ID \"2\" at time 18:05\""));

    manager.CancelPendingNotificationItem(posted);
    EXPECT_EQ(notifications.cancelled, std::vector<int>{2});
    EXPECT_TRUE(log.HasLine("Queueing event with text \"Cancelled notification with ID \"2\"\""));
}

TEST_F(KVNotificationsManagerTest, NoNotificationObjectSchedulesNothingAndSaysNothing) {
    // With no notification object to fill in, the pass gives up on the reminder without an error
    // line; only the pause itself is logged.
    notifications.makesNotifications = false;
    Start({After("HalfHour", 30.0f)});
    driver.Pause(true);
    EXPECT_TRUE(notifications.scheduled.empty());
    EXPECT_EQ(log.Texts(CapturingLog::Level::Info),
              std::vector<std::string>{"KV-OnApplicationPauseTrue"});
}

}  // namespace
