#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A routine threw during a frame. The frame itself completed; the message names the owner.
class RoutineFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
