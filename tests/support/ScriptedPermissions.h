#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/services/Permissions.h"

// Permissions the test grants up front; requests are recorded and never answered.
class ScriptedPermissions final : public platform::Permissions {
  public:
    std::set<std::string, std::less<>> granted;
    std::vector<std::string> requests;

    [[nodiscard]] bool HasPermission(std::string_view permission) const override {
        return granted.contains(permission);
    }
    void RequestPermission(std::string_view permission) override {
        requests.emplace_back(permission);
    }
};
