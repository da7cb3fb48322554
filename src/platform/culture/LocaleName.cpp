/*
 * Reads the locale's name from the environment as written and, in a separate step, turns POSIX
 * spellings into the hyphenated tags that locale data is looked up by.
 */
#include "platform/culture/LocaleName.h"

#include <optional>

#include "platform/services/Settings.h"

namespace platform {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto lastChar = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, lastChar - first + 1);
}

}  // namespace

std::string NormalizeLocaleName(std::string_view localeName) {
    std::string_view name = Trim(localeName);
    // POSIX form language[_territory][.codeset][@modifier]: drop codeset and modifier.
    name = name.substr(0, name.find_first_of(".@"));
    // Compared after the codeset is cut, so "C.UTF-8" arrives here as "C".
    if (name.empty() || name == "C" || name == "POSIX") {
        return "en-US";
    }
    std::string tag(name);
    for (char& c : tag) {
        if (c == '_') {
            c = '-';
        }
    }
    return tag;
}

std::string LocaleNameFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const std::optional<std::string> value = Settings::ProcessVariable(variable);
        // A variable set to nothing counts as unset: an empty LC_ALL lets LANG decide.
        if (value && !value->empty()) {
            return *value;
        }
    }
    return {};
}

}  // namespace platform
