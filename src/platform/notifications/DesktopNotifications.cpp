#include "platform/notifications/DesktopNotifications.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/services/Log.h"

namespace platform {

DesktopNotifications::DesktopNotifications(const std::filesystem::path& database,
                                           const std::filesystem::path& journal, Log& log,
                                           Settings::Environment environment)
    : table_(database), journal_(journal), desktop_(std::move(environment)), log_(log) {
    for (GameNotification& left : table_.All()) pending_.push_back({std::move(left), false});
}

std::filesystem::path DesktopNotifications::JournalIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "notifications.ndjson";
}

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

PendingNotification& DesktopNotifications::ScheduleNotification(GameNotification notification) {
    int id = 0;
    if (!Store([&] { id = table_.Insert(notification); })) {
        id = --unsavedId_;
    } else if (grouped_) {
        groupedIds_.push_back(id);
    }
    notification.id = id;
    pending_.push_back({std::move(notification), false});
    return pending_.back();
}

void DesktopNotifications::CancelNotification(int id) {
    Store([&] { table_.Remove(id); });
    std::erase_if(pending_, [id](const PendingNotification& p) { return p.notification.id == id; });
}

void DesktopNotifications::CancelAllNotifications() {
    Store([&] { table_.RemoveAll(); });
    pending_.clear();
}

void DesktopNotifications::BeginChanges() {
    groupedIds_.clear();
    grouped_ = Store([&] { table_.Begin(); });
}

void DesktopNotifications::EndChanges() {
    if (!grouped_) return;
    grouped_ = false;
    if (Store([&] { table_.Commit(); })) return;
    // The table forgot the group, and may hand its ids out again.
    table_.Rollback();
    for (PendingNotification& p : pending_) {
        if (std::find(groupedIds_.begin(), groupedIds_.end(), *p.notification.id) !=
            groupedIds_.end()) {
            p.notification.id = --unsavedId_;
        }
    }
}

void DesktopNotifications::DeliverDue(const LocalDateTime& now) {
    // Delivered ones leave the list first, so a delivery can never run twice.
    std::vector<GameNotification> due;
    std::erase_if(pending_, [&](PendingNotification& p) {
        if (p.notification.deliveryTime > now) return false;
        due.push_back(std::move(p.notification));
        return true;
    });
    for (const GameNotification& notification : due) {
        Store([&] { table_.Remove(*notification.id); });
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
