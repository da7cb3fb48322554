#pragma once

#include <set>
#include <string>

#include "platform/services/Permissions.h"

namespace platform {

// Runtime permissions on a device without a permission dialog: the player's answer to every
// request is a setting.
class SimulatedPermissions final : public Permissions {
  public:
    explicit SimulatedPermissions(bool grantOnRequest) : grantOnRequest_(grantOnRequest) {}

    [[nodiscard]] bool HasPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission) override;

  private:
    bool grantOnRequest_;
    std::set<std::string, std::less<>> granted_;
};

}  // namespace platform
