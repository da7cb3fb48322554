/*
 * Passes the scene's notification calls on to the service, which is looked up afresh through
 * services() on each call rather than kept. Changes is the exception, as it holds the service it
 * started with.
 */
#include "platform/notifications/NotificationManager.h"

#include "platform/services/Services.h"
#include "platform/services/WallClock.h"

namespace platform {

Notifications* NotificationManager::service() const {
    return services().notifications;
}

void NotificationManager::Initialize(const std::vector<NotificationChannel>& channels) {
    if (Notifications* s = service()) s->Initialize(channels);
}

bool NotificationManager::initialized() const {
    return service() && service()->initialized();
}

std::optional<GameNotification> NotificationManager::CreateNotification() {
    if (Notifications* s = service()) return s->CreateNotification();
    return std::nullopt;
}

// Only reached with a notification from CreateNotification, so the service exists.
PendingNotification& NotificationManager::ScheduleNotification(GameNotification notification) {
    return service()->ScheduleNotification(std::move(notification));
}

void NotificationManager::CancelNotification(int id) {
    if (Notifications* s = service()) s->CancelNotification(id);
}

void NotificationManager::CancelAllNotifications() {
    if (Notifications* s = service()) s->CancelAllNotifications();
}

// Taking the pointer once means the destructor ends the changes on the very service that began
// them.
NotificationManager::Changes::Changes(NotificationManager* manager)
    : service_(manager ? manager->service() : nullptr) {
    if (service_) service_->BeginChanges();
}

NotificationManager::Changes::~Changes() {
    if (service_) service_->EndChanges();
}

void NotificationManager::Update() {
    // In the foreground, or without a clock, this does nothing, and due notifications stay with
    // the service until a later frame.
    if (inBackground_ && service() && services().clock)
        service()->DeliverDue(services().clock->LocalNow());
}

}  // namespace platform
