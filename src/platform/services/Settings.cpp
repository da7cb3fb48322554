#include "platform/services/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/services/JsonFile.h"

namespace platform {

namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the settings file " + path.filename().string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "key = value" lines; "[section]" prefixes the keys below it with "section."; '#' and ';'
// start comments.
void ReadIni(const std::string& text, Settings& settings) {
    std::istringstream lines(text);
    std::string line;
    std::string section;
    while (std::getline(lines, line)) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#' || trimmed[0] == ';') continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            section = Trim(std::string_view(trimmed).substr(1, trimmed.size() - 2));
            continue;
        }
        const auto equals = trimmed.find('=');
        if (equals == std::string::npos) continue;
        std::string key = Trim(std::string_view(trimmed).substr(0, equals));
        if (!section.empty()) key = section + "." + key;
        settings.Set(std::move(key), Trim(std::string_view(trimmed).substr(equals + 1)));
    }
}

// Nested objects name their members "outer.inner".
void ReadJson(const nlohmann::json& value, const std::string& prefix, Settings& settings) {
    for (const auto& [key, member] : value.items()) {
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        if (member.is_object()) {
            ReadJson(member, name, settings);
        } else {
            settings.Set(name, member.is_string() ? member.get<std::string>() : member.dump());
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
            if (i > 0 && name[i - 1] != '.') result += '_';
            result += c;
        } else {
            result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return result;
}

// skylift.ini, then settings.json, when the folder has them.
void ReadDirectory(const std::filesystem::path& directory, Settings& settings) {
    if (const auto ini = directory / "skylift.ini"; std::filesystem::exists(ini)) {
        ReadIni(ReadFile(ini), settings);
    }
    if (const auto json = directory / "settings.json"; std::filesystem::exists(json)) {
        try {
            ReadJson(ParseJsonBounded(ReadFile(json)), "", settings);
        } catch (const nlohmann::json::parse_error& error) {
            // The parser's message quotes the text it read, which may be a key: only the place.
            throw std::runtime_error("settings.json is not valid JSON at byte " +
                                     std::to_string(error.byte));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("settings.json is " + std::string(error.what()));
        }
    }
}

}  // namespace

Settings Settings::Load(const std::vector<std::filesystem::path>& directories,
                        const Environment& environment) {
    Settings settings;
    settings.environment_ = environment;
    for (const auto& directory : directories) ReadDirectory(directory, settings);
    return settings;
}

Settings::Environment Settings::ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

std::optional<std::string> Settings::Get(std::string_view name) const {
    if (environment_) {
        if (auto value = environment_(EnvironmentName(name))) return value;
    }
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string Settings::GetOr(std::string_view name, std::string_view fallback) const {
    return Get(name).value_or(std::string(fallback));
}

double Settings::GetNumber(std::string_view name, double fallback) const {
    auto value = Get(name);
    if (!value) return fallback;
    try {
        std::size_t used = 0;
        const double number = std::stod(*value, &used);
        return used == value->size() ? number : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

bool Settings::GetBool(std::string_view name, bool fallback) const {
    auto value = Get(name);
    if (!value) return fallback;
    if (*value == "true" || *value == "1" || *value == "yes") return true;
    if (*value == "false" || *value == "0" || *value == "no") return false;
    return fallback;
}

}  // namespace platform
