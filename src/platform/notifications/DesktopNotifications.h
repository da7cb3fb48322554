#pragma once

#include <filesystem>
#include <vector>

#include "platform/notifications/DesktopNotifier.h"
#include "platform/notifications/NotificationJournal.h"
#include "platform/notifications/NotificationTable.h"
#include "platform/services/Notifications.h"

namespace platform {

class Log;
class SqliteStore;

// The desktop's local notifications. Pending notifications live in their table in the saved
// game's file, so what an earlier run left is pending again at start (until the game cancels
// it). A notification that falls due is shown on the desktop; when the desktop cannot show
// notifications the log says why (once per reason) and each one goes to notifications.ndjson
// instead. A write the table refuses (a full disk) is logged and the run goes on with the list
// in memory: the game never ends for it.
class DesktopNotifications final : public Notifications {
  public:
    // The table goes into `store`'s file, on its connection; the store must outlive this.
    DesktopNotifications(SqliteStore& store, const std::filesystem::path& journal, Log& log,
                         Settings::Environment environment = Settings::ProcessEnvironment());

    // The journal's file in a data directory: <dataDir>/notifications.ndjson.
    static std::filesystem::path JournalIn(const std::filesystem::path& dataDirectory);

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    [[nodiscard]] bool initialized() const override { return !channels_.empty(); }
    std::optional<GameNotification> CreateNotification() override;
    PendingNotification& ScheduleNotification(GameNotification notification) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;
    // The changes between the two are held in memory and written at the end in one
    // transaction of the table; should it fail, what the group scheduled stays pending in memory
    // only, as after any refused write.
    void BeginChanges() override;
    void EndChanges() override;
    void DeliverDue(const LocalDateTime& now) override;

    [[nodiscard]] const std::vector<PendingNotification>& pending() const { return pending_; }

  private:
    void Deliver(const GameNotification& notification, const LocalDateTime& now);
    // Runs a write of the table; false (and a log line, once until one succeeds) when refused.
    template <class Write>
    bool Store(Write write);

    NotificationTable table_;
    NotificationJournal journal_;
    DesktopNotifier desktop_;
    Log& log_;
    std::string told_;  // the failure the log last gave
    bool tableFailing_ = false;
    int nextId_ = 1;     // above every id the table ever held
    int unsavedId_ = 0;  // ids below 0 for notifications the table refused
    bool grouped_ = false;
    int groupFirstId_ = 0;  // the first id the open group gave
    std::vector<NotificationChannel> channels_;
    std::vector<PendingNotification> pending_;
};

}  // namespace platform
