#pragma once

#include <string_view>

namespace platform {

// The platform's runtime permissions.
class Permissions {
  public:
    virtual ~Permissions() = default;
    [[nodiscard]] virtual bool HasPermission(std::string_view permission) const = 0;
    // Shows the platform's request; the answer is not awaited.
    virtual void RequestPermission(std::string_view permission) = 0;
};

}  // namespace platform
