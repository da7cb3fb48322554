/*
 * Fills the culture structures from JSON handed over by the JavaScript side. Both loaders go
 * through ReadLocale, which fetches and parses the text anew on each call and throws when the
 * locale is unknown; they then copy out the fields they need, so no parsed data is kept here
 * between calls.
 */
#include "platform/culture/LocaleData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/culture/DatePattern.h"

// From locale-data.js: the locale's data from the JavaScript engine's Intl as JSON ({"error":
// ...} when it has none), kept until copied out; the length with its terminator.
extern "C" int skylift_locale_json(const char* requested);
extern "C" void skylift_copy_locale_json(char* out, int size);

namespace platform {

namespace {

nlohmann::json ReadLocale(std::string_view localeName) {
    const std::string name(localeName);
    // The returned length counts the terminator, so the buffer has room for it and pop_back drops
    // it before parsing: {"a":1} would come back as 8, and 7 characters are parsed.
    std::string json(static_cast<std::size_t>(skylift_locale_json(name.c_str())), '\0');
    skylift_copy_locale_json(json.data(), static_cast<int>(json.size()));
    json.pop_back();
    nlohmann::json read = nlohmann::json::parse(json);
    if (read.contains("error")) {
        throw std::runtime_error(
            fmt::format("unknown locale '{}': {}", localeName, read["error"].get<std::string>()));
    }
    return read;
}

}  // namespace

LocaleData LoadLocaleData(std::string_view localeName) {
    const nlohmann::json read = ReadLocale(localeName);
    LocaleData data;
    data.name = read["name"];
    data.symbols.decimalSeparator = read["decimal"];
    data.symbols.groupSeparator = read["group"];
    data.symbols.minusSign = read["minus"];
    data.symbols.nanSymbol = read["nan"];
    data.symbols.infinitySymbol = read["infinity"];
    data.symbols.groupingSize = read["grouping"];
    data.symbols.secondaryGroupingSize = read["secondaryGrouping"];
    // Zero stands for equal groups, so 3 and 3 is stored as 3 and 0, while 3 and 2 keeps its 2.
    if (data.symbols.secondaryGroupingSize == data.symbols.groupingSize) {
        data.symbols.secondaryGroupingSize = 0;
    }
    data.plusSign = read["plus"];
    return data;
}

LocaleDates LoadLocaleDates(std::string_view localeName) {
    const nlohmann::json read = ReadLocale(localeName);
    LocaleDates data;
    data.dateTimePattern = DatePattern::Widen(read["date"].get<std::string>()) + " " +
                           DatePattern::Widen(read["time"].get<std::string>());
    data.shortTimePattern = DatePattern::Widen(read["shortTime"].get<std::string>());
    // An empty marker leaves the default that LocaleDates starts with.
    if (const std::string am = read["am"]; !am.empty()) data.am = am;
    if (const std::string pm = read["pm"]; !pm.empty()) data.pm = pm;
    return data;
}

}  // namespace platform
