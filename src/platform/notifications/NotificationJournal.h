#pragma once

#include <filesystem>

#include "platform/services/LineFile.h"
#include "platform/services/WallClock.h"

namespace platform {

struct GameNotification;

// Notifications delivered where the desktop cannot show them: one JSON line per notification,
// {id, channel, title, body, due, delivered} with local times "yyyy-MM-dd HH:mm:ss", written at
// once, whole lines only.
class NotificationJournal {
  public:
    // Throws std::runtime_error naming the file when it cannot be opened for appending (or is a
    // link).
    explicit NotificationJournal(const std::filesystem::path& file);

    void Append(const GameNotification& notification, const LocalDateTime& delivered);

  private:
    LineFile out_;
};

}  // namespace platform
