#include "scenes/SceneValues.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Assets.h"
#include "platform/services/JsonFile.h"

namespace {

using nlohmann::json;

// A pool is built in full when the scene loads: more objects than this only eat memory.
constexpr std::int64_t kMaxPooled = 1000;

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

// Reads the fields of one section, naming file and field in every error.
class Section {
  public:
    Section(const json& root, std::string file, std::string name)
        : file_(std::move(file)), name_(std::move(name)) {
        auto it = root.find(name_);
        if (it == root.end() || !it->is_object()) Fail("", "is missing or not an object");
        node_ = &*it;
    }
    // One element of an array of sections, named "name[index]" in errors.
    Section(const json& element, std::string file, std::string_view name, std::size_t index)
        : file_(std::move(file)), name_(std::string(name) + "[" + std::to_string(index) + "]") {
        if (!element.is_object()) Fail("", "must be an object");
        node_ = &element;
    }

    float Number(std::string_view key) const {
        const json& v = Field(key);
        if (!v.is_number()) Fail(key, "must be a number");
        const float number = v.get<float>();
        if (!std::isfinite(number)) Fail(key, "must be a number within a float's range");
        return number;
    }

    float Positive(std::string_view key) const {
        float v = Number(key);
        if (!(v > 0.0f)) Fail(key, "must be above 0");
        return v;
    }

    float NotNegative(std::string_view key) const {
        float v = Number(key);
        if (!(v >= 0.0f)) Fail(key, "must be 0 or above");
        return v;
    }

    int Count(std::string_view key, std::int64_t max) const { return Between(key, 0, max); }

    int Between(std::string_view key, std::int64_t low, std::int64_t high) const {
        const json& v = Field(key);
        // Read wide first, so a number too large for an int is refused rather than wrapped.
        if (!v.is_number_integer() || v.get<std::int64_t>() < low || v.get<std::int64_t>() > high) {
            Fail(key, "must be a whole number from " + std::to_string(low) + " to " +
                          std::to_string(high));
        }
        return v.get<int>();
    }

    platform::Vec3 Vector(std::string_view key) const {
        const json& v = Field(key);
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
            !v[2].is_number())
            Fail(key, "must be an array of three numbers");
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    platform::Ease EaseNamed(std::string_view key) const {
        const json& v = Field(key);
        if (v.is_string()) {
            for (const auto& [name, ease] : kEases) {
                if (name == v.get<std::string>()) return ease;
            }
        }
        Fail(key, "must name an ease (Linear, InQuad, OutQuad, InOutQuad, ...)");
    }

    [[noreturn]] void Fail(std::string_view key, std::string_view why) const {
        std::string field = name_;
        if (!key.empty()) field += "." + std::string(key);
        throw std::runtime_error(file_ + ": field \"" + field + "\" " + std::string(why));
    }

  private:
    const json& Field(std::string_view key) const {
        auto it = node_->find(key);
        if (it == node_->end()) Fail(key, "is missing");
        return *it;
    }

    std::string file_;
    std::string name_;
    const json* node_ = nullptr;
};

// The boost buttons: an array of at most as many as the left column holds.
std::vector<SceneValues::BoostOption> BoostOptions(const json& root, const std::string& file) {
    constexpr std::string_view kName = "boostOptions";
    auto it = root.find(kName);
    if (it == root.end() || !it->is_array() || it->size() > SceneValues::kMaxBoostOptions) {
        throw std::runtime_error(file + ": field \"" + std::string(kName) +
                                 "\" must be an array of at most " +
                                 std::to_string(SceneValues::kMaxBoostOptions) + " buttons");
    }
    std::vector<SceneValues::BoostOption> options;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Section option((*it)[i], file, kName, i);
        options.push_back({option.Between("type", 1, 3), option.Positive("duration"),
                           option.NotNegative("firstDelay"), option.NotNegative("otherDelay")});
    }
    return options;
}

}  // namespace

SceneValues SceneValues::Load(const std::filesystem::path& file) {
    const json root = platform::ParseJsonFile(file);
    const std::string name = file.string();
    if (!root.is_object()) throw std::runtime_error(name + ": must hold one JSON object");

    SceneValues values;
    const Section player(root, name, "player");
    values.player = {player.Positive("autoClickInterval"), player.Number("waitClickTime"),
                     player.Positive("scalePercent"), player.Number("switchEnvMinHgt"),
                     player.Number("switchEnvMaxHgt")};
    if (!(values.player.switchEnvMaxHgt > values.player.switchEnvMinHgt))
        player.Fail("switchEnvMaxHgt", "must be above switchEnvMinHgt");

    const Section camera(root, name, "camera");
    values.camera = {camera.Positive("fieldOfView"), camera.Positive("minFov"),
                     camera.Positive("maxFov"), camera.Vector("position")};
    if (values.camera.maxFov < values.camera.minFov) camera.Fail("maxFov", "must be >= minFov");

    const Section popups(root, name, "popups");
    values.popups = {popups.Count("amountToPool", kMaxPooled),
                     popups.Number("moveUpHeight"),
                     popups.Positive("moveUpDuration"),
                     popups.Positive("fadeOutDuration"),
                     popups.Number("fadeTarget"),
                     popups.EaseNamed("moveEase"),
                     popups.EaseNamed("fadeEase")};

    const Section money(root, name, "money");
    values.money = {money.Count("amountToPool", kMaxPooled), money.Positive("moveDuration"),
                    money.EaseNamed("moveEase")};

    values.boostOptions = BoostOptions(root, name);
    return values;
}

const SceneValues& SceneValues::Shipped() {
    static const SceneValues values = Load(platform::AssetPath("scene.json"));
    return values;
}
