#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The deployment's settings: ids and keys of the online services and the knobs of the
// simulated ad networks. Read from skylift.ini or settings.json in the data directory, then
// overridden by SKYLIFT_* environment variables. Values are never logged.
class Settings {
  public:
    // Looks up one environment variable; empty optional when it is unset.
    using Environment = std::function<std::optional<std::string>(const std::string&)>;

    Settings() = default;
    // Reads skylift.ini, then settings.json, from each directory in turn, a later one overriding
    // an earlier one (the shipped defaults, then the data directory); environment variables
    // named SKYLIFT_ + the name in upper snake case ("ads.appKey" → SKYLIFT_ADS_APP_KEY) win
    // over every file. Throws std::runtime_error naming the file when one exists but cannot be
    // read or parsed.
    static Settings Load(const std::vector<std::filesystem::path>& directories,
                         const Environment& environment);
    static Environment ProcessEnvironment();

    void Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }
    std::optional<std::string> Get(std::string_view name) const;
    std::string GetOr(std::string_view name, std::string_view fallback) const;
    double GetNumber(std::string_view name, double fallback) const;
    bool GetBool(std::string_view name, bool fallback) const;

  private:
    Environment environment_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
