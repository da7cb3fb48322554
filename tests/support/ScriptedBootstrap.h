#pragma once

#include <utility>

#include "platform/services/ServiceBootstrap.h"

// A dependency check that completes when the test says so, with the status the test picks.
class ScriptedBootstrap final : public platform::ServiceBootstrap {
  public:
    platform::ServiceOptions options;  // as the game passed them

    platform::ServiceApp CreateApp(const platform::ServiceOptions& o) override {
        options = o;
        return {"created", o.projectId};
    }
    [[nodiscard]] platform::ServiceApp DefaultApp() const override {
        return {"default", options.projectId};
    }
    void CheckAndFixDependencies(CheckCompleted onCompleted) override {
        pending_ = std::move(onCompleted);
    }

    [[nodiscard]] bool checking() const { return static_cast<bool>(pending_); }
    void Complete(platform::DependencyStatus status) {
        if (auto done = std::exchange(pending_, {})) done(status);
    }

  private:
    CheckCompleted pending_;
};
