#pragma once

#include <string_view>

namespace platform {

// The debug log: plain text lines at info or error level.
class Log {
  public:
    virtual ~Log() = default;
    virtual void Info(std::string_view line) = 0;
    virtual void Error(std::string_view line) = 0;
};

}  // namespace platform
