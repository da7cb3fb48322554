/*
 * Reports a preset dependency status and keeps one app record. CreateApp fills the record that
 * DefaultApp returns, so a DefaultApp call made earlier gets an empty one.
 */
#include "platform/simulated/SimulatedServiceBootstrap.h"

#include <array>

#include "platform/services/BackgroundWork.h"

namespace platform {

DependencyStatus SimulatedServiceBootstrap::StatusFromName(std::string_view name) {
    // The names are matched against this list only: a status left out of it reads as
    // UnavailableOther even when its name is spelled right.
    constexpr std::array all{DependencyStatus::Available,
                             DependencyStatus::UnavailableDisabled,
                             DependencyStatus::UnavailableInvalid,
                             DependencyStatus::UnavailableMissing,
                             DependencyStatus::UnavailablePermission,
                             DependencyStatus::UnavailableUpdating,
                             DependencyStatus::UnavailableUpdaterequired,
                             DependencyStatus::UnavailableOther};
    for (DependencyStatus status : all) {
        if (DependencyStatusName(status) == name) return status;
    }
    return DependencyStatus::UnavailableOther;
}

ServiceApp SimulatedServiceBootstrap::CreateApp(const ServiceOptions& options) {
    app_ = {"__FIRAPP_DEFAULT", options.projectId};
    return app_;
}

ServiceApp SimulatedServiceBootstrap::DefaultApp() const {
    return app_;
}

void SimulatedServiceBootstrap::CheckAndFixDependencies(CheckCompleted onCompleted) {
    // The status is copied and the callback moved into the job, so the job does not reach back
    // into this object.
    work_.Run([status = status_, done = std::move(onCompleted)] { done(status); });
}

}  // namespace platform
