#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;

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
    // read or parsed. A file or a value that is no use (a binary skylift.ini, a settings.json
    // that is not an object, a number out of its range) gets one line on the log naming the
    // file and the key, never the value, and is ignored.
    static Settings Load(const std::vector<std::filesystem::path>& directories,
                         const Environment& environment, Log* log = nullptr);
    static Environment ProcessEnvironment();
    // One variable of the process's environment (SKYLIFT_*, HOME, LANG, DISPLAY, ...); none when
    // unset. The game reads its environment here only: every other part asks this or takes an
    // Environment.
    static std::optional<std::string> ProcessVariable(const std::string& name);

    void Set(std::string name, std::string value, std::string origin = "the command line") {
        values_[std::move(name)] = {std::move(value), std::move(origin)};
    }
    [[nodiscard]] std::optional<std::string> Get(std::string_view name) const;
    [[nodiscard]] std::string GetOr(std::string_view name, std::string_view fallback) const;
    // A finite number from min to max, else the fallback.
    [[nodiscard]] double GetNumber(std::string_view name, double fallback, double min,
                                   double max) const;
    // A whole number from min to max, else the fallback: "2.5" is refused, not cut to 2.
    [[nodiscard]] int GetWhole(std::string_view name, int fallback, int min, int max) const;
    [[nodiscard]] bool GetBool(std::string_view name, bool fallback) const;

    // One line on the log for each setting a file gives that is not in `known` (a typo such as
    // "ads.fillrate"), naming the file, the key and the nearest known key.
    void WarnUnknown(std::span<const std::string_view> known) const;

  private:
    // A value and where it was set: a file, an environment variable, the command line.
    struct Value {
        std::string text;
        std::string origin;
    };

    // skylift.ini, then settings.json, when the folder has them.
    void ReadDirectory(const std::filesystem::path& directory);
    [[nodiscard]] std::optional<Value> Find(std::string_view name) const;
    // The value as a finite number, or none.
    [[nodiscard]] static std::optional<double> ParseNumber(const std::string& text);
    void Warn(const std::string& line) const;

    Environment environment_;
    Log* log_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
