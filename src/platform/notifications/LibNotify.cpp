/*
 * Opens libnotify at run time and fills the function pointers by name. The constructor stops at a
 * failed dlopen and otherwise calls Resolve for each function; an empty failure_ is what marks the
 * whole set as usable.
 */
#include "platform/notifications/LibNotify.h"

#include <dlfcn.h>

namespace platform {

namespace {

constexpr const char* kLibrary = "libnotify.so.4";

}  // namespace

template <class F>
void LibNotify::Resolve(F& function, const char* name) {
    // The first missing name ends the search, so failure_ keeps naming it and the later pointers
    // stay null.
    if (!failure_.empty()) return;
    // GLib's calls are found through libnotify's own dependencies.
    function = reinterpret_cast<F>(dlsym(handle_, name));
    if (!function) failure_ = std::string(kLibrary) + " has no " + name;
}

LibNotify::LibNotify() {
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call.
    handle_ = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* error = dlerror();
        failure_ = std::string("cannot load ") + kLibrary + " (" + (error ? error : "") + ")";
        return;
    }
    Resolve(notify_init, "notify_init");
    Resolve(notify_uninit, "notify_uninit");
    Resolve(notify_notification_new, "notify_notification_new");
    Resolve(notify_notification_set_timeout, "notify_notification_set_timeout");
    Resolve(notify_notification_set_hint_string, "notify_notification_set_hint_string");
    Resolve(notify_notification_show, "notify_notification_show");
    Resolve(g_bus_get_sync, "g_bus_get_sync");
    Resolve(g_dbus_connection_call_sync, "g_dbus_connection_call_sync");
    Resolve(g_variant_unref, "g_variant_unref");
    Resolve(g_object_unref, "g_object_unref");
    Resolve(g_error_free, "g_error_free");
}

}  // namespace platform
