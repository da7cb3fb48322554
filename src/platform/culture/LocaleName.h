#pragma once

#include <string>
#include <string_view>

namespace platform {

// "de_DE.UTF-8" -> "de-DE", "de_DE@euro" -> "de-DE"; "C" / "POSIX" / "" -> "en-US". No check
// that the locale exists.
std::string NormalizeLocaleName(std::string_view localeName);

// The locale named by LC_ALL, else LANG, as written (empty when neither is set).
std::string LocaleNameFromEnvironment();

}  // namespace platform
