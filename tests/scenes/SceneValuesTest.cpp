/*
 * Checks that the shipped scene.json loads with sensible values, and that a damaged copy is
 * refused with an error a person can act on. The fault test parses the shipped file, changes one
 * place through a JSON pointer, writes the result to its own folder and loads that. The table at
 * the end supplies the changes and the text each error must contain.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/services/Assets.h"
#include "scenes/SceneValues.h"
#include "support/ServicesTestSupport.h"

namespace {

struct BrokenCase {
    const char* pointer;   // the JSON pointer of the value to replace or drop
    nlohmann::json value;  // null drops it
    const char* field;
};

// Each case writes into a folder of its own: the web build's shards share the host's temporary
// folder and all run as the same process id.
class SceneValuesFile : public testing::TestWithParam<BrokenCase> {
  protected:
    std::filesystem::path Write(const nlohmann::json& document) const {
        const auto path = folder_ / "scene.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed to a reader.
        std::ofstream(path) << document.dump();
        return path;
    }

  private:
    platform::services_test::TempDir folder_;
};

// A TEST_F has no parameter even on a parameterised fixture, so GetParam must not be called here.
TEST_F(SceneValuesFile, TheShippedFileLoads) {
    const SceneValues values = SceneValues::Load(platform::AssetPath("scene.json"));
    EXPECT_GT(values.player.autoClickInterval, 0.0f);
    EXPECT_GT(values.player.switchEnvMaxHgt, values.player.switchEnvMinHgt);
    EXPECT_LE(values.camera.minFov, values.camera.maxFov);
}

TEST_P(SceneValuesFile, AFaultNamesTheFileAndTheField) {
    std::ifstream shipped(platform::AssetPath("scene.json"));
    nlohmann::json document = nlohmann::json::parse(shipped);
    const nlohmann::json::json_pointer pointer(GetParam().pointer);
    if (GetParam().value.is_null()) {
        // Erasing goes through the parent: "/money" erases "money" from the root,
        // "/player/autoClickInterval" erases a key of "player".
        document[pointer.parent_pointer()].erase(pointer.back());
    } else {
        // An array index past the end lengthens the array, so "/boostOptions/2" can add an entry
        // as well as replace one.
        document[pointer] = GetParam().value;
    }
    const auto path = Write(document);
    try {
        // Only a std::runtime_error counts as a proper refusal. The JSON library's own exceptions
        // do not derive from it, so one that escaped Load unwrapped would fail the test.
        SceneValues::Load(path);
        ADD_FAILURE() << "loaded a broken file";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
    }
}

// Some numbers probe conversions: 4294967296 is 2^32 and would turn into 0 if cut to 32 bits, and
// 1e39 is beyond the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Faults, SceneValuesFile,
    testing::Values(
        BrokenCase{"/player/autoClickInterval", nullptr, "player: field \"autoClickInterval\""},
        BrokenCase{"/player/autoClickInterval", 0, "player: field \"autoClickInterval\""},
        BrokenCase{"/player/switchEnvMaxHgt", 10, "player: field \"switchEnvMaxHgt\""},
        BrokenCase{"/camera/position", "front", "camera: field \"position\""},
        BrokenCase{"/popups/moveEase", "Wobbly", "popups: field \"moveEase\""},
        BrokenCase{"/money/amountToPool", 2.5, "money: field \"amountToPool\""},
        BrokenCase{"/popups/amountToPool", 4294967296LL, "popups: field \"amountToPool\""},
        BrokenCase{"/popups/amountToPool", 1000000000, "popups: field \"amountToPool\""},
        BrokenCase{"/money/amountToPool", 1001, "money: field \"amountToPool\""},
        BrokenCase{"/popups/amountToPool", -1, "popups: field \"amountToPool\""},
        BrokenCase{"/popups/moveUpHeight", 1e39, "popups: field \"moveUpHeight\""},
        BrokenCase{"/money", nullptr, "money is missing"},
        BrokenCase{"/boostOptions/0/type", 4, "boostOptions[0]: field \"type\""},
        BrokenCase{"/boostOptions/1/duration", 0, "boostOptions[1]: field \"duration\""},
        BrokenCase{"/boostOptions/0/otherDelay", -1, "boostOptions[0]: field \"otherDelay\""},
        BrokenCase{"/boostOptions/1", 3, "boostOptions[1] must be an object"},
        BrokenCase{"/boostOptions/2", nlohmann::json::object(), "\"boostOptions\""},
        BrokenCase{"/boostOptions", nullptr, "\"boostOptions\""}));

}  // namespace
