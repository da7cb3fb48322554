#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/ServiceBootstrap.h"

namespace platform {

// The services' dependency check on a device without the real services: the status it reports
// is a setting, so the unavailable path can be run; it answers on a worker thread.
class SimulatedServiceBootstrap final : public ServiceBootstrap {
  public:
    explicit SimulatedServiceBootstrap(DependencyStatus status) : status_(status) {}
    // The status named by the text (as DependencyStatusName gives it); UnavailableOther for an
    // unknown name.
    static DependencyStatus StatusFromName(std::string_view name);

    ServiceApp CreateApp(const ServiceOptions& options) override;
    [[nodiscard]] ServiceApp DefaultApp() const override;
    void CheckAndFixDependencies(CheckCompleted onCompleted) override;

  private:
    DependencyStatus status_;
    ServiceApp app_;
    std::mutex mutex_;
    std::vector<std::jthread> workers_;  // joined before the bootstrap goes
};

}  // namespace platform
