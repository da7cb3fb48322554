/*
 * Turns reminder definitions into notifications held by the platform's notification manager. Both
 * SendNotification overloads pack their values into a Post and pass it to Queue, which creates,
 * fills, schedules and logs the notification. A pause and the reset and restart messages lead to
 * RescheduleNotifications, which clears what is pending before it sends scheduledItems in order.
 * Awake has to run before Start, because Start initializes the manager that Awake may have had to
 * look up.
 */
#include "services/KVNotificationsManager.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace Korvalo::Game::Notification {

namespace {

constexpr float kCancelDelaySeconds = 1.0f;
constexpr const char* kDateTimePattern = "{:04}/{:02}/{:02} {:02}:{:02}:{:02}";
// The indexes pick the fourth and fifth of the six values Formatted passes, hour and minute, so
// 08:05:30 is logged as 08:05.
constexpr const char* kTimePattern = "{3:02}:{4:02}";

// The pattern is known only at run time, hence fmt::runtime. Both patterns receive the same six
// arguments in this order, and fmt ignores those a pattern does not use.
std::string Formatted(const char* pattern, const platform::LocalDateTime& t) {
    return fmt::format(fmt::runtime(pattern), t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string IdText(const std::optional<int>& id) {
    return id ? std::to_string(*id) : std::string();
}

// The channels in the order they are registered; the first is the default one.
std::vector<platform::NotificationChannel> Channels() {
    auto channel = [](std::string_view id, const char* name, const char* description) {
        platform::NotificationChannel c;
        c.id = id;
        c.name = name;
        c.description = description;
        return c;
    };
    return {
        channel(KVNotificationsManager::ChannelId, "Default Game Channel", "Generic notifications"),
        channel(KVNotificationsManager::NewsChannelId, "News Channel", "News feed notifications"),
        channel(KVNotificationsManager::ReminderChannelId, "Reminder Channel",
                "Reminder notifications")};
}

}  // namespace

void KVNotificationsManager::Awake() {
    Singleton<KVNotificationsManager>::Awake();
    // A manager assigned by the scene wins. The lookup may also find none, so later uses test the
    // pointer.
    if (!notificationManager)
        notificationManager = gameObject().GetComponent<platform::NotificationManager>();
}

void KVNotificationsManager::Start() {
    if (notificationManager) notificationManager->Initialize(Channels());
    // Whatever an earlier run left pending goes once the game is up.
    Invoke([this] { CancelAllScheduledNotification(); }, kCancelDelaySeconds);
    platform::MessageDispatcher* dispatcher = services().dispatcher;
    if (!dispatcher) return;
    auto reschedule = [this] { RescheduleNotifications(); };
    // The handlers capture this, so their subscriptions are kept for OnDestroy to withdraw.
    subscriptions_.push_back(dispatcher->Subscribe(RESET_ALL_NOTIFICATION, reschedule));
    subscriptions_.push_back(dispatcher->Subscribe(RESTART_ALL_NOTIFICATION, reschedule));
    // Taken and ignored: nothing is updated in place.
    subscriptions_.push_back(dispatcher->Subscribe(UPDATE_NOTIFICATION, [] {}));
}

void KVNotificationsManager::OnApplicationPause(bool pause) {
    services().log->Info(std::string("KV-OnApplicationPause") + (pause ? "True" : "False"));
    if (pause) {
        // Scheduling happens at once rather than through Invoke, since a paused app may get no
        // further frames in which a delayed call could run.
        if (notificationManager) RescheduleNotifications();
    } else {
        Invoke([this] { CancelAllScheduledNotification(); }, kCancelDelaySeconds);
    }
}

void KVNotificationsManager::OnDestroy() {
    // Without this the dispatcher could call handlers whose captured object is gone. It comes
    // before the base class's own teardown.
    if (platform::MessageDispatcher* dispatcher = services().dispatcher) {
        for (auto subscription : subscriptions_) dispatcher->Unsubscribe(subscription);
    }
    subscriptions_.clear();
    Singleton<KVNotificationsManager>::OnDestroy();
}

void KVNotificationsManager::SendNotification(const NotificationItemData& data,
                                              std::optional<int> badgeNumber, bool reschedule,
                                              std::string_view channelId,
                                              std::string_view /*smallIcon*/,
                                              std::string_view /*largeIcon*/) {
    std::pair<bool, platform::LocalDateTime> scheduled;
    // The error is logged here and then rethrown, so callers can stop their work without logging
    // it a second time.
    try {
        scheduled = data.GetScheduledTime(*services().clock);
    } catch (const std::invalid_argument& error) {
        services().log->Error(error.what());
        throw;
    }
    // An unavailable time, such as an AfterMinutes sum past the calendar's end, drops just this
    // reminder. No exception leaves, so a pass over scheduledItems goes on to the next one.
    if (!scheduled.first) {
        services().log->Error("Notification " + data.name + " not available!");
        return;
    }
    // The Post holds views into data's strings and is used up before this call returns, so nothing
    // is copied here.
    Queue({data.title, data.description, scheduled.second, data.smallIconId, data.largeIconId,
           kDateTimePattern},
          badgeNumber, reschedule, channelId);
}

void KVNotificationsManager::SendNotification(std::string_view title, std::string_view body,
                                              const platform::LocalDateTime& deliveryTime,
                                              std::optional<int> badgeNumber, bool reschedule,
                                              std::string_view channelId,
                                              std::string_view smallIcon,
                                              std::string_view largeIcon) {
    Queue({title, body, deliveryTime, smallIcon, largeIcon, kTimePattern}, badgeNumber, reschedule,
          channelId);
}

// Returns without logging when there is no manager or it hands out no notification. The views in
// post must stay valid until the call ends.
void KVNotificationsManager::Queue(const Post& post, std::optional<int> badgeNumber,
                                   bool reschedule, std::string_view channelId) {
    if (!notificationManager) return;
    std::optional<platform::GameNotification> notification =
        notificationManager->CreateNotification();
    if (!notification) return;
    notification->title = post.title;
    notification->body = post.body;
    // An empty channel means the default one, which is how reminders sent by
    // RescheduleNotifications end up there.
    notification->group = channelId.empty() ? ChannelId : channelId;
    notification->deliveryTime = post.deliveryTime;
    notification->smallIcon = post.smallIcon;
    notification->largeIcon = post.largeIcon;
    // With no badge number given, whatever CreateNotification put in the field stays.
    if (badgeNumber) notification->badgeNumber = badgeNumber;

    // The local notification is moved from here, so the id for the log is read from the returned
    // entry, and the reschedule flag is set on that entry through the reference.
    platform::PendingNotification& pending =
        notificationManager->ScheduleNotification(std::move(*notification));
    pending.reschedule = reschedule;
    const std::string event =
        fmt::format("Queued event with ID \"{}\" at time {}", IdText(pending.notification.id),
                    Formatted(post.timePattern, post.deliveryTime));
    services().log->Info("Queueing event with text \"" + event + "\"");
}

void KVNotificationsManager::OnPlayReminder(int index) {
    try {
        // A negative index turns into a huge std::size_t, so at() rejects it like one past the
        // end. The resulting std::out_of_range is not a std::invalid_argument and passes through
        // the catch below to the caller.
        SendNotification(scheduledItems.at(static_cast<std::size_t>(index)), std::nullopt, false,
                         ReminderChannelId);
    } catch (const std::invalid_argument&) {
        // Already logged; a control's press ends here.
    }
}

void KVNotificationsManager::CancelPendingNotificationItem(
    const platform::PendingNotification& item) {
    const std::optional<int> id = item.notification.id;
    // Cancelling needs an id. An item without one is only logged, with nothing between the quotes.
    if (notificationManager && id) notificationManager->CancelNotification(*id);
    services().log->Info("Queueing event with text \"Cancelled notification with ID \"" +
                         IdText(id) + "\"\"");
}

void KVNotificationsManager::RescheduleNotifications() {
    // The whole pass is one change of the device's list, however many reminders it holds.
    const platform::NotificationManager::Changes changes(notificationManager);
    // Clearing first keeps repeated passes from piling up: two pauses in a row with three
    // reminders leave three pending, not six.
    CancelAllScheduledNotification();
    for (const NotificationItemData& item : scheduledItems) {
        try {
            // An exception here leaves the earlier reminders scheduled and the later ones not: if
            // the second of three has an unreadable time, only the first is pending afterwards.
            SendNotification(item);
        } catch (const std::invalid_argument&) {
            // A time that does not parse ends this pass; the error is in the log.
            return;
        }
    }
}

void KVNotificationsManager::CancelAllScheduledNotification() {
    // A message can ask for a pass before Start has initialized the manager, and then there is
    // nothing to cancel.
    if (notificationManager && notificationManager->initialized())
        notificationManager->CancelAllNotifications();
}

}  // namespace Korvalo::Game::Notification
