#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/services/Notifications.h"

namespace platform {

class SqliteStore;

// The pending notifications in a table of their own, pending_notifications, in the saved
// game's SQLite file, on the saved-state store's own connection (the store holds the file for
// itself while it is open); it never touches the store's table: notifications are not part of
// the saved state. Ids are never reused within a file: the table's sequence keeps the highest
// one it ever held. Every change is its own transaction with bound parameters, and no
// transaction is left open between calls. Throws std::runtime_error naming the file and
// SQLite's reason when a statement fails.
class NotificationTable {
  public:
    // The store must outlive the table.
    explicit NotificationTable(SqliteStore& store);
    ~NotificationTable();
    NotificationTable(const NotificationTable&) = delete;
    NotificationTable& operator=(const NotificationTable&) = delete;

    // Every pending notification, oldest id first.
    [[nodiscard]] std::vector<GameNotification> All() const;
    // The highest id the table ever held; 0 for none.
    [[nodiscard]] int LastId() const;
    // Stores the notification under its id, which must be above LastId().
    void Insert(const GameNotification& notification);
    void Remove(int id);
    // Makes the table hold exactly `notifications` (each under its id), in one transaction: all
    // of it, or (on a failure, thrown) nothing.
    void Replace(const std::vector<GameNotification>& notifications);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
