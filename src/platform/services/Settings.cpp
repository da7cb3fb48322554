/*
 * Collects settings as text from an INI and a JSON file per directory into one map and answers
 * typed queries on it. Load runs ReadDirectory for each directory in turn; both readers flatten
 * nesting into dotted names and store through Set, so a later value replaces an earlier one. The
 * getters go through Find, which asks the environment before the map and returns the text with its
 * origin. Numbers and booleans are parsed at each query, so a bad value is warned about when it is
 * asked for, and the fallback is used.
 */
#include "platform/services/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/services/JsonFile.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

// The carriage return is stripped because getline splits at the line feed only, which leaves one
// at the end of each line of a CRLF file.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Control characters other than tabs and line ends: a binary file, not settings.
bool IsText(std::string_view text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as below 0x20;
    // the cast lets bytes from 0x80 up pass.
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7f;
    });
}

// "key = value" lines; "[section]" prefixes the keys below it with "section."; '#' and ';'
// start comments. Returns the numbers of the lines that are none of these.
std::vector<int> ReadIni(const std::string& text, const std::string& origin, Settings& settings) {
    std::istringstream lines(text);
    std::string line;
    std::string section;
    std::vector<int> unread;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string trimmed = Trim(line);
        // Comments are recognised only at the start of a line: "a = b # c" stores "b # c".
        if (trimmed.empty() || trimmed[0] == '#' || trimmed[0] == ';') continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            // "[]" gives an empty section, so the keys after it have no prefix again.
            section = Trim(std::string_view(trimmed).substr(1, trimmed.size() - 2));
            continue;
        }
        // The first '=' splits the line, so a value may hold more of them: "key = a=b" stores
        // "a=b". "key =" stores an empty text, while "= b" has no key and is reported as unread.
        const auto equals = trimmed.find('=');
        if (equals == std::string::npos || equals == 0) {
            unread.push_back(number);
            continue;
        }
        std::string key = Trim(std::string_view(trimmed).substr(0, equals));
        if (!section.empty()) key = section + "." + key;
        settings.Set(std::move(key), Trim(std::string_view(trimmed).substr(equals + 1)), origin);
    }
    return unread;
}

// Nested objects name their members "outer.inner".
void ReadJson(const nlohmann::json& value, const std::string& prefix, const std::string& origin,
              Settings& settings) {
    for (const auto& [key, member] : value.items()) {
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        if (member.is_object()) {
            ReadJson(member, name, origin, settings);
        } else {
            // A string is stored without its quotes, while other values keep their JSON spelling:
            // true becomes "true" and 2.5 becomes "2.5", the forms GetBool and GetNumber parse.
            settings.Set(name, member.is_string() ? member.get<std::string>() : member.dump(),
                         origin);
        }
    }
}

// "ads.appKey" is overridden by SKYLIFT_ADS_APP_KEY.
std::string EnvironmentName(std::string_view name) {
    std::string result = "SKYLIFT_";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '.') {
            result += '_';
        } else if (std::isupper(static_cast<unsigned char>(c))) {
            // A capital starts a new word unless the dot before it has already given the
            // underscore: "ads.AppKey" also becomes SKYLIFT_ADS_APP_KEY. Each capital counts by
            // itself, so "appID" ends in APP_I_D.
            if (i > 0 && name[i - 1] != '.') result += '_';
            result += c;
        } else {
            result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return result;
}

// How many single-character insertions, deletions and replacements turn one text into the other.
std::size_t EditDistance(std::string_view from, std::string_view to) {
    // One row of the distance table is enough: before row i is worked out, row[j] holds the
    // distance from the first i - 1 characters of `from` to the first j of `to`. Row 0 is j, as j
    // insertions build that text from nothing.
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t above = row[j];
            // The three choices are deleting from[i - 1], inserting to[j - 1], and matching or
            // replacing. Case counts: "ads.fillrate" is 1 away from "ads.fillRate".
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
            // The value just overwritten in `row` is the diagonal neighbour of the next column.
            diagonal = above;
        }
    }
    return row.back();
}

}  // namespace

void Settings::ReadDirectory(const std::filesystem::path& directory) {
    if (const auto ini = directory / "skylift.ini"; std::filesystem::exists(ini)) {
        const std::string text = ReadRegularFile(ini, kMaxFileBytes);
        if (!IsText(text)) {
            Warn(fmt::format("{}: not a text file of settings; ignored", ini.string()));
        } else {
            for (int line : ReadIni(text, ini.string(), *this)) {
                Warn(fmt::format("{}: line {} is not 'key = value'; ignored", ini.string(), line));
            }
        }
    }
    if (const auto json = directory / "settings.json"; std::filesystem::exists(json)) {
        // Read outside the try, so that a failure to read the file keeps its own message instead
        // of being reworded as a parse failure below.
        const std::string text = ReadRegularFile(json, kMaxFileBytes);
        try {
            const nlohmann::json document = ParseJsonBounded(text);
            if (document.is_object()) {
                ReadJson(document, "", json.string(), *this);
            } else {
                Warn(fmt::format("{}: not a JSON object of settings; ignored", json.string()));
            }
        } catch (const nlohmann::json::parse_error& error) {
            // The parser's message quotes the text it read, which may be a key: only the place.
            throw std::runtime_error("settings.json is not valid JSON at byte " +
                                     std::to_string(error.byte));
        } catch (const std::runtime_error& error) {
            // The parse's only other failure: a document nested too deep.
            throw std::runtime_error("settings.json is " + std::string(error.what()));
        }
    }
}

Settings Settings::Load(const std::vector<std::filesystem::path>& directories,
                        const Environment& environment, Log* log) {
    Settings settings;
    settings.environment_ = environment;
    // Set before the directories are read, since ReadDirectory already warns through it.
    settings.log_ = log;
    for (const auto& directory : directories) settings.ReadDirectory(directory);
    return settings;
}

Settings::Environment Settings::ProcessEnvironment() {
    return &ProcessVariable;
}

std::optional<std::string> Settings::ProcessVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::optional<Settings::Value> Settings::Find(std::string_view name) const {
    if (environment_) {
        const std::string variable = EnvironmentName(name);
        // The environment is asked at every lookup and wins over values given through Set as well.
        // A variable set to an empty text still counts as set and hides the stored value.
        if (auto value = environment_(variable)) return Value{*value, variable};
    }
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void Settings::Warn(const std::string& line) const {
    if (log_) log_->Error("settings: " + line);
}

std::optional<std::string> Settings::Get(std::string_view name) const {
    auto value = Find(name);
    if (!value) return std::nullopt;
    return value->text;
}

std::string Settings::GetOr(std::string_view name, std::string_view fallback) const {
    return Get(name).value_or(std::string(fallback));
}

std::optional<double> Settings::ParseNumber(const std::string& text) {
    std::size_t used = 0;
    double number = NAN;
    try {
        number = std::stod(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Out of a double's range or not a number at all, the value is refused like one out of
    // the setting's range.
    if (used == 0 || used != text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

double Settings::GetNumber(std::string_view name, double fallback, double min, double max) const {
    auto value = Find(name);
    if (!value) return fallback;
    const std::optional<double> number = ParseNumber(value->text);
    // Both bounds are allowed values. The fallback is returned as given, without a check against
    // them.
    if (!number || *number < min || *number > max) {
        Warn(fmt::format("{}: {} is not a number from {:g} to {:g}; using {:g}", value->origin,
                         name, min, max, fallback));
        return fallback;
    }
    return *number;
}

int Settings::GetWhole(std::string_view name, int fallback, int min, int max) const {
    auto value = Find(name);
    if (!value) return fallback;
    const std::optional<double> number = ParseNumber(value->text);
    // The text is parsed as a double, so "2.0" and "1e3" pass as 2 and 1000. The range check comes
    // before the cast to int, which therefore cannot overflow.
    if (!number || *number != std::floor(*number) || *number < min || *number > max) {
        Warn(fmt::format("{}: {} is not a whole number from {} to {}; using {}", value->origin,
                         name, min, max, fallback));
        return fallback;
    }
    return static_cast<int>(*number);
}

bool Settings::GetBool(std::string_view name, bool fallback) const {
    auto value = Find(name);
    if (!value) return fallback;
    // The match is exact and case-sensitive: "True" gets the warning and the fallback.
    if (value->text == "true" || value->text == "1" || value->text == "yes") return true;
    if (value->text == "false" || value->text == "0" || value->text == "no") return false;
    Warn(fmt::format("{}: {} is not true or false; using {}", value->origin, name, fallback));
    return fallback;
}

void Settings::WarnUnknown(std::span<const std::string_view> known) const {
    for (const auto& setting : values_) {
        // Not a structured binding: clang 14 lets no lambda capture one.
        const auto& name = setting.first;
        const auto& value = setting.second;
        // With no known names there is nothing to suggest, and min_element would return the end,
        // which must not be dereferenced below. Only stored settings are walked, so unknown
        // environment variables are not reported.
        if (known.empty() || std::find(known.begin(), known.end(), name) != known.end()) continue;
        const auto nearest = std::min_element(
            known.begin(), known.end(), [&](std::string_view a, std::string_view b) {
                return EditDistance(name, a) < EditDistance(name, b);
            });
        Warn(fmt::format("{}: {} is not a setting of this game; did you mean {}?", value.origin,
                         name, *nearest));
    }
}

}  // namespace platform
