#pragma once

#include <filesystem>
#include <fstream>

#include "platform/services/WallClock.h"

namespace platform {

struct GameNotification;

// Notifications delivered where the desktop cannot show them: one JSON line per notification,
// {id, channel, title, body, due, delivered} with local times "yyyy-MM-dd HH:mm:ss", flushed
// as it is written.
class NotificationJournal {
  public:
    // Throws std::runtime_error naming the file when it cannot be opened for appending.
    explicit NotificationJournal(const std::filesystem::path& file);

    void Append(const GameNotification& notification, const LocalDateTime& delivered);

  private:
    std::ofstream out_;
};

}  // namespace platform
