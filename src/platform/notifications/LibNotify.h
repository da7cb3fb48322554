#pragma once

#include <gio/gio.h>
#include <libnotify/notify.h>

#include <string>

namespace platform {

// libnotify and the GLib calls the desktop notifier makes, loaded on first use: a run that
// shows no reminder (a headless run, an export, a simulation) loads none of the desktop's
// libraries, and a machine without libnotify still plays, only without desktop reminders.
class LibNotify {
  public:
    // Loads the library; when it cannot, every pointer is null and failure() says why.
    LibNotify();
    LibNotify(const LibNotify&) = delete;
    LibNotify& operator=(const LibNotify&) = delete;

    [[nodiscard]] bool loaded() const { return failure_.empty(); }
    [[nodiscard]] const std::string& failure() const { return failure_; }

    decltype(&::notify_init) notify_init = nullptr;
    decltype(&::notify_uninit) notify_uninit = nullptr;
    decltype(&::notify_notification_new) notify_notification_new = nullptr;
    decltype(&::notify_notification_set_timeout) notify_notification_set_timeout = nullptr;
    decltype(&::notify_notification_set_hint_string) notify_notification_set_hint_string = nullptr;
    decltype(&::notify_notification_show) notify_notification_show = nullptr;
    decltype(&::g_bus_get_sync) g_bus_get_sync = nullptr;
    decltype(&::g_dbus_connection_call_sync) g_dbus_connection_call_sync = nullptr;
    decltype(&::g_variant_unref) g_variant_unref = nullptr;
    decltype(&::g_object_unref) g_object_unref = nullptr;
    decltype(&::g_error_free) g_error_free = nullptr;

  private:
    template <class F>
    void Resolve(F& function, const char* name);

    // Never closed: GLib keeps threads and type registrations that outlive any unload.
    void* handle_ = nullptr;
    std::string failure_;
};

}  // namespace platform
