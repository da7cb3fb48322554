/*
 * Turns each delivered notification into one JSON object and hands it, newline included, to the
 * line file in a single call.
 */
#include "platform/notifications/NotificationJournal.h"

#include <nlohmann/json.hpp>

#include "platform/services/Notifications.h"
#include "platform/services/Timestamp.h"

namespace platform {

NotificationJournal::NotificationJournal(const std::filesystem::path& file) : out_(file) {}

void NotificationJournal::Append(const GameNotification& notification,
                                 const LocalDateTime& delivered) {
    // The ordered variant keeps keys as assigned here; plain json would sort them by name.
    nlohmann::ordered_json line;
    line["id"] = notification.id.value_or(0);
    line["channel"] = notification.group;
    line["title"] = notification.title;
    line["body"] = notification.body;
    line["due"] = FormatTimestamp(notification.deliveryTime);
    line["delivered"] = FormatTimestamp(delivered);
    out_.Append(line.dump() + '\n');
}

}  // namespace platform
