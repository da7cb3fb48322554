#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/services/Notifications.h"

namespace platform {

// The pending notifications in a table of their own, pending_notifications, in the saved
// game's SQLite file. It opens its own connection to that file after the saved-state store
// has made it, and never touches the store's table: notifications are not part of the saved
// state. Ids come from the table and are never reused within a file. Every change is its own
// transaction with bound parameters, unless changes are grouped between Begin and Commit. Throws
// std::runtime_error naming the file and SQLite's reason when the file cannot be opened or a
// statement fails.
class NotificationTable {
  public:
    explicit NotificationTable(const std::filesystem::path& file);
    ~NotificationTable();
    NotificationTable(const NotificationTable&) = delete;
    NotificationTable& operator=(const NotificationTable&) = delete;

    // Every pending notification, oldest id first.
    [[nodiscard]] std::vector<GameNotification> All() const;
    // Stores the notification and returns its new id.
    int Insert(const GameNotification& notification);
    void Remove(int id);
    void RemoveAll();

    // One transaction around the changes from Begin to Commit; Rollback forgets them (and never
    // throws).
    void Begin();
    void Commit();
    void Rollback() noexcept;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
