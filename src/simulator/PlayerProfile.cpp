#include "simulator/PlayerProfile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "platform/services/JsonFile.h"

namespace {

using nlohmann::json;

// Reads one profile's fields; every error names the file, the profile and the field.
class ProfileReader {
  public:
    ProfileReader(const json& node, std::string where) : node_(node), where_(std::move(where)) {}

    [[noreturn]] void Fail(std::string_view field, std::string_view what) const {
        throw std::runtime_error(fmt::format("{}.{} {}", where_, field, what));
    }

    const json& Field(std::string_view field) const {
        const auto it = node_.find(field);
        if (it == node_.end()) Fail(field, "is missing");
        return *it;
    }

    std::string Name() const {
        const json& v = Field("name");
        // The name also names the player's output folder.
        const bool plain = v.is_string() && !v.get<std::string>().empty() &&
                           v.get<std::string>().find_first_not_of(
                               "abcdefghijklmnopqrstuvwxyz0123456789-_") == std::string::npos;
        if (!plain) Fail("name", "must be a word of lower-case letters, digits, - and _");
        return v.get<std::string>();
    }

    double Number(std::string_view field, double low, double high, bool lowOpen) const {
        const json& v = Field(field);
        const bool inRange = v.is_number() &&
                             (lowOpen ? v.get<double>() > low : v.get<double>() >= low) &&
                             v.get<double>() <= high;
        if (!inRange) {
            Fail(field, lowOpen ? fmt::format("must be a number above {} and at most {}", low, high)
                                : fmt::format("must be a number from {} to {}", low, high));
        }
        return v.get<double>();
    }

    int Count(std::string_view field, int low, int high) const {
        const json& v = Field(field);
        if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > high) {
            Fail(field, fmt::format("must be a whole number from {} to {}", low, high));
        }
        return v.get<int>();
    }

  private:
    const json& node_;
    std::string where_;
};

}  // namespace

std::vector<PlayerProfile> LoadPlayerProfiles(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const json root = platform::ParseJsonFile(file);
    const auto list = root.is_object() ? root.find("players") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array() || list->empty()) {
        throw std::runtime_error(name + ": \"players\" must be a non-empty list");
    }
    std::vector<PlayerProfile> profiles;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& node = (*list)[i];
        const std::string where = fmt::format("{}: players[{}]", name, i);
        if (!node.is_object()) throw std::runtime_error(where + " must be an object");
        const ProfileReader read(node, where);
        PlayerProfile p;
        p.name = read.Name();
        p.sessionsPerDay = read.Count("sessionsPerDay", 1, 24);
        p.sessionMinutes = read.Number("sessionMinutes", 0.0, 24.0 * 60.0 / p.sessionsPerDay, true);
        // A tap is a press in one frame and its release in the next.
        p.tapsPerSecond = read.Number("tapsPerSecond", 0.0, 10.0, false);
        p.adTakeRate = read.Number("adTakeRate", 0.0, 1.0, false);
        for (const PlayerProfile& other : profiles) {
            if (other.name == p.name) read.Fail("name", "repeats \"" + p.name + "\"");
        }
        profiles.push_back(p);
    }
    return profiles;
}
