#pragma once

#include <stdexcept>

namespace platform {

// A data file of the game (a catalog, the scene values, the reminders, the model players) that
// cannot be read, does not parse or breaks a rule the game relies on. The message names the
// file and, for a fault in one entry, the entry and the field.
class DataFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
