#include "platform/notifications/DesktopNotifier.h"

namespace platform {

// A page has no libnotify to load: the notifier never holds one.
class LibNotify {};

// A browser cannot wake a page that is closed, and the game shows nothing while it is open, so
// in the web build no reminder is delivered: the first one that falls due fails with the reason,
// which the reminders log once, and goes to the journal.
DesktopNotifier::DesktopNotifier(Settings::Environment environment)
    : environment_(std::move(environment)) {}

DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::Show(const GameNotification&) {
    usable_ = false;
    failure_ = "reminders are not delivered in a browser, which cannot wake a closed page";
    return false;
}

}  // namespace platform
