/*
 * Turns a JSON tuning file into one SceneValues, or throws at the first value it does not accept,
 * so a caller never holds a half-read set. Load parses the file, then takes its sections in turn
 * through JsonRecord, which checks fields one at a time; a rule that ties two fields together is
 * checked right after their section is read. Ease names and the button array go through helpers of
 * their own. Shipped runs Load on first use and hands out that same object from then on.
 */
#include "scenes/SceneValues.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "platform/services/Assets.h"
#include "platform/services/DataFileError.h"
#include "platform/services/JsonFile.h"
#include "platform/services/JsonRecord.h"

namespace {

using nlohmann::json;
using platform::JsonRecord;

// A pool is built in full when the scene loads: more objects than this only eat memory.
constexpr std::int64_t kMaxPooled = 1000;

// The count must match the rows: too small does not compile, and too large leaves blank entries
// that an empty string in the file would match.
constexpr std::array<std::pair<std::string_view, platform::Ease>, 12> kEases{{
    {"Linear", platform::Ease::Linear},
    {"InQuad", platform::Ease::InQuad},
    {"OutQuad", platform::Ease::OutQuad},
    {"InOutQuad", platform::Ease::InOutQuad},
    {"InCubic", platform::Ease::InCubic},
    {"OutCubic", platform::Ease::OutCubic},
    {"InOutCubic", platform::Ease::InOutCubic},
    {"InBack", platform::Ease::InBack},
    {"OutBack", platform::Ease::OutBack},
    {"InOutBack", platform::Ease::InOutBack},
    {"OutBounce", platform::Ease::OutBounce},
    {"InOutSine", platform::Ease::InOutSine},
}};

// The name must match exactly, case included, so "outquad" is refused just as a number is. Fail
// must not return, since no ease is given back after it.
platform::Ease ReadEase(const JsonRecord& section, std::string_view field) {
    const json& v = section.Field(field);
    if (v.is_string()) {
        for (const auto& [name, ease] : kEases) {
            if (name == v.get<std::string>()) return ease;
        }
    }
    section.Fail(field, "must name an ease (Linear, InQuad, OutQuad, InOutQuad, ...)");
}

// The boost buttons: an array of at most as many as the left column holds.
std::vector<SceneValues::BoostOption> BoostOptions(const json& root, const std::string& file) {
    constexpr std::string_view kName = "boostOptions";
    auto it = root.find(kName);
    // The order of the tests matters: the iterator is read only once it is known to point at a
    // field. An empty array passes and gives no buttons.
    if (it == root.end() || !it->is_array() || it->size() > SceneValues::kMaxBoostOptions) {
        throw platform::DataFileError(file + ": field \"" + std::string(kName) +
                                      "\" must be an array of at most " +
                                      std::to_string(SceneValues::kMaxBoostOptions) + " buttons");
    }
    std::vector<SceneValues::BoostOption> options;
    for (std::size_t i = 0; i < it->size(); ++i) {
        // The index is part of the record's name, so an error in the second button points to
        // boostOptions[1].
        const JsonRecord option(file, fmt::format("{}[{}]", kName, i), (*it)[i]);
        options.push_back({option.WholeBetween("type", 1, 3), option.Positive("duration"),
                           option.NonNegative("firstDelay"), option.NonNegative("otherDelay")});
    }
    return options;
}

}  // namespace

SceneValues SceneValues::Load(const std::filesystem::path& file) {
    const json root = platform::ParseJsonFile(file);
    const std::string name = file.string();
    if (!root.is_object()) throw platform::DataFileError(name + ": must hold one JSON object");

    SceneValues values;
    const JsonRecord player = JsonRecord::Member(name, root, "player");
    // Filled by position, so the order must be that of the fields in Player; all are floats, and a
    // swap would compile unnoticed.
    values.player = {player.Positive("autoClickInterval"), player.Number("waitClickTime"),
                     player.Positive("scalePercent"), player.Number("switchEnvMinHgt"),
                     player.Number("switchEnvMaxHgt")};
    if (!(values.player.switchEnvMaxHgt > values.player.switchEnvMinHgt))
        player.Fail("switchEnvMaxHgt", "must be above switchEnvMinHgt");

    const JsonRecord camera = JsonRecord::Member(name, root, "camera");
    values.camera = {camera.Positive("fieldOfView"), camera.Positive("minFov"),
                     camera.Positive("maxFov"), camera.Vector("position")};
    // Equal limits pass here, unlike the two heights above: 60 and 60 is accepted, 60 and 59 is
    // not.
    if (values.camera.maxFov < values.camera.minFov) camera.Fail("maxFov", "must be >= minFov");

    const JsonRecord popups = JsonRecord::Member(name, root, "popups");
    values.popups = {popups.WholeBetween("amountToPool", 0, kMaxPooled),
                     popups.Number("moveUpHeight"),
                     popups.Positive("moveUpDuration"),
                     popups.Positive("fadeOutDuration"),
                     popups.Number("fadeTarget"),
                     ReadEase(popups, "moveEase"),
                     ReadEase(popups, "fadeEase")};

    const JsonRecord money = JsonRecord::Member(name, root, "money");
    values.money = {money.WholeBetween("amountToPool", 0, kMaxPooled),
                    money.Positive("moveDuration"), ReadEase(money, "moveEase")};

    values.boostOptions = BoostOptions(root, name);
    return values;
}

const SceneValues& SceneValues::Shipped() {
    // If Load throws, the static stays unset and the next call reads the file again.
    static const SceneValues values = Load(platform::AssetPath("scene.json"));
    return values;
}
