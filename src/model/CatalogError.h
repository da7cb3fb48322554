#pragma once

#include "platform/services/DataFileError.h"

// A catalog file that cannot be read, does not parse or breaks a rule the game relies on. The
// message names the file, the record and the field.
using CatalogError = platform::DataFileError;
