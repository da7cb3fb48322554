#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/Notifications.h"

namespace platform {

// The scene's way to the device's local notifications (the Notifications service). While the
// app is in the background it hands due notifications over for delivery each frame; in the
// foreground they wait, as the game withdraws them when the player returns. Without the
// service it makes no notifications and cancels nothing.
class NotificationManager : public Component {
  public:
    void Initialize(const std::vector<NotificationChannel>& channels);
    bool Initialized() const;
    std::optional<GameNotification> CreateNotification();
    PendingNotification& ScheduleNotification(GameNotification notification);
    void CancelNotification(int id);
    void CancelAllNotifications();

    void Update() override;
    void OnApplicationPause(bool paused) override { inBackground_ = paused; }

  private:
    Notifications* service() const;

    bool inBackground_ = false;
};

}  // namespace platform
