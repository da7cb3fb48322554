/*
 * Keeps the pending list in memory and mirrors its changes to the table through Store, which turns
 * a refused write into a false return. Between BeginChanges and EndChanges the table is left
 * alone, and then it is replaced whole. Positive ids belong to notifications the table took or
 * that wait for the group's write, negative ones to those it refused. DeliverDue takes the due
 * entries out and hands them to the desktop or the journal.
 */
#include "platform/notifications/DesktopNotifications.h"

#include <stdexcept>
#include <string>

#include "platform/services/Log.h"

namespace platform {

DesktopNotifications::DesktopNotifications(SqliteStore& store, const std::filesystem::path& journal,
                                           Log& log, Settings::Environment environment)
    : table_(store), journal_(journal), desktop_(std::move(environment)), log_(log) {
    // Loaded rows keep their ids and new ones start above the last id, so the two cannot clash.
    nextId_ = table_.LastId() + 1;
    for (GameNotification& left : table_.All()) pending_.push_back({std::move(left), false});
}

std::filesystem::path DesktopNotifications::JournalIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "notifications.ndjson";
}

// An empty channel list leaves initialized() false, so a later call can still set the channels.
void DesktopNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    if (initialized()) return;
    channels_ = channels;
}

std::optional<GameNotification> DesktopNotifications::CreateNotification() {
    return GameNotification{};
}

template <class Write>
bool DesktopNotifications::Store(Write write) {
    try {
        write();
        tableFailing_ = false;
        return true;
    } catch (const std::runtime_error& error) {
        if (!tableFailing_) log_.Error(std::string(error.what()) + "; kept in memory only");
        tableFailing_ = true;
        return false;
    }
}

// The id is used up only when the insert succeeds or a group defers it: with nextId_ at 5, a first
// refused insert gives -1 and the next try gets 5 again. The returned reference points into
// pending_ and is good only until that list next changes.
PendingNotification& DesktopNotifications::ScheduleNotification(GameNotification notification) {
    notification.id = nextId_;
    if (grouped_ || Store([&] { table_.Insert(notification); })) {
        ++nextId_;
    } else {
        notification.id = --unsavedId_;
    }
    pending_.push_back({std::move(notification), false});
    return pending_.back();
}

void DesktopNotifications::CancelNotification(int id) {
    if (!grouped_) Store([&] { table_.Remove(id); });
    std::erase_if(pending_, [id](const PendingNotification& p) { return p.notification.id == id; });
}

void DesktopNotifications::CancelAllNotifications() {
    if (!grouped_) Store([&] { table_.Replace({}); });
    pending_.clear();
}

void DesktopNotifications::BeginChanges() {
    grouped_ = true;
    groupFirstId_ = nextId_;
}

void DesktopNotifications::EndChanges() {
    if (!grouped_) return;
    grouped_ = false;
    // The table is made to hold what is pending, but for those it refused earlier.
    std::vector<GameNotification> kept;
    for (const PendingNotification& p : pending_) {
        if (*p.notification.id > 0) kept.push_back(p.notification);
    }
    if (Store([&] { table_.Replace(kept); })) return;
    // The table holds what it held before the group, whose ids may be handed out again.
    for (PendingNotification& p : pending_) {
        // With a group that started at 7, its 7 and 8 become -1 and -2 if no id was refused
        // before.
        if (*p.notification.id >= groupFirstId_) p.notification.id = --unsavedId_;
    }
    nextId_ = groupFirstId_;
}

void DesktopNotifications::DeliverDue(const LocalDateTime& now) {
    // Delivered ones leave the list first, so a delivery can never run twice.
    std::vector<GameNotification> due;
    std::erase_if(pending_, [&](PendingNotification& p) {
        // One due exactly now is delivered too.
        if (p.notification.deliveryTime > now) return false;
        due.push_back(std::move(p.notification));
        return true;
    });
    for (const GameNotification& notification : due) {
        if (!grouped_) Store([&] { table_.Remove(*notification.id); });
        Deliver(notification, now);
    }
}

void DesktopNotifications::Deliver(const GameNotification& notification, const LocalDateTime& now) {
    if (desktop_.Show(notification)) return;
    if (desktop_.failure() != told_) {
        told_ = desktop_.failure();
        log_.Info("Desktop notifications unavailable: " + told_ +
                  "; reminders go to notifications.ndjson");
    }
    journal_.Append(notification, now);
}

}  // namespace platform
