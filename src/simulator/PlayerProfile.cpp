/*
 * Turns a JSON list of players into checked profiles: the file is parsed, the list's shape tested,
 * then each entry read field by field through a record that knows the file and the entry's place
 * in it. The first fault ends the load, so a caller gets the whole list or an exception.
 */
#include "simulator/PlayerProfile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "platform/services/JsonFile.h"
#include "platform/services/JsonRecord.h"

namespace {

using nlohmann::json;
using platform::JsonRecord;

// The name also names the player's output folder: a plain word.
std::string ReadName(const JsonRecord& read) {
    const json& v = read.Field("name");
    // The type is tested first, since get throws its own error on a value that is not a string.
    const bool plain = v.is_string() && !v.get<std::string>().empty() &&
                       v.get<std::string>().find_first_not_of(
                           "abcdefghijklmnopqrstuvwxyz0123456789-_") == std::string::npos;
    if (!plain) read.Fail("name", "must be a word of lower-case letters, digits, - and _");
    return v.get<std::string>();
}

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
        const JsonRecord read(name, fmt::format("players[{}]", i), node);
        PlayerProfile p;
        p.name = ReadName(read);
        p.sessionsPerDay = read.WholeBetween("sessionsPerDay", 1, 24);
        // The bound needs sessionsPerDay, read just before: 4 sessions a day leave 1440 / 4 = 360
        // minutes for each.
        p.sessionMinutes = read.NumberAbove("sessionMinutes", 0.0, 24.0 * 60.0 / p.sessionsPerDay);
        // A tap is a press in one frame and its release in the next.
        p.tapsPerSecond = read.NumberFrom("tapsPerSecond", 0.0, 10.0);
        p.adTakeRate = read.NumberFrom("adTakeRate", 0.0, 1.0);
        // Looks only at the profiles already accepted, so a repeated name is reported on the later
        // entry.
        for (const PlayerProfile& other : profiles) {
            if (other.name == p.name) read.Fail("name", "repeats \"" + p.name + "\"");
        }
        profiles.push_back(p);
    }
    return profiles;
}
