/*
 * Decides once whether desktop notifications can be used, then shows them one by one. The first
 * Show runs Probe, then notify_init, and keeps the answer in usable_, so a failed start is not
 * tried again, while the refusal of a single notification leaves usable_ true and the next Show
 * tries afresh. The destructor shuts libnotify down only if that start succeeded.
 */
#include "platform/notifications/DesktopNotifier.h"

#include <filesystem>

#include "platform/notifications/LibNotify.h"
#include "platform/services/Notifications.h"

namespace platform {

namespace {

constexpr const char* kAppName = "Skylift";
// How long the notification service may take to answer the first call.
constexpr int kProbeTimeoutMs = 1000;
// How long a shown reminder stays on screen.
constexpr int kShowMilliseconds = 8000;

// Drops one reference through the loaded library's g_object_unref, so lib must still be alive when
// the pointer goes.
template <class T>
struct GFree {
    const LibNotify* lib;
    void operator()(T* object) const noexcept { lib->g_object_unref(object); }
};

// Frees the error once its text is copied, so the caller must not use it afterwards; a null error
// gives a general text.
std::string TakeMessage(const LibNotify& lib, GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) lib.g_error_free(error);
    return message;
}

}  // namespace

DesktopNotifier::DesktopNotifier(Settings::Environment environment)
    : environment_(std::move(environment)) {}

DesktopNotifier::~DesktopNotifier() {
    if (usable_.value_or(false)) lib_->notify_uninit();
}

std::string DesktopNotifier::Probe() {
    // Without an address or the user's bus socket there is nothing to wait for.
    const bool address = environment_("DBUS_SESSION_BUS_ADDRESS").has_value();
    const auto runtime = environment_("XDG_RUNTIME_DIR");
    // With an error code, exists returns false instead of throwing when the path cannot be
    // checked.
    std::error_code ignored;
    if (!address && !(runtime && std::filesystem::exists(*runtime + "/bus", ignored)))
        return "no session bus";

    lib_ = std::make_unique<LibNotify>();
    if (!lib_->loaded()) return lib_->failure();
    const LibNotify& lib = *lib_;
    GError* error = nullptr;
    std::unique_ptr<GDBusConnection, GFree<GDBusConnection>> bus(
        lib.g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error), {&lib});
    if (!bus) return "no session bus (" + TakeMessage(lib, error) + ")";
    // Only the arrival of an answer counts; its content is dropped unread. The no-auto-start flag
    // keeps the bus from launching a service just for this check.
    GVariant* reply = lib.g_dbus_connection_call_sync(
        bus.get(), "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
        "org.freedesktop.Notifications", "GetServerInformation", nullptr, nullptr,
        G_DBUS_CALL_FLAGS_NO_AUTO_START, kProbeTimeoutMs, nullptr, &error);
    if (!reply) return "the notification service does not answer (" + TakeMessage(lib, error) + ")";
    lib.g_variant_unref(reply);
    return {};
}

bool DesktopNotifier::Show(const GameNotification& notification) {
    if (!usable_) {
        failure_ = Probe();
        // notify_init is reached only after an empty Probe, since otherwise lib_ may be null.
        if (failure_.empty() && !lib_->notify_init(kAppName)) failure_ = "libnotify did not start";
        usable_ = failure_.empty();
    }
    if (!*usable_) return false;

    const LibNotify& lib = *lib_;
    std::unique_ptr<NotifyNotification, GFree<NotifyNotification>> shown(
        lib.notify_notification_new(notification.title.c_str(), notification.body.c_str(), nullptr),
        {&lib});
    lib.notify_notification_set_timeout(shown.get(), kShowMilliseconds);
    lib.notify_notification_set_hint_string(shown.get(), "x-skylift-channel",
                                            notification.group.c_str());
    GError* error = nullptr;
    if (!lib.notify_notification_show(shown.get(), &error)) {
        failure_ = "the notification service refused it (" + TakeMessage(lib, error) + ")";
        return false;
    }
    return true;
}

}  // namespace platform
