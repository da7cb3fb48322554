/*
 * Answers the notification calls from public fields that a test reads or sets. Scheduling numbers
 * a notification and files it in both the scheduled list, which keeps it for good, and the pending
 * list, from which a cancel or a delivery takes it out. The begin and end calls are just counted,
 * and comparing the two counts shows whether a notification was scheduled inside a bracket.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/Notifications.h"

// Keeps what the game asks of the device's notifications: the channels, every notification
// scheduled (with the ids it was given), what is still pending and each cancel.
class RecordingNotifications final : public platform::Notifications {
  public:
    void Initialize(const std::vector<platform::NotificationChannel>& list) override {
        // The first non-empty list stays; later calls are counted but change no channels.
        if (channels.empty()) channels = list;
        ++initializeCalls;
    }
    [[nodiscard]] bool initialized() const override { return !channels.empty(); }
    std::optional<platform::GameNotification> CreateNotification() override {
        if (!makesNotifications) return std::nullopt;
        return platform::GameNotification{};
    }
    platform::PendingNotification& ScheduleNotification(
        platform::GameNotification notification) override {
        // Replaces whatever id the caller set: the first notification gets 1, the next 2, and a
        // cancelled id is not given out again.
        notification.id = nextId++;
        if (changesBegun > changesEnded) ++scheduledWithinChanges;
        scheduled.push_back(notification);
        pending.push_back({notification, false});
        // The reference points into the vector, so a later schedule, cancel or delivery can
        // invalidate it.
        return pending.back();
    }
    void CancelNotification(int id) override {
        // Recorded even when no pending notification has this id.
        cancelled.push_back(id);
        std::erase_if(pending, [id](const auto& p) { return p.notification.id == id; });
    }
    void CancelAllNotifications() override {
        ++cancelAllCalls;
        pending.clear();
    }
    void BeginChanges() override { ++changesBegun; }
    void EndChanges() override { ++changesEnded; }
    void DeliverDue(const platform::LocalDateTime& now) override {
        // A notification due exactly now is delivered. Those due together arrive in the order they
        // were scheduled, not by delivery time.
        std::erase_if(pending, [&](const auto& p) {
            if (p.notification.deliveryTime > now) return false;
            delivered.push_back(p.notification);
            return true;
        });
    }

    bool makesNotifications = true;
    int nextId = 1;
    int initializeCalls = 0;
    int cancelAllCalls = 0;
    int changesBegun = 0;
    int changesEnded = 0;
    int scheduledWithinChanges = 0;
    std::vector<platform::NotificationChannel> channels;
    std::vector<platform::GameNotification> scheduled;
    std::vector<platform::PendingNotification> pending;
    std::vector<platform::GameNotification> delivered;
    std::vector<int> cancelled;
};
