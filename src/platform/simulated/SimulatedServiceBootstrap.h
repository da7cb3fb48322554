#pragma once

#include "platform/services/ServiceBootstrap.h"

namespace platform {

class BackgroundWork;

// The services' dependency check on a device without the real services: the status it reports
// is a setting, so the unavailable path can be run; it answers from the background work.
class SimulatedServiceBootstrap final : public ServiceBootstrap {
  public:
    // `work` outlives this.
    SimulatedServiceBootstrap(DependencyStatus status, BackgroundWork& work)
        : status_(status), work_(work) {}
    // The status named by the text (as DependencyStatusName gives it); UnavailableOther for an
    // unknown name.
    static DependencyStatus StatusFromName(std::string_view name);

    ServiceApp CreateApp(const ServiceOptions& options) override;
    [[nodiscard]] ServiceApp DefaultApp() const override;
    void CheckAndFixDependencies(CheckCompleted onCompleted) override;

  private:
    DependencyStatus status_;
    BackgroundWork& work_;
    ServiceApp app_;
};

}  // namespace platform
