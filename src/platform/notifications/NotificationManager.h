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
    [[nodiscard]] bool initialized() const;
    std::optional<GameNotification> CreateNotification();
    PendingNotification& ScheduleNotification(GameNotification notification);
    void CancelNotification(int id);
    void CancelAllNotifications();

    // Keeps the changes made while it lives as one (see Notifications::BeginChanges); a null
    // manager keeps nothing.
    class Changes {
      public:
        explicit Changes(NotificationManager* manager);
        ~Changes();
        Changes(const Changes&) = delete;
        Changes& operator=(const Changes&) = delete;

      private:
        Notifications* service_;
    };

    void Update() override;
    void OnApplicationPause(bool paused) override { inBackground_ = paused; }

  private:
    [[nodiscard]] Notifications* service() const;

    bool inBackground_ = false;
};

}  // namespace platform
