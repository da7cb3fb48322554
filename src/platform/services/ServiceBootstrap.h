#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The result of the online services' dependency check; only Available lets them start.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

// What identifies this app to the online services (settings of the deployment).
struct ServiceOptions {
    std::string apiKey;
    std::string appId;
    std::string projectId;
};

// A handle of the online services' app.
struct ServiceApp {
    std::string name;
    std::string projectId;
};

// Starts the online services: creates their app and checks, and where it can fixes, their
// dependencies on the device.
class ServiceBootstrap {
  public:
    using CheckCompleted = std::function<void(DependencyStatus)>;

    virtual ~ServiceBootstrap() = default;
    virtual ServiceApp CreateApp(const ServiceOptions& options) = 0;
    // The default app, once the check has succeeded.
    [[nodiscard]] virtual ServiceApp DefaultApp() const = 0;
    // Asynchronous: onCompleted runs once, on a worker thread.
    virtual void CheckAndFixDependencies(CheckCompleted onCompleted) = 0;
};

}  // namespace platform
