#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/services/MessageDispatcher.h"
#include "platform/services/Notifications.h"
#include "scaffolding/Singleton.h"
#include "services/NotificationItemData.h"

namespace platform {
class NotificationManager;
}

namespace Korvalo::Game::Notification {

// Schedules the reminders while the app is in the background and withdraws them a second after
// it starts and after each return, through the platform's notification manager on the same
// scene object.
class KVNotificationsManager : public Singleton<KVNotificationsManager> {
  public:
    static constexpr std::string_view ChannelId = "game_channel0";
    static constexpr std::string_view ReminderChannelId = "reminder_channel1";
    static constexpr std::string_view NewsChannelId = "news_channel2";
    static constexpr std::string_view RESTART_ALL_NOTIFICATION = "RESTART_ALL_NOTIFICATION";
    static constexpr std::string_view UPDATE_NOTIFICATION = "UPDATE_NOTIFICATION";
    static constexpr std::string_view RESET_ALL_NOTIFICATION = "RESET_ALL_NOTIFICATION";

    platform::NotificationManager* notificationManager = nullptr;  // scene, or found at creation
    std::vector<NotificationItemData> scheduledItems;              // scene: scheduled at a pause

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;

    // Schedules one reminder from its definition; the icons come from the definition. Throws
    // std::invalid_argument, after logging it, when a DailyTime's time does not parse.
    void SendNotification(const NotificationItemData& data, std::optional<int> badgeNumber = {},
                          bool reschedule = false, std::string_view channelId = {},
                          std::string_view smallIcon = {}, std::string_view largeIcon = {});
    void SendNotification(std::string_view title, std::string_view body,
                          const platform::LocalDateTime& deliveryTime,
                          std::optional<int> badgeNumber = {}, bool reschedule = false,
                          std::string_view channelId = {}, std::string_view smallIcon = {},
                          std::string_view largeIcon = {});
    // Posts the reminder at `index` of scheduledItems on the reminder channel.
    void OnPlayReminder(int index);
    void CancelPendingNotificationItem(const platform::PendingNotification& item);

  private:
    struct Post {
        std::string_view title;
        std::string_view body;
        platform::LocalDateTime deliveryTime;
        std::string_view smallIcon;
        std::string_view largeIcon;
        const char* timePattern;  // how the log shows the delivery time
    };
    void Queue(const Post& post, std::optional<int> badgeNumber, bool reschedule,
               std::string_view channelId);
    void RescheduleNotifications();
    void CancelAllScheduledNotification();

    std::vector<platform::MessageDispatcher::Subscription> subscriptions_;
};

}  // namespace Korvalo::Game::Notification
