#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/WallClock.h"

namespace platform {

// A channel notifications are posted on, with how the device presents them.
struct NotificationChannel {
    enum class Style { Popup, Heads, None };
    enum class LockScreenVisibility { Public, Private, Secret };

    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    bool highPriority = false;
    Style style = Style::Popup;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
    std::vector<int> vibrationPattern;  // milliseconds; empty: the device's own
};

// One notification: what it shows, on which channel (its group) and when. The id is the
// manager's, given when the notification is scheduled.
struct GameNotification {
    std::optional<int> id;
    std::string title;
    std::string body;
    std::string group;
    LocalDateTime deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
};

// A scheduled notification as the manager keeps it until it is delivered or cancelled.
struct PendingNotification {
    GameNotification notification;
    bool reschedule = false;
};

// The device's local notifications: channels, notifications scheduled for a local time, and
// their delivery. Main thread only.
class Notifications {
  public:
    virtual ~Notifications() = default;

    // Registers the channels, the first being the default one; only the first call counts.
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    [[nodiscard]] virtual bool initialized() const = 0;

    // A blank notification to fill in, or none when notifications cannot be made.
    virtual std::optional<GameNotification> CreateNotification() = 0;
    // Keeps the notification for delivery at its time and gives it its id. The record stays
    // valid until the next call that schedules or cancels.
    virtual PendingNotification& ScheduleNotification(GameNotification notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;

    // The changes between the two are kept as one (a pause replaces every reminder at once): a
    // device list written to storage is written once for all of them. No nesting.
    virtual void BeginChanges() {}
    virtual void EndChanges() {}

    // Delivers every pending notification whose time has come by `now`.
    virtual void DeliverDue(const LocalDateTime& now) = 0;
};

}  // namespace platform
