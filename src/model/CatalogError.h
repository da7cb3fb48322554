#pragma once

#include <stdexcept>

// A catalog file that cannot be read, does not parse or breaks a rule the game relies on. The
// message names the file, the record and the field.
class CatalogError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
