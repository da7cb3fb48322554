#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/Settings.h"

namespace platform {

struct GameNotification;
class LibNotify;

// Shows notifications on the desktop through libnotify (loaded by the first Show) and the
// freedesktop notification service on the session bus. The first Show checks that the bus exists
// and that the service answers within a second; when it does not, every Show of the run fails at
// once.
class DesktopNotifier {
  public:
    // The environment tells whether there is a session bus to try.
    explicit DesktopNotifier(Settings::Environment environment = Settings::ProcessEnvironment());
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // True when the notification was handed to the desktop; otherwise why not is in
    // failure().
    bool Show(const GameNotification& notification);
    [[nodiscard]] const std::string& failure() const { return failure_; }

  private:
    // Empty when the service answers; otherwise why it cannot be used. Loads libnotify only
    // when there is a session bus to try.
    [[nodiscard]] std::string Probe();

    Settings::Environment environment_;
    std::unique_ptr<LibNotify> lib_;
    std::optional<bool> usable_;
    std::string failure_;
};

}  // namespace platform
