#pragma once

#include <filesystem>
#include <vector>

#include "services/NotificationItemData.h"

namespace platform {
class Log;
}

namespace Korvalo::Game::Notification {

// Reads reminder definitions from a JSON file {"reminders": [ ... ]}, each with
//   name, title, id, description, timeType ("AfterMinutes", "DailyTime", "DailyDateTime",
//   "ExactlyDateTime"), and as its type needs: hours, minutes, seconds (default 0), dateTime
//   (required for DailyTime), timeZone (default 7), smallIconId, largeIconId (default "").
// Throws CatalogError naming the file, the entry and the field of the first fault. A definition
// of a type with no time rule of its own gets a warning in the log.
std::vector<NotificationItemData> LoadNotificationItems(const std::filesystem::path& file,
                                                        platform::Log& log);

}  // namespace Korvalo::Game::Notification
