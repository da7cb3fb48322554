/*
 * Converts between UTF-8 and ICU's UTF-16 strings, and turns a failed ICU status into an exception
 * naming the step.
 */
#include "platform/culture/IcuText.h"

#include <fmt/format.h>

#include <stdexcept>

namespace platform {

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

void CheckIcu(UErrorCode status, std::string_view what) {
    // ICU's warning codes do not count as failures and pass.
    if (U_FAILURE(status)) {
        throw std::runtime_error(fmt::format("ICU: {}: {}", what, u_errorName(status)));
    }
}

}  // namespace platform
