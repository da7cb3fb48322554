#pragma once

#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <string>
#include <string_view>

namespace platform {

// UTF-8 and ICU's UTF-16 strings, and ICU's error codes as exceptions.
std::string Utf8(const icu::UnicodeString& text);
icu::UnicodeString Unicode(std::string_view text);
// Throws std::runtime_error naming `what` and the error when `status` is a failure.
void CheckIcu(UErrorCode status, std::string_view what);

}  // namespace platform
